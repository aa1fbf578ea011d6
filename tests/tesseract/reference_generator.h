/*
 * A slow reference for the generator's calls, written as plain depth-first search. generator takes
 * an operation type: 5 turns every leaf flag and offer on, while 0 to 3 place one level of the
 * path of base tesseract count and offer each next branch below which completionWalk finds an
 * available leaf passing checkCube. After the leaf (types 3 and 4) it offers the first codes of
 * the next base tesseract. Leaf flags are shared state: a leaf that fails checkCube is marked
 * unavailable and stays so until a type 4 or 5 call resets all flags.
 */
#pragma once
// The generator exactly as first written down: every candidate leaf is tested with the
// counting uniformity test (`checkCube`, 32768 cells), nothing is precomputed. The tests
// compare the fast generator with it.
#include "tesseract/core/generator.h"
#include "tesseract/core/uniformity.h"

namespace tesseract::reference {

// Depth-first completion below the levels of `path` already set, from `level` (2, 3 or 4:
// the first level still to walk); the uniformity test runs on the first `paths` paths.
inline bool completionWalk(TesseractState& s, codeI& path, int level, int paths) {
    // path is an entry of s.baseCubeCodes, so each level written into it is what checkCube sees on
    // its next run.
    auto& n1 = s.codeTree[static_cast<std::size_t>(path.level1)];
    if (level == 2) {
        for (std::size_t i = 0; i < n1.branches.size(); ++i) {
            path.level2 = static_cast<int>(i);
            if (completionWalk(s, path, 3, paths)) return true;
        }
        return false;
    }
    auto& n2 = n1.branches[static_cast<std::size_t>(path.level2)];
    if (level == 3) {
        for (std::size_t i = 0; i < n2.branches.size(); ++i) {
            path.level3 = static_cast<int>(i);
            if (completionWalk(s, path, 4, paths)) return true;
        }
        return false;
    }
    auto& n3 = n2.branches[static_cast<std::size_t>(path.level3)];
    for (std::size_t i = 0; i < n3.branches.size(); ++i) {
        path.leaf = static_cast<int>(i);
        // The walk stops at the first passing leaf, leaving path pointing at it.
        if (n3.branches[i].available && checkCube(s.codeTree, s.baseCubeCodes.data(), paths)) return true;
        // A failing leaf stays excluded for every later walk until the flags are reset.
        n3.branches[i].available = false;
    }
    return false;
}

// Linear search for code among nodes; the code must be present, or the loop runs past the end.
template <typename Node>
int positionOf(const std::vector<Node>& nodes, int code) {
    int i = 0;
    while (nodes[static_cast<std::size_t>(i)].code != code) ++i;
    return i;
}

inline void generator(TesseractState& s, int codeNumber, int type, int count) {
    // Only type 4 (choosing a leaf, also used when stepping back) and type 5 (restart) reset the
    // leaf flags.
    if (type == 5 || type == 4) forEachLeaf(s.codeTree, [](codePair& leaf) { leaf.available = true; });
    if (type == 5) {
        s.onoff.fill(1);
        return;
    }
    // Offers are recomputed from scratch for each other type.
    s.onoff.fill(0);
    codeI& e = s.baseCubeCodes[static_cast<std::size_t>(count)];
    // codeNumber is 1-based and is mapped through cubeCode to the code stored in the tree.
    const int c = s.cubeCode[static_cast<std::size_t>(codeNumber - 1)];
    auto& tree = s.codeTree;
    if (type == 0) {
        e.level1 = positionOf(tree, c);
        auto& n1 = tree[static_cast<std::size_t>(e.level1)];
        for (std::size_t i = 0; i < n1.branches.size(); ++i) {
            e.level2 = static_cast<int>(i);
            // A branch's index is its slot in onoff.
            if (completionWalk(s, e, 3, count + 1)) s.onoff[static_cast<std::size_t>(n1.branches[i].index)] = 1;
        }
    } else if (type == 1) {
        auto& n1 = tree[static_cast<std::size_t>(e.level1)];
        e.level2 = positionOf(n1.branches, c);
        auto& n2 = n1.branches[static_cast<std::size_t>(e.level2)];
        for (std::size_t i = 0; i < n2.branches.size(); ++i) {
            e.level3 = static_cast<int>(i);
            if (completionWalk(s, e, 4, count + 1)) s.onoff[static_cast<std::size_t>(n2.branches[i].index)] = 1;
        }
    } else if (type == 2) {
        auto& n2 = tree[static_cast<std::size_t>(e.level1)].branches[static_cast<std::size_t>(e.level2)];
        e.level3 = positionOf(n2.branches, c);
        auto& n3 = n2.branches[static_cast<std::size_t>(e.level3)];
        for (std::size_t i = 0; i < n3.branches.size(); ++i) {
            e.leaf = static_cast<int>(i);
            // One level above the leaves each leaf is tested directly, with no walk.
            if (n3.branches[i].available && checkCube(tree, s.baseCubeCodes.data(), count + 1))
                s.onoff[static_cast<std::size_t>(n3.branches[i].index)] = 1;
            else
                n3.branches[i].available = false;
        }
    } else {
        auto& n3 = tree[static_cast<std::size_t>(e.level1)]
                       .branches[static_cast<std::size_t>(e.level2)]
                       .branches[static_cast<std::size_t>(e.level3)];
        e.leaf = positionOf(n3.branches, c);
        // After the 16th base tesseract's leaf (count 15) nothing is offered, so onoff stays all
        // zero.
        if (count < 15) {
            codeI& f = s.baseCubeCodes[static_cast<std::size_t>(count + 1)];
            for (std::size_t i = 0; i < tree.size(); ++i) {
                f.level1 = static_cast<int>(i);
                // count + 2 paths: the base tesseracts chosen so far plus the candidate next one.
                if (completionWalk(s, f, 2, count + 2)) s.onoff[static_cast<std::size_t>(tree[i].index)] = 1;
            }
        }
    }
}

}  // namespace tesseract::reference
