/*
 * Turns code indices into names and values, and builds the four-level code tree. Each root-to-leaf
 * path takes one code from each of the groups A, B, C and D in some group order, never repeating a
 * group. buildTree only appends, so codeBuilder clears the tree first.
 */
#include "tesseract/core/codetree.h"

namespace tesseract {

std::string codeName(int i) {
    if (i < 0 || i >= codeCount) return "";
    if (i < firstDCode) return elements[static_cast<std::size_t>(i)];
    // For example, i = 14 gives "D" + "3" = "D3".
    return elements[11] + std::to_string(i - firstDCode);
}

std::array<int, codeCount> makeCubeCode() {
    std::array<int, codeCount> values{};
    std::size_t next = 0;
    // Groups are walked in codeSources order, so the values come out in code-index order: A0, B0,
    // B1, C0 and on to D127.
    for (const codeSource& group : codeSources)
        for (int k = 1; k <= group.count; ++k) values[next++] = k * group.step;
    return values;
}

namespace {

// Calls add(value, index) for every code of group g in ascending order.
template <typename Add>
void forEachCode(std::size_t g, Add add) {
    const codeSource& group = codeSources[g];
    for (int k = 1; k <= group.count; ++k) add(k * group.step, group.first + k - 1);
}

}  // namespace

template <typename Level2>
void buildTree(std::vector<tree<Level2>>* levelOne) {
    constexpr std::size_t groups = codeSources.size();
    for (std::size_t g1 = 0; g1 < groups; ++g1) {
        forEachCode(g1, [&](int c1, int i1) {
            // n1 is used only inside this call, before the next emplace_back on levelOne can
            // reallocate it.
            auto& n1 = levelOne->emplace_back(c1, i1);
            for (std::size_t g2 = 0; g2 < groups; ++g2) {
                if (g2 == g1) continue;
                forEachCode(g2, [&](int c2, int i2) {
                    auto& n2 = n1.branches.emplace_back(c2, i2);
                    for (std::size_t g3 = 0; g3 < groups; ++g3) {
                        if (g3 == g1 || g3 == g2) continue;
                        forEachCode(g3, [&](int c3, int i3) {
                            auto& n3 = n2.branches.emplace_back(c3, i3);
                            // The group indices 0..3 sum to 6, so taking away three distinct ones
                            // leaves the fourth; for example, 0, 2 and 3 leave 1.
                            const std::size_t g4 = 6 - g1 - g2 - g3;  // the one group left
                            forEachCode(g4, [&](int c4, int i4) {
                                n3.branches.push_back(
                                    codePair{static_cast<std::int16_t>(c4), static_cast<std::int16_t>(i4), true});
                            });
                        });
                    }
                });
            }
        });
    }
}

template void buildTree<level2Node>(CodeTree* levelOne);

void codeBuilder(CodeTree& codeTree) {
    codeTree.clear();
    buildTree(&codeTree);
}

}  // namespace tesseract
