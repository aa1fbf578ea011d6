/*
 * Checks the table transforms behind the canonical form. Reflecting a code must bit-reverse its
 * value. codeReverse followed by codeReorder must mirror one axis of the tesseract and undo
 * itself. shuffl must yield the 24 axis orders. findUniqueCode must give one sorted form for all
 * 384 reflections and axis orders of a table.
 */
#include "tesseract/core/conformations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "tests/tesseract/random_build.h"

namespace tesseract {
namespace {

using Table = std::array<std::array<int, 4>, 16>;

// std::array tables allow == and sort in the comparisons below.
Table toTable(const CodeTable& c) {
    Table t{};
    for (std::size_t i = 0; i < 16; ++i)
        for (std::size_t j = 0; j < 4; ++j) t[i][j] = c[i][j];
    return t;
}
void fromTable(const Table& t, CodeTable& c) {
    for (std::size_t i = 0; i < 16; ++i)
        for (std::size_t j = 0; j < 4; ++j) c[i][j] = t[i][j];
}

// Bit n of the result is bit 14 - n of v. For example, 1 becomes 0x4000.
int reverse15(int v) {
    int r = 0;
    for (int n = 0; n < 15; ++n) r |= ((v >> (14 - n)) & 1) << n;
    return r;
}

TEST(TesseractReflection, TableAndDCodesReverseTheBaseLine) {
    const int abc[11] = {0, 2, 1, 10, 6, 8, 4, 9, 5, 7, 3};
    for (int i = 0; i < codeCount; ++i) {
        if (i < 11) {
            EXPECT_EQ(reflectedCode(i), abc[i]);
        }
        // A reflected code's value is the original value read backwards over 15 bits, and
        // reflecting twice gives back the code.
        EXPECT_EQ(codeValue(reflectedCode(i)), reverse15(codeValue(i))) << codeName(i);
        EXPECT_EQ(reflectedCode(reflectedCode(i)), i);
    }
    EXPECT_EQ(reflectedCode(11), 138);  // D0 <-> D127
}

// Reflecting an axis of the table moves position q of the tesseract to (16 - q) mod 16;
// reflecting it again restores table and tesseract.
TEST(TesseractReflection, MirrorsTheTesseractAndUndoesItself) {
    auto s = testing::randomTesseract(5);
    auto mirrored = std::make_unique<TesseractState>();
    const Table original = toTable(s->rawCode);
    for (int axis = 1; axis <= 4; ++axis) {
        CodeTable codes;
        fromTable(original, codes);
        codeReverse(codes, axis);
        codeReorder(*mirrored, codes);
        for (int z = 0; z < 16; ++z)
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    for (int w = 0; w < 16; ++w) {
                        int q[4] = {w, x, y, z};
                        // Reflection maps q to (16 - q) mod 16, so 3 becomes 13 while 0 stays 0.
                        q[axis - 1] = (16 - q[axis - 1]) % 16;
                        // Both tesseracts are indexed [z][y][x][w], while q is held in w, x, y, z
                        // order.
                        ASSERT_EQ(mirrored->baseCube[z][y][x][w], s->baseCube[q[3]][q[2]][q[1]][q[0]]);
                    }
        // A second reversal must restore the table, and rebuilding from it must restore the
        // original tesseract.
        codeReverse(codes, axis);
        EXPECT_EQ(toTable(codes), original);
        codeReorder(*mirrored, codes);
        EXPECT_TRUE(
            std::equal(&s->baseCube[0][0][0][0], &s->baseCube[0][0][0][0] + 65536, &mirrored->baseCube[0][0][0][0]));
    }
}

TEST(TesseractAxisOrders, TheTwentyFourOrders) {
    const char* expected[24] = {"wxyz", "wxzy", "wyxz", "wyzx", "wzyx", "wzxy", "xwyz", "xwzy",
                                "xywz", "xyzw", "xzyw", "xzwy", "yxwz", "yxzw", "ywxz", "ywzx",
                                "yzwx", "yzxw", "zxyw", "zxwy", "zyxw", "zywx", "zwyx", "zwxy"};
    for (int k = 0; k < 24; ++k) {
        int p[4] = {0, 1, 2, 3};
        // shuffl permutes the four values in place by the order number k in 0..23.
        shuffl(&p[0], &p[1], &p[2], &p[3], k);
        std::string order;
        for (int a : p) order += "wxyz"[a];
        EXPECT_EQ(order, expected[k]) << k;
    }
}

TEST(TesseractCanonicalForm, RowKeyDigits) { EXPECT_EQ(conformationKey(0, 1, 3, 11), 20031); }

// All 384 transforms of a table have the same canonical form: a transform of the table with
// its rows in ascending key order, which is its own canonical form.
TEST(TesseractCanonicalForm, SameForTheWholeOrbit) {
    auto s = testing::randomTesseract(8);
    CodeTable canonical;
    std::copy(&s->rawCode[0][0], &s->rawCode[0][0] + 64, &canonical[0][0]);
    findUniqueCode(canonical);
    const Table expected = toTable(canonical);

    std::vector<int> keys;
    for (const auto& row : expected) keys.push_back(conformationKey(row[0], row[1], row[2], row[3]));
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    CodeTable again;
    fromTable(expected, again);
    findUniqueCode(again);
    EXPECT_EQ(toTable(again), expected);

    bool isTransform = false;
    // 384 is 16 reflection masks times 24 axis orders. The low four bits of t choose the axes to
    // reverse, and t / 16 chooses the order.
    for (int t = 0; t < 384; ++t) {
        CodeTable codes;
        std::copy(&s->rawCode[0][0], &s->rawCode[0][0] + 64, &codes[0][0]);
        for (int axis = 1; axis <= 4; ++axis)
            if ((t % 16) & (1 << (axis - 1))) codeReverse(codes, axis);
        Table permuted{};
        int p[4] = {0, 1, 2, 3};
        shuffl(&p[0], &p[1], &p[2], &p[3], t / 16);
        for (std::size_t i = 0; i < 16; ++i)
            for (std::size_t j = 0; j < 4; ++j) permuted[i][j] = codes[i][p[j]];
        Table sortedRows = permuted;
        std::sort(sortedRows.begin(), sortedRows.end());
        // The canonical table must equal some transform with its rows sorted.
        isTransform = isTransform || sortedRows == expected;

        fromTable(permuted, codes);
        findUniqueCode(codes);
        // Every transform must reduce to the same canonical table.
        ASSERT_EQ(toTable(codes), expected) << "transform " << t;
    }
    EXPECT_TRUE(isTransform);
}

}  // namespace
}  // namespace tesseract
