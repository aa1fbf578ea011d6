#include "tesseract/core/uniformity.h"

#include <bit>
#include <vector>

namespace tesseract {

std::array<int, 4> pathIndices(const CodeTree& codeTree, const codeI& path, int levels) {
    std::array<int, 4> indices{};
    if (levels < 1) return indices;
    const auto& n1 = codeTree[static_cast<std::size_t>(path.level1)];
    indices[0] = n1.index;
    if (levels < 2) return indices;
    const auto& n2 = n1.branches[static_cast<std::size_t>(path.level2)];
    indices[1] = n2.index;
    if (levels < 3) return indices;
    const auto& n3 = n2.branches[static_cast<std::size_t>(path.level3)];
    indices[2] = n3.index;
    if (levels < 4) return indices;
    indices[3] = n3.branches[static_cast<std::size_t>(path.leaf)].index;
    return indices;
}

bool checkCube(const CodeTree& codeTree, const codeI* paths, int count) {
    int lines[4][order] = {};  // A, B, C, D of the test: bit m of [axis][p] is bit p of path m
    for (int m = 0; m < count; ++m) {
        const auto indices = pathIndices(codeTree, paths[m]);
        for (int axis = 0; axis < 4; ++axis) {
            const int value = codeValue(indices[static_cast<std::size_t>(axis)]);
            for (int p = 0; p < order; ++p)
                if ((value >> p) & 1) lines[axis][p] |= 1 << m;
        }
    }
    const int values = 1 << count;
    const int g = 65536 >> count;
    static thread_local std::vector<int> counters;
    counters.assign(static_cast<std::size_t>(values), 0);
    for (int a = 0; a < order; ++a)
        for (int b = 0; b < order; ++b)
            for (int c = 0; c < order; ++c) {
                const int abc = lines[0][a] ^ lines[1][b] ^ lines[2][c];
                for (int d = 0; d < 8; ++d) {
                    const int v = abc ^ lines[3][d];
                    if (++counters[static_cast<std::size_t>(v)] > g) return false;
                    ++counters[static_cast<std::size_t>(values - 1 - v)];
                }
            }
    for (int v = 0; v < values / 2; ++v)
        if (counters[static_cast<std::size_t>(v)] != g) return false;
    return true;
}

std::uint32_t packPath(const std::array<int, 4>& indices) {
    std::uint32_t packed = 0;
    for (std::size_t axis = 0; axis < 4; ++axis) packed |= codeCoordinate(codeValue(indices[axis])) << (8 * axis);
    return packed;
}

namespace {

constexpr bool balanced7(unsigned h) { return std::popcount(h & 0x7Fu) == 4; }

// For every h (the h part of an axis of v): which codes of a group, placed on that axis of
// the new path, leave the XOR unbalanced. Bit 0: A0; bits 1..2: B0, B1; bits 3..10: C0..C7.
struct UnbalancedTable {
    std::array<std::uint16_t, 128> bits{};
    std::array<std::array<std::uint64_t, 2>, 128> dCodes{};  // D numbers d with h ^ d unbalanced
    constexpr UnbalancedTable() {
        for (unsigned h = 0; h < 128; ++h) {
            std::uint16_t b = 0;
            for (int i = 0; i < firstDCode; ++i)
                if (!balanced7(h ^ (codeCoordinate(codeValue(i)) & 0x7Fu))) b |= static_cast<std::uint16_t>(1u << i);
            bits[h] = b;
            for (unsigned d = 0; d < 128; ++d)
                if (!balanced7(h ^ d)) dCodes[h][d / 64] |= std::uint64_t{1} << (d % 64);
        }
    }
};
constexpr UnbalancedTable unbalanced{};

// The 16 B/C choices (B index * 8 + C index) left unbalanced by hB on the B axis and hC on
// the C axis.
std::uint16_t choicesBC(unsigned hB, unsigned hC) {
    const unsigned b = (unbalanced.bits[hB] >> 1) & 3u;
    const unsigned c = (unbalanced.bits[hC] >> 3) & 0xFFu;
    return static_cast<std::uint16_t>(((b & 1u) ? c : 0u) | ((b & 2u) ? c << 8 : 0u));
}

unsigned axisH(std::uint32_t v, int axis) { return (v >> (8 * axis)) & 0x7Fu; }

}  // namespace

void LeafVerdicts::collect(std::uint32_t v) {
    const std::uint32_t t = (v >> 7) & 0x01010101u;
    if (t == 0) {
        // A non-zero member of V with every axis unbalanced: the complete paths fail already.
        for (int axis = 0; axis < 4; ++axis)
            if (balanced7(axisH(v, axis))) return;
        baseUniform_ = false;
        return;
    }
    if ((t & (t - 1)) != 0) return;  // two D axes odd: no leaf can cancel both
    const int axisD = std::countr_zero(t) / 8;
    int others[3];
    for (int axis = 0, n = 0; axis < 4; ++axis)
        if (axis != axisD) others[n++] = axis;
    const unsigned hD = axisH(v, axisD);
    static constexpr int placements[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (const auto& pl : placements) {
        const int axisA = others[pl[0]], axisB = others[pl[1]], axisC = others[pl[2]];
        if (!(unbalanced.bits[axisH(v, axisA)] & 1u)) continue;
        reach_[static_cast<std::size_t>(placementKey(axisA, axisB, axisC))][hD] |=
            choicesBC(axisH(v, axisB), axisH(v, axisC));
    }
}

void LeafVerdicts::prepare(const std::uint32_t* packedPaths, int count) {
    baseUniform_ = true;
    for (auto& r : reach_) r.fill(0);
    // Visit every member of the span in Gray-code order (0 first, which needs no test).
    std::uint32_t v = 0;
    const std::uint32_t members = std::uint32_t{1} << count;
    for (std::uint32_t i = 1; i < members && baseUniform_; ++i) {
        v ^= packedPaths[std::countr_zero(i)];
        collect(v);
    }
    for (std::size_t key = 0; key < rejected_.size(); ++key) {
        for (auto& r : rejected_[key]) r = {0, 0};
        for (std::size_t hD = 0; hD < 128; ++hD) {
            for (unsigned m = reach_[key][hD]; m != 0; m &= m - 1) {
                auto& r = rejected_[key][static_cast<std::size_t>(std::countr_zero(m))];
                r[0] |= unbalanced.dCodes[hD][0];
                r[1] |= unbalanced.dCodes[hD][1];
            }
        }
    }
}

bool LeafVerdicts::passes(const std::array<int, 4>& indices) const {
    if (!baseUniform_) return false;
    int axisOf[4] = {-1, -1, -1, -1};
    int bIndex = 0, cIndex = 0, dNumber = 0;
    for (int axis = 0; axis < 4; ++axis) {
        const int i = indices[static_cast<std::size_t>(axis)];
        const int g = codeGroup(i);
        axisOf[g] = axis;
        if (g == 1) bIndex = i - 1;
        if (g == 2) cIndex = i - 3;
        if (g == 3) dNumber = i - firstDCode;
    }
    const auto& r = rejected_[static_cast<std::size_t>(placementKey(axisOf[0], axisOf[1], axisOf[2]))]
                             [static_cast<std::size_t>(bIndex * 8 + cIndex)];
    return !((r[static_cast<std::size_t>(dNumber / 64)] >> (dNumber % 64)) & 1u);
}

}  // namespace tesseract
