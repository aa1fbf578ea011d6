#pragma once
// The uniformity test, two ways.
//
// `checkCube` counts cell values over half the tesseract (the file positions of code bits
// 0..7) together with their complements. It is exact for this catalogue: every path holds
// exactly one D code, and only D codes flip under a shift of 8, so the cell 8 further on all
// four axes always holds the complement.
//
// `LeafVerdicts` answers the same question for one new path joining complete paths, in a
// few word operations. It rests on two facts:
// - n binary base tesseracts are jointly uniform exactly when the XOR of every non-empty
//   subset is balanced, and that XOR is balanced exactly when one of its four axis codes
//   (the XOR of the subset's codes on that axis) has eight bits set;
// - every code and every XOR of codes has the form (h, h) or (h, ~h) in its two bytes with
//   h < 128, so it is one of 256 values: the coordinate h | t·128, t = 1 for (h, ~h).
//   (h, ~h) always has eight bits set; (h, h) has when h has four.
// So a new path p fails exactly when some v in the span V of the complete paths gives, on
// every axis, an unbalanced p + v. That needs t(v) = t(p) (p's one D axis), and for the three
// other axes a test on h alone. Enumerating V once groups the v's by the 128 h values on the
// D axis, and yields for each placement of the A, B and C groups on the axes and each choice
// of the B and C code a 128-bit set of the rejected D codes.
#include <array>
#include <cstdint>

#include "tesseract/core/state.h"

namespace tesseract {

// The uniformity test of the first `count` paths (1..16).
bool checkCube(const CodeTree& codeTree, const codeI* paths, int count);

// The code indices (w, x, y, z) along a path; only the first `levels` are read, the rest
// stay 0.
std::array<int, 4> pathIndices(const CodeTree& codeTree, const codeI& path, int levels = 4);

// The coordinate of a code value in the 256-value space described above.
constexpr std::uint32_t codeCoordinate(int value) {
    return static_cast<std::uint32_t>(((value >> 8) | (value & 0x80)) & 0xFF);
}
// The four coordinates of a path (code indices w, x, y, z), one byte per axis, w lowest.
std::uint32_t packPath(const std::array<int, 4>& indices);

class LeafVerdicts {
public:
    // Prepares the verdicts for a path joining the `count` (0..16) complete paths given.
    void prepare(const std::uint32_t* packedPaths, int count);
    // True when the complete paths and the path with these code indices (w, x, y, z, one
    // code of every group) pass the uniformity test together.
    bool passes(const std::array<int, 4>& indices) const;

private:
    static int placementKey(int axisA, int axisB, int axisC) { return axisA * 16 + axisB * 4 + axisC; }
    void collect(std::uint32_t v);

    bool baseUniform_ = true;
    // For every placement, the B and C choices still rejected for each h on the D axis.
    std::array<std::array<std::uint16_t, 128>, 64> reach_{};
    // For every placement and B/C choice (B index * 8 + C index), the rejected D numbers.
    std::array<std::array<std::array<std::uint64_t, 2>, 16>, 64> rejected_{};
};

}  // namespace tesseract
