#pragma once
// The strict reader of the tesseract's text file (see file.h): it rebuilds the tesseract
// from the 16 base tesseracts' code names and checks the magic lines and the planes
// against that rebuild. The file holds no zero position and no numbering of its own: the
// zero position is the one at which the magic lines are those of the rebuilt tesseract,
// and the numbering (from 0 or from 1) the one the planes show.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tesseract/core/state.h"

namespace tesseract {

// What a tesseract file holds: enough to show the tesseract as it was saved.
struct TesseractFile {
    CodeTable codes{};    // code indices (w, x, y, z) of the 16 base tesseracts
    int zero[4] = {};     // zero positions w, x, y, z (editwPos .. editzPos)
    int traditional = 0;  // 1 when the planes count from 1
};

// A file read as far as its own form goes.
struct TesseractFileReading {
    std::string error;   // why the file is not a tesseract file ("line N: ..."); empty when it is
    TesseractFile file;  // the codes; the zero position and numbering when they could be found
    // The planes as written, cell w + 16x + 256y + 4096z (empty after an error).
    std::vector<int> planes;
    // Empty, or the first place where the file disagrees with the tesseract built from its
    // codes (codes that are not one of each group per row or not uniform, the magic lines
    // at every zero position, a plane value).
    std::string mismatch;
};

// Reads the file's form: the planes can be checked on their own even when mismatch is set
// (a file whose planes were edited by hand).
TesseractFileReading readTesseractPlanes(std::string_view text);

// The reader of the program: the file exactly as Quelvarin saves it (CR LF or LF line
// ends), or nothing and `error` set to the first problem.
std::optional<TesseractFile> readTesseractFile(std::string_view text, std::string& error);

// Shows a file's tesseract as completed: codes and names, the copies kept at completion and
// the canonical table, then the saved zero positions and numbering.
void applyTesseractFile(TesseractState& s, const TesseractFile& file);

}  // namespace tesseract
