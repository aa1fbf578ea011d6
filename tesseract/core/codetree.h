#pragma once
// The catalogue of the 139 base-line codes and the code tree that enumerates every
// admissible choice of the four base lines (w, x, y, z) of one base tesseract.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tesseract {

constexpr int codeCount = 139;  // A0, B0, B1, C0..C7, D0..D127
constexpr int firstDCode = 11;  // code index of D0

// One code group: code k (1..count) has the value k * step and the index first + k - 1.
struct codeSource {
    std::int16_t step;
    std::int16_t first;
    std::int16_t count;
};
inline constexpr std::array<codeSource, 4> codeSources{{
    {0x5555, 0, 1},     // A
    {0x3333, 1, 2},     // B
    {0x0F0F, 3, 8},     // C
    {0x00FF, 11, 128},  // D
}};

// Names of the A, B and C codes; every D code is "D" followed by its number.
inline const std::array<std::string, 12> elements{"A0", "B0", "B1", "C0", "C1", "C2",
                                                  "C3", "C4", "C5", "C6", "C7", "D"};
// The values of the A, B and C codes in code-index order (for the screens).
inline constexpr std::array<int, 11> codes{0x5555, 0x3333, 0x6666, 0x0F0F, 0x1E1E, 0x2D2D,
                                           0x3C3C, 0x4B4B, 0x5A5A, 0x6969, 0x7878};

// The value of code index i (0..138).
constexpr int codeValue(int i) {
    if (i == 0) return 0x5555;
    if (i <= 2) return i * 0x3333;
    if (i <= 10) return i * 0x0F0F - 0x1E1E;
    return i * 255 - 2550;
}
// The group (0 A, 1 B, 2 C, 3 D) of code index i.
constexpr int codeGroup(int i) { return i == 0 ? 0 : i <= 2 ? 1 : i <= 10 ? 2 : 3; }
// "A0" .. "C7" or "D0" .. "D127".
std::string codeName(int i);
// The values of all 139 codes in code-index order, as `cubeCode` holds them.
std::array<int, codeCount> makeCubeCode();

// A leaf of the code tree: the z code of a base tesseract.
struct codePair {
    std::int16_t code;
    std::int16_t index;
    bool available;
};

// An inner node of the code tree. Children are stored by value, in traversal order.
template <typename Child>
struct tree {
    int code;
    int index;
    std::vector<Child> branches;

    tree(const int& nodeCode, const int& nodeIndex) : code(nodeCode), index(nodeIndex) {}
    tree(const tree& other) = default;  // deep copy: code, index and every child
    tree(tree&&) noexcept = default;
    tree& operator=(const tree&) = default;
    tree& operator=(tree&&) noexcept = default;
};

using level3Node = tree<codePair>;
using level2Node = tree<level3Node>;
using level1Node = tree<level2Node>;
using CodeTree = std::vector<level1Node>;

// Appends the whole tree (139 level-1 nodes, 49152 leaves) to an empty array.
template <typename Level2>
void buildTree(std::vector<tree<Level2>>* levelOne);
extern template void buildTree<level2Node>(CodeTree* levelOne);

// Builds `codeTree` afresh.
void codeBuilder(CodeTree& codeTree);

// Calls visit(leaf) for every leaf in traversal order.
template <typename Visit>
void forEachLeaf(CodeTree& codeTree, Visit visit) {
    for (auto& l1 : codeTree)
        for (auto& l2 : l1.branches)
            for (auto& l3 : l2.branches)
                for (auto& leaf : l3.branches) visit(leaf);
}

}  // namespace tesseract
