/*
 * Checks the catalogue of 139 codes, meaning their values, names and the codes array. It also
 * checks the four-level tree that codeBuilder builds from them: node counts per level, child
 * order, one code of each group along every path, and deep copying. The tree is built once for the
 * fixture suite and only read.
 */
#include "tesseract/core/codetree.h"

#include <gtest/gtest.h>

#include <set>

namespace tesseract {
namespace {

class TesseractCodeTree : public ::testing::Test {
protected:
    // Built once and shared by every TEST_F. CopyIsDeep changes only its own copy.
    static void SetUpTestSuite() { codeBuilder(tree_); }
    static CodeTree tree_;
};
CodeTree TesseractCodeTree::tree_;

TEST(TesseractCatalogue, ValuesNamesAndFormulaAgree) {
    const auto cubeCode = makeCubeCode();
    for (int i = 0; i < codeCount; ++i) {
        const int v = cubeCode[static_cast<std::size_t>(i)];
        EXPECT_EQ(v, codeValue(i)) << i;
        // Each code has exactly eight bits set and bit 15 clear.
        EXPECT_EQ(__builtin_popcount(static_cast<unsigned>(v)), 8) << i;
        EXPECT_EQ(v & 0x8000, 0) << i;
        if (i < 11) {
            EXPECT_EQ(v, codes[static_cast<std::size_t>(i)]);
        }
    }
    // All 139 values are distinct.
    EXPECT_EQ(std::set<int>(cubeCode.begin(), cubeCode.end()).size(), 139u);
    EXPECT_EQ(codeName(0), "A0");
    EXPECT_EQ(codeName(2), "B1");
    EXPECT_EQ(codeName(10), "C7");
    EXPECT_EQ(codeName(11), "D0");
    // Names give a group letter and an index within it: A0 is 0, B0 and B1 are 1 and 2, C0 to C7
    // are 3 to 10, and D0 to D127 are 11 to 138.
    EXPECT_EQ(codeName(138), "D127");
    EXPECT_EQ(codeValue(138), 0x7F80);
    EXPECT_EQ(codeValue(7), 0x4B4B);
}

TEST_F(TesseractCodeTree, SizesPerLevel) {
    ASSERT_EQ(tree_.size(), 139u);
    std::size_t level2 = 0, level3 = 0, leaves = 0;
    for (std::size_t i = 0; i < tree_.size(); ++i) {
        const auto& n1 = tree_[i];
        EXPECT_EQ(n1.index, static_cast<int>(i));
        EXPECT_EQ(n1.code, codeValue(n1.index));
        // The children are the codes outside the node's own group, 139 minus a group size of 1, 2,
        // 8 or 128.
        const std::size_t expected[4] = {138, 137, 131, 11};
        EXPECT_EQ(n1.branches.size(), expected[codeGroup(n1.index)]) << i;
        level2 += n1.branches.size();
        for (const auto& n2 : n1.branches) {
            level3 += n2.branches.size();
            for (const auto& n3 : n2.branches) leaves += n3.branches.size();
        }
    }
    EXPECT_EQ(level2, 2868u);
    EXPECT_EQ(level3, 20064u);
    EXPECT_EQ(leaves, 49152u);
}

TEST_F(TesseractCodeTree, ChildOrderAndGroupsAlongEveryPath) {
    const auto& a0 = tree_[0];
    EXPECT_EQ(a0.code, 0x5555);
    EXPECT_EQ(a0.branches[0].index, 1);
    EXPECT_EQ(a0.branches[1].index, 2);
    EXPECT_EQ(a0.branches.back().code, 0x7F80);

    const auto& d0 = tree_[11];
    // D0's children are the 11 A, B and C codes, 0 to 10.
    ASSERT_EQ(d0.branches.size(), 11u);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(d0.branches[static_cast<std::size_t>(i)].index, i);
    const auto& d0a0b0 = d0.branches[0].branches[0];  // D0, A0, B0
    // After D, A and B, only the 8 C codes, 3 to 10, remain.
    ASSERT_EQ(d0a0b0.branches.size(), 8u);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(d0a0b0.branches[static_cast<std::size_t>(k)].index, 3 + k);
        EXPECT_TRUE(d0a0b0.branches[static_cast<std::size_t>(k)].available);
    }

    std::set<std::array<int, 4>> groupOrders;
    for (const auto& n1 : tree_)
        for (const auto& n2 : n1.branches) {
            for (std::size_t i = 1; i < n2.branches.size(); ++i)  // children ascend by index
                ASSERT_LT(n2.branches[i - 1].index, n2.branches[i].index);
            for (const auto& n3 : n2.branches)
                for (const auto& leaf : n3.branches) {
                    const std::array<int, 4> g{codeGroup(n1.index), codeGroup(n2.index), codeGroup(n3.index),
                                               codeGroup(leaf.index)};
                    // A path holds one code from each of the four groups.
                    ASSERT_EQ(std::set<int>(g.begin(), g.end()).size(), 4u);
                    ASSERT_EQ(leaf.code, codeValue(leaf.index));
                    groupOrders.insert(g);
                }
        }
    // All 4! = 24 group orders occur.
    EXPECT_EQ(groupOrders.size(), 24u);
}

TEST_F(TesseractCodeTree, CopyIsDeep) {
    // A change to a leaf of the copy must leave the shared tree untouched.
    level1Node copy(tree_[0]);
    copy.branches[0].branches[0].branches[0].available = false;
    EXPECT_TRUE(tree_[0].branches[0].branches[0].branches[0].available);
    EXPECT_EQ(copy.branches.size(), tree_[0].branches.size());
}

}  // namespace
}  // namespace tesseract
