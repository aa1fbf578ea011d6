#pragma once
// Tesseract files as Quelvarin saves them, written by the core writer from completed
// tesseracts: the journey's build (always the first offered code) and random builds, with
// and without zero shift, counted from 0 and from 1.
#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tesseract/core/building.h"
#include "tesseract/core/conformations.h"
#include "tesseract/core/file.h"
#include "tests/tesseract/random_build.h"

namespace tesseract::testing {

// The bytes of the tesseract as shown (rolled to its zero positions).
inline std::string savedTesseractBytes(TesseractState& s) {
    rollShownTesseract(s);
    std::ostringstream out;
    writeCubeToFile(out, s.showTesseract, s.alphaNumCode, s.traditional);
    return out.str();
}

inline std::unique_ptr<TesseractState> firstOfferedTesseract() {
    auto s = std::make_unique<TesseractState>();
    while (!s->completed)
        chooseCode(*s, static_cast<int>(std::find(s->onoff.begin(), s->onoff.end(), 1) - s->onoff.begin()) + 1);
    return s;
}

struct SavedTesseract {
    const char* name;
    std::string bytes;
};

inline std::vector<SavedTesseract> savedTesseractFiles() {
    std::vector<SavedTesseract> files;
    auto s = firstOfferedTesseract();
    files.push_back({"journey: first offered codes", savedTesseractBytes(*s)});
    s->traditional = 1;
    files.push_back({"journey, counted from 1", savedTesseractBytes(*s)});

    s = randomTesseract(15);
    s->editwPos = 3, s->editxPos = 7, s->edityPos = 0, s->editzPos = 12;
    s->traditional = 1;
    files.push_back({"random, zero at (3,7,0,12), counted from 1", savedTesseractBytes(*s)});

    // An axis reflected and two axes exchanged in the editor.
    codeReverse(s->rawCode, 2);
    for (auto& row : s->rawCode) std::swap(row[0], row[3]);
    for (int i = 0; i < order; ++i)
        for (int j = 0; j < 4; ++j) s->alphaNumCode[i][j] = codeName(s->rawCode[i][j]);
    codeReorder(*s, s->rawCode);
    s->traditional = 0;
    s->edityPos = 9;
    files.push_back({"random, reflected and turned, zero at (3,7,9,12)", savedTesseractBytes(*s)});
    return files;
}

}  // namespace tesseract::testing
