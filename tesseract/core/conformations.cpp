/*
 * Builds the four-dimensional `baseCube` from a table of 16 rows of four code indices, and reduces
 * such a table to a canonical form. `codeReorder` spreads each row's code values into one bit line
 * per axis and XORs the four lines at every cell. `reflectedCode` and `codeReverse` reflect one
 * column. `shuffl` permutes four values by an order number. `findUniqueCode` runs all 384
 * axis-order and reflection combinations through `transformKeys`, keeps the smallest sorted key
 * list and writes its base-140 digits back as the new rows.
 */
#include "tesseract/core/conformations.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tesseract {

void codeReorder(TesseractState& s, const CodeTable& table) {
    // For each position p, each array collects the bits that every base tesseract's code value has
    // at p on that axis. Base i sets bit 15 - i, so base 0 supplies the most significant bit.
    int row[order] = {}, col[order] = {}, pil[order] = {}, file[order] = {};
    int* lines[4] = {row, col, pil, file};
    for (int i = 0; i < order; ++i)
        for (int axis = 0; axis < 4; ++axis) {
            const int value = codeValue(table[i][axis]);
            for (int p = 0; p < order; ++p)
                if ((value >> p) & 1) lines[axis][p] |= 1 << (15 - i);
        }
    for (int z = 0; z < order; ++z)
        for (int y = 0; y < order; ++y)
            for (int x = 0; x < order; ++x) {
                // Coordinates are read from the top position (index 15 - coordinate), and a cell
                // is the XOR of the four axis lines through it.
                const int zyx = file[15 - z] ^ pil[15 - y] ^ col[15 - x];
                for (int w = 0; w < order; ++w) s.baseCube[z][y][x][w] = zyx ^ row[15 - w];
            }
}

int reflectedCode(int index) {
    static constexpr int abc[11] = {0, 2, 1, 10, 6, 8, 4, 9, 5, 7, 3};
    // Indices below `firstDCode` map through the fixed table; every other index goes through the
    // 15-bit reversal below.
    if (index < firstDCode) return abc[index];
    const int value = index * 255 - 2550;
    int reversed = 0;
    for (int n = 0; n < 15; ++n)
        if ((value >> (14 - n)) & 1) reversed |= 1 << n;
    return reversed / 255 + 10;
}

void codeReverse(CodeTable& table, int axis) {
    // An axis outside 1..4 leaves the table untouched.
    if (axis < 1 || axis > 4) return;
    for (auto& row : table) row[axis - 1] = reflectedCode(row[axis - 1]);
}

void shuffl(int* p0, int* p1, int* p2, int* p3, int k) {
    // k is read as three digits: a = k / 6 in 0..3, b in 0..2 and c in 0..1, which gives 4 * 3 * 2
    // = 24 orders. For example, k = 7 gives a = 1, b = 0, c = 1: swap p0 with p1, then p2 with p3.
    const int a = k / 6, b = (k / 2) % 3, c = k % 2;
    if (a == 1) std::swap(*p0, *p1);
    if (a == 2) std::swap(*p0, *p2);
    if (a == 3) std::swap(*p0, *p3);
    if (b == 1) std::swap(*p1, *p2);
    if (b == 2) std::swap(*p1, *p3);
    if (c == 1) std::swap(*p2, *p3);
}

namespace {

constexpr int digit3 = 2744000, digit2 = 19600, digit1 = 140;  // powers of 140
using KeyList = std::array<int, order>;

KeyList transformKeys(const CodeTable& original, int t) {
    CodeTable table;
    // Works on a copy, so each of the 384 transforms starts from the unchanged input.
    std::copy(&original[0][0], &original[0][0] + order * 4, &table[0][0]);
    int p[4] = {0, 1, 2, 3};
    // Since t < 384, t / 16 always lies in 0..23, the range `shuffl` accepts.
    shuffl(&p[0], &p[1], &p[2], &p[3], t / 16);
    for (int axis = 1; axis <= 4; ++axis)
        if ((t % 16) & (1 << (axis - 1))) codeReverse(table, axis);
    KeyList keys{};
    for (int j = 0; j < order; ++j)
        keys[static_cast<std::size_t>(j)] =
            conformationKey(table[j][p[0]], table[j][p[1]], table[j][p[2]], table[j][p[3]]);
    // Sorting makes the list independent of row order, so tables that differ only in row order
    // compare equal.
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace

void findUniqueCode(CodeTable& table) {
    // The lexicographically smallest list wins; among equal lists the lowest t, which
    // writes back the same rows.
    KeyList best = transformKeys(table, 0);
    for (int t = 1; t < 384; ++t) best = std::min(best, transformKeys(table, t));
    for (int j = 0; j < order; ++j) {
        const int key = best[static_cast<std::size_t>(j)];
        // Splits the key back into its base-140 digits; this round-trips only while each index is
        // below 140.
        table[j][0] = key / digit3;
        table[j][1] = (key % digit3) / digit2;
        table[j][2] = (key % digit2) / digit1;
        table[j][3] = key % digit1;
    }
}

}  // namespace tesseract
