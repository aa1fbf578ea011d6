#include "tesseract/core/generator.h"

#include <algorithm>

#include "tesseract/core/uniformity.h"

namespace tesseract {

namespace {

// Position of the child whose code is `code`, or -1.
template <typename Node>
int findChild(const std::vector<Node>& children, int code) {
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i].code == code) return static_cast<int>(i);
    return -1;
}

// Sets `field` to each child position in turn until `below()` succeeds.
template <typename Children, typename Below>
bool anyChild(const Children& children, int& field, Below below) {
    for (std::size_t i = 0; i < children.size(); ++i) {
        field = static_cast<int>(i);
        if (below()) return true;
    }
    return false;
}

// Sets `field` to each child position in turn and offers the children where `below()`
// succeeds.
template <typename Children, typename Below>
void offerChildren(TesseractState& s, const Children& children, int& field, Below below) {
    for (std::size_t i = 0; i < children.size(); ++i) {
        field = static_cast<int>(i);
        if (below()) s.onoff[static_cast<std::size_t>(children[i].index)] = 1;
    }
}

// The completion walk: depth first in child order below the fields of `path` already set,
// each leaf tested with `verdicts`; stops at the first leaf that passes, marks every other
// leaf visited as not available.
class CompletionWalk {
public:
    CompletionWalk(CodeTree& codeTree, const LeafVerdicts& verdicts) : tree_(codeTree), verdicts_(verdicts) {}

    bool fromLevel1(codeI& path) {
        return anyChild(level1(path).branches, path.level2, [&] { return fromLevel2(path); });
    }
    bool fromLevel2(codeI& path) {
        return anyChild(level2(path).branches, path.level3, [&] { return fromLevel3(path); });
    }
    bool fromLevel3(codeI& path) {
        const auto indices = pathIndices(tree_, path, 3);
        auto& leaves = level2(path).branches[static_cast<std::size_t>(path.level3)].branches;
        return anyChild(leaves, path.leaf,
                        [&] { return testLeaf(leaves[static_cast<std::size_t>(path.leaf)], indices); });
    }
    // A leaf that is not available, or fails, stays (or becomes) not available.
    bool testLeaf(codePair& leaf, const std::array<int, 4>& indices) {
        if (leaf.available && verdicts_.passes({indices[0], indices[1], indices[2], leaf.index})) return true;
        leaf.available = false;
        return false;
    }

private:
    level1Node& level1(const codeI& path) { return tree_[static_cast<std::size_t>(path.level1)]; }
    level2Node& level2(const codeI& path) { return level1(path).branches[static_cast<std::size_t>(path.level2)]; }
    CodeTree& tree_;
    const LeafVerdicts& verdicts_;
};

void prepareVerdicts(LeafVerdicts& verdicts, const TesseractState& s, int completePaths) {
    std::uint32_t packed[order] = {};
    for (int m = 0; m < completePaths; ++m)
        packed[m] = packPath(pathIndices(s.codeTree, s.baseCubeCodes[static_cast<std::size_t>(m)]));
    verdicts.prepare(packed, completePaths);
}

void makeAllAvailable(CodeTree& codeTree) {
    forEachLeaf(codeTree, [](codePair& leaf) { leaf.available = true; });
}

// Finds the node of `code` at the level `type` chooses and stores its position in `path`;
// false when there is none.
bool locate(const TesseractState& s, codeI& path, int type, int code) {
    const CodeTree& t = s.codeTree;
    int found = -1;
    switch (type) {
    case chooseW: found = path.level1 = findChild(t, code); break;
    case chooseX:
        if (path.level1 < 0) return false;
        found = path.level2 = findChild(t[static_cast<std::size_t>(path.level1)].branches, code);
        break;
    case chooseY: {
        if (path.level1 < 0 || path.level2 < 0) return false;
        const auto& n2 = t[static_cast<std::size_t>(path.level1)].branches[static_cast<std::size_t>(path.level2)];
        found = path.level3 = findChild(n2.branches, code);
        break;
    }
    default: {  // the z leaf
        if (path.level1 < 0 || path.level2 < 0 || path.level3 < 0) return false;
        const auto& n3 = t[static_cast<std::size_t>(path.level1)]
                             .branches[static_cast<std::size_t>(path.level2)]
                             .branches[static_cast<std::size_t>(path.level3)];
        found = path.leaf = findChild(n3.branches, code);
        break;
    }
    }
    return found >= 0;
}

bool validCall(const TesseractState& s, int codeNumber, int type, int count) {
    if (type == resetAll) return true;
    if (type < chooseW || type > rebuild || count < 0 || count >= order) return false;
    if (codeNumber < 1 || codeNumber > codeCount) return false;
    codeI trial = s.baseCubeCodes[static_cast<std::size_t>(count)];
    if (!locate(s, trial, std::min(type, static_cast<int>(chooseZ)),
                s.cubeCode[static_cast<std::size_t>(codeNumber - 1)]))
        return false;
    // Every earlier base tesseract must be complete.
    for (int m = 0; m < count; ++m)
        if (s.baseCubeCodes[static_cast<std::size_t>(m)].leaf < 0) return false;
    return true;
}

}  // namespace

int generator(TesseractState& s, int codeNumber, int type, int count) {
    if (!validCall(s, codeNumber, type, count)) return -1;
    if (type == resetAll) {
        makeAllAvailable(s.codeTree);
        s.onoff.fill(1);
        std::fill_n(&s.baseCube[0][0][0][0], order * order * order * order, 0);
        return 0;
    }
    if (type == rebuild) makeAllAvailable(s.codeTree);

    s.onoff.fill(0);
    codeI& e = s.baseCubeCodes[static_cast<std::size_t>(count)];
    const int c = s.cubeCode[static_cast<std::size_t>(codeNumber - 1)];
    const int level = std::min(type, static_cast<int>(chooseZ));
    locate(s, e, level, c);

    // The new path joins the complete ones: base tesseracts 0..count - 1 while base
    // tesseract `count` is chosen, 0..count when the next one's w code is offered.
    const bool offerNext = level == chooseZ;
    LeafVerdicts verdicts;
    if (!offerNext || count + 1 < order) prepareVerdicts(verdicts, s, offerNext ? count + 1 : count);
    CompletionWalk walk(s.codeTree, verdicts);
    auto& n1 = s.codeTree[static_cast<std::size_t>(e.level1)];  // set: the call was checked
    switch (level) {
    case chooseW: offerChildren(s, n1.branches, e.level2, [&] { return walk.fromLevel2(e); }); break;
    case chooseX:
        offerChildren(s, n1.branches[static_cast<std::size_t>(e.level2)].branches, e.level3,
                      [&] { return walk.fromLevel3(e); });
        break;
    case chooseY: {
        const auto indices = pathIndices(s.codeTree, e, 3);
        auto& leaves =
            n1.branches[static_cast<std::size_t>(e.level2)].branches[static_cast<std::size_t>(e.level3)].branches;
        offerChildren(s, leaves, e.leaf,
                      [&] { return walk.testLeaf(leaves[static_cast<std::size_t>(e.leaf)], indices); });
        break;
    }
    default:  // chooseZ and rebuild: nothing follows the 16th
        if (count + 1 < order) {
            codeI& f = s.baseCubeCodes[static_cast<std::size_t>(count + 1)];
            offerChildren(s, s.codeTree, f.level1, [&] { return walk.fromLevel1(f); });
        }
        break;
    }
    assembleBaseCube(s, count, level + 1);
    return 0;
}

void assembleBaseCube(TesseractState& s, int count, int axes) {
    int lines[4][order] = {};  // row, col, pil, file: bit (count - i) of [axis][p] is bit p of base i
    for (int i = 0; i <= count; ++i) {
        const codeI& path = s.baseCubeCodes[static_cast<std::size_t>(i)];
        const int chosen = i < count ? 4 : axes;
        const auto indices = pathIndices(s.codeTree, path, chosen);
        for (int axis = 0; axis < chosen; ++axis) {
            const int value = codeValue(indices[static_cast<std::size_t>(axis)]);
            for (int p = 0; p < order; ++p)
                if ((value >> p) & 1) lines[axis][p] |= 1 << (count - i);
        }
    }
    for (int z = 0; z < order; ++z)
        for (int y = 0; y < order; ++y)
            for (int x = 0; x < order; ++x) {
                const int zyx = lines[3][15 - z] ^ lines[2][15 - y] ^ lines[1][15 - x];
                for (int w = 0; w < order; ++w) s.baseCube[z][y][x][w] = zyx ^ lines[0][15 - w];
            }
}

}  // namespace tesseract
