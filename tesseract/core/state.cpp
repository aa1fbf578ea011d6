/*
 * Builds the start state and maps the working tesseract to the one shown. The constructor fills
 * the catalogue and the code tree, offers every code, and then runs certifyOffers. shownValue
 * reads one cell offset by the zero positions, and rollShownTesseract copies every cell through it
 * into showTesseract.
 */
#include "tesseract/core/state.h"

#include "tesseract/core/certified_offers.h"

namespace tesseract {

TesseractState::TesseractState() : cubeCode(makeCubeCode()) {
    codeBuilder(codeTree);
    onoff.fill(1);
    certifyOffers(*this);
}

namespace {
// This is a modulo whose result is always 0..15, where C++ % keeps the sign: wrap(-1) is 15 and
// wrap(17) is 1.
int wrap(int v) { return ((v % order) + order) % order; }
}  // namespace

int shownValue(const TesseractState& s, int w, int x, int y, int z) {
    // Each shown coordinate is moved back by its zero position. For example, with editwPos 3 the
    // shown w 3 reads base w 0, and the shown w 0 reads base w 13.
    return s.baseCube[wrap(z - s.editzPos)][wrap(y - s.edityPos)][wrap(x - s.editxPos)][wrap(w - s.editwPos)];
}

void rollShownTesseract(TesseractState& s) {
    for (int z = 0; z < order; ++z)
        for (int y = 0; y < order; ++y)
            for (int x = 0; x < order; ++x)
                for (int w = 0; w < order; ++w) s.showTesseract[z][y][x][w] = shownValue(s, w, x, y, z);
}

}  // namespace tesseract
