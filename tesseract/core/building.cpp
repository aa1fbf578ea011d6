/*
 * Drives the build of a tesseract one code at a time. chooseCode records a code on axis `pick` of
 * base tesseract `baseCubeNumber`, and stepBack regenerates the cube from the code saved for an
 * earlier base tesseract. restartBuild and completeFromTable start the build over. Choosing,
 * stepping back and restarting each end in certifyOffers, so `onoff` matches the new position.
 * Completion snapshots the cube and tables into save copies, which resetToCompletion restores.
 */
#include "tesseract/core/building.h"

#include <algorithm>

#include "tesseract/core/certified_offers.h"
#include "tesseract/core/conformations.h"
#include "tesseract/core/generator.h"

namespace tesseract {

namespace {

constexpr int cells = order * order * order * order;

void copyTesseract(const Tesseract& from, Tesseract& to) { std::copy_n(&from[0][0][0][0], cells, &to[0][0][0][0]); }
void copyTable(const CodeTable& from, CodeTable& to) { std::copy_n(&from[0][0], order * 4, &to[0][0]); }
void copyNames(const NameTable& from, NameTable& to) { std::copy_n(&from[0][0], order * 4, &to[0][0]); }
void nameTable(const CodeTable& codes, NameTable& names) {
    for (int i = 0; i < order; ++i)
        for (int j = 0; j < 4; ++j) names[i][j] = codeName(codes[i][j]);
}

// Snapshots the finished cube, codes and names for resetToCompletion. `sortCode` starts as a copy
// of `rawCode` and is brought to canonical form by findUniqueCode, so `rawCode` keeps the order in
// which the codes were chosen.
void complete(TesseractState& s) {
    s.completed = 1;
    copyTesseract(s.baseCube, s.saveCube);
    copyTable(s.rawCode, s.saveCode);
    copyTable(s.rawCode, s.sortCode);
    copyNames(s.alphaNumCode, s.alphaSaveCode);
    findUniqueCode(s.sortCode);
    nameTable(s.sortCode, s.alphaUniqueCode);
}

}  // namespace

bool chooseCode(TesseractState& s, int codeNumber) {
    if (codeNumber < 1 || codeNumber > codeCount || s.baseCubeNumber >= order) return false;
    if (s.onoff[static_cast<std::size_t>(codeNumber - 1)] == 0) return false;
    s.rawCode[s.baseCubeNumber][s.pick] = codeNumber - 1;
    s.alphaNumCode[s.baseCubeNumber][s.pick] = codeName(codeNumber - 1);
    generator(s, codeNumber, s.pick, s.baseCubeNumber);
    // When `pick` wraps from 3 to 0, the current base tesseract is closed. Its last chosen code
    // number is saved in `backABCDCode` for stepBack, and the count of complete base tesseracts
    // grows.
    s.pick = (s.pick + 1) % 4;
    if (s.pick == 0) {
        s.backABCDCode[static_cast<std::size_t>(s.baseCubeNumber)] = codeNumber;
        ++s.baseCubeNumber;
        if (s.baseCubeNumber == order) complete(s);
    }
    certifyOffers(s);
    return true;
}

bool canStepBack(const TesseractState& s) {
    return (s.baseCubeNumber >= 2 && s.baseCubeNumber <= 14) || (s.baseCubeNumber == 15 && s.pick == 0);
}

bool stepBack(TesseractState& s) {
    if (!canStepBack(s)) return false;
    // Lands on the index of the last base tesseract to keep. With 5 complete and pick 0 it is 3,
    // so index 4 is dropped. With 5 complete and a partial sixth it is 4. The cube is then
    // regenerated from that index's saved code, and the count is set one past it.
    s.baseCubeNumber -= s.pick == 0 ? 2 : 1;
    s.abcd = s.backABCDCode[static_cast<std::size_t>(s.baseCubeNumber)];
    std::fill_n(&s.baseCube[0][0][0][0], cells, 0);
    generator(s, s.abcd, rebuild, s.baseCubeNumber);
    ++s.baseCubeNumber;
    s.pick = 0;
    certifyOffers(s);
    return true;
}

void restartBuild(TesseractState& s) {
    std::fill_n(&s.baseCube[0][0][0][0], cells, 0);
    std::fill_n(&s.rawCode[0][0], order * 4, 0);
    std::fill_n(&s.alphaNumCode[0][0], order * 4, std::string());
    s.abcd = 0;
    generator(s, 0, resetAll, 0);
    s.completed = 0;
    s.pick = 0;
    s.baseCubeNumber = 0;
    certifyOffers(s);
}

void completeFromTable(TesseractState& s, const CodeTable& table) {
    restartBuild(s);
    copyTable(table, s.rawCode);
    nameTable(s.rawCode, s.alphaNumCode);
    codeReorder(s, s.rawCode);
    s.onoff.fill(0);  // nothing follows the 16th base tesseract
    s.baseCubeNumber = order;
    complete(s);
}

void resetToCompletion(TesseractState& s) {
    copyTesseract(s.saveCube, s.baseCube);
    copyTable(s.saveCode, s.rawCode);
    copyNames(s.alphaSaveCode, s.alphaNumCode);
    s.wPos = s.xPos = s.yPos = s.zPos = 0;
}

}  // namespace tesseract
