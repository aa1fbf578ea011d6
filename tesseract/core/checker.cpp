/*
 * Turns the figure families of checker_figures into positions and sums. addCheck places each of a
 * figure's `order` cells relative to a start cell and wraps them onto the tesseract. figureValue
 * and sumFigure then read the shown values at those stored positions, so addCheck must run first.
 * The label tables are built once from the same families, so labels and figures share the sub-type
 * order.
 */
#include "tesseract/core/checker.h"

#include <algorithm>

#include "tesseract/core/checker_figures.h"

namespace tesseract {

using figures::Figure;
using figures::Kind;

const std::array<std::string, typeCount>& typeNames() {
    static const std::array<std::string, typeCount> names{
        "1-D line",         "2-D diagonal",     "3-D diagonal",     "4-D diagonal",     "tesseract corners",
        "shifted rows",     "shifted columns",  "shifted pillars",  "shifted files",    "shifted wx diag",
        "shifted wy diag",  "shifted wz diag",  "shifted xy diag",  "shifted xz diag",  "shifted yz diag",
        "shifted 3-D diag", "prisms 2's & 4's", "prisms 2's & 6's", "prisms 2's & 8's", "prisms 4's & 6's",
        "prisms 4's & 8's", "prisms 6's & 8's", "prisms 3's & 7's", "prisms 4-6-2-2",   "prisms 4-8-2-2",
        "prisms 6-8-2-2",   "prisms 2-6-4-4",   "prisms 2-8-4-4",   "prisms 6-8-4-4",   "prisms 2-4-6-6",
        "prisms 2-8-6-6",   "prisms 4-8-6-6",   "prisms 2-4-8-8",   "prisms 2-6-8-8",   "prisms 4-6-8-8",
        "prism 2-4-6-8 A",  "prism 2-4-6-8 B",  "shifted cubes",    "beaded squares"};
    return names;
}

const std::vector<std::string>& subTypeLabels(int type) {
    static const auto labels = [] {
        std::array<std::vector<std::string>, typeCount + 1> all;  // the last stays empty
        for (std::size_t t = 0; t < typeCount; ++t)
            for (const Figure& f : figures::families()[t]) all[t].push_back(f.label);
        return all;
    }();
    // Any type outside 0..typeCount-1 reads the extra empty slot rather than indexing out of
    // range.
    return labels[static_cast<std::size_t>(type >= 0 && type < typeCount ? type : typeCount)];
}

namespace {

using Cell = std::array<int, 4>;  // offsets from the start on w, x, y, z

Cell figureCell(const Figure& f, int k) {
    Cell c{};
    switch (f.kind) {
    case Kind::line:
        // Line: cell k lies k steps along `step`. Cells 8..15 also move 8 along every axis set in
        // `shift`. For example, step (1,0,0,0) with an x shift gives w 0..7 at x 0 and w 8..15 at
        // x 8.
        for (std::size_t a = 0; a < 4; ++a) c[a] = k * f.step[a] + (k >= 8 ? 8 * f.shift[a] : 0);
        break;
    case Kind::box:
        // Box: bit a of k picks the near or far side on axis a, so k 0..15 are the 16 corners of a
        // 4-D box. The far side lies at side - 1, so side 2 gives offsets 0 and 1.
        for (std::size_t a = 0; a < 4; ++a) c[a] = ((k >> a) & 1) * (f.step[a] - 1);
        break;
    case Kind::shiftedCubes: {
        // Shifted cubes: the low three bits of k pick a corner of a unit cube on the first three
        // axes. Cells 8..15 add 8 on those axes. With `far` set, every cell also moves 8 along the
        // fourth axis.
        const int corner = k % 8, offset = k >= 8 ? 8 : 0;
        for (std::size_t i = 0; i < 3; ++i) c[static_cast<std::size_t>(f.axes[i])] = ((corner >> i) & 1) + offset;
        if (f.far) c[static_cast<std::size_t>(f.axes[3])] += 8;
        break;
    }
    case Kind::beadedSquares: {
        // Beaded squares: four 2x2 squares j = 0..3, set 4 apart on the first axis and 4*sign
        // apart on the second. For example, sign -1 and k 5 give j 1, corner 1, and offsets 5 and
        // -4.
        const int j = k / 4, corner = k % 4;
        c[static_cast<std::size_t>(f.axes[0])] = 4 * j + corner % 2;
        c[static_cast<std::size_t>(f.axes[1])] = 4 * f.sign * j + corner / 2;
        break;
    }
    }
    return c;
}

// The second modulo brings negative offsets into range: with order 16, -4 wraps to 12.
int wrap(int v) { return ((v % order) + order) % order; }

}  // namespace

void addCheck(TesseractState& s, int type, int subType, int w, int x, int y, int z) {
    if (type < 0 || type >= typeCount) return;
    const auto& family = figures::families()[static_cast<std::size_t>(type)];
    s.maxSubType = static_cast<int>(family.size());
    const Figure& f = family[static_cast<std::size_t>(std::clamp(subType, 0, s.maxSubType - 1))];
    for (int k = 0; k < order; ++k) {
        const Cell c = figureCell(f, k);
        const auto i = static_cast<std::size_t>(k);
        s.waddPos[i] = wrap(w + c[0]);
        s.xaddPos[i] = wrap(x + c[1]);
        s.yaddPos[i] = wrap(y + c[2]);
        s.zaddPos[i] = wrap(z + c[3]);
    }
}

int figureValue(const TesseractState& s, int k) {
    const auto i = static_cast<std::size_t>(k);
    return s.traditional + shownValue(s, s.waddPos[i], s.xaddPos[i], s.yaddPos[i], s.zaddPos[i]);
}

int sumFigure(TesseractState& s) {
    s.additionSum = 0;
    // The sum is reset first, so repeated calls on the same figure do not accumulate.
    for (int k = 0; k < order; ++k) s.additionSum += figureValue(s, k);
    return s.additionSum;
}

}  // namespace tesseract
