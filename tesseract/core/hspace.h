#pragma once
// The completion question in coordinates where it is linear algebra over GF(2).
//
// A base line's code is an affine function of the 4 bits of a position: its top bit enters
// only D codes, and the 3 low bits enter through a 7-bit table h (the code's high byte, whose
// bit 7 - p is the value at low position p; position 0 is always 0). So a code is the byte
// t·128 + h (`codeCoordinate`), t = 1 for a D code, and a base tesseract is 4 such bytes
// ("packed", w lowest, as `packPath` builds it).
//
// Base tesseracts are jointly uniform exactly when every non-zero XOR of some of them has a
// balanced byte: t = 1, or h of weight 4. A XOR with an odd number of D codes on some axis
// has t = 1 there. What is left is the kernel: the XORs with an even number of D codes on
// every axis, a space of dimension m = k - r for k base tesseracts of which r axes carry a D
// code. It lives in the 28-bit space of four 7-bit tables ("h-space", bit 7 of every byte 0)
// and must be "all good": every non-zero member has a byte of weight 4.
//
// A full tesseract has r = 4 and m = 12, the largest an all-good space can be: its members
// are the linear functionals of a bijection of the 4096 low positions onto GF(2)^12.
#include <array>
#include <cstdint>
#include <vector>

namespace tesseract::hspace {

constexpr std::uint32_t hMask = 0x7F7F7F7Fu;  // the four 7-bit tables
constexpr std::uint32_t tMask = 0x80808080u;  // the four D marks
constexpr int fullKernel = 12;                // m of a full tesseract

constexpr std::uint32_t byteMask(int axis) { return 0xFFu << (8 * axis); }
constexpr std::uint32_t byteOf(std::uint32_t v, int axis) { return (v >> (8 * axis)) & 0xFFu; }
// The 7-bit tables with four bits set, as a 128-bit set (a lookup: this sits in hot loops).
inline constexpr std::array<std::uint64_t, 2> weightFourTables = [] {
    std::array<std::uint64_t, 2> set{};
    for (std::uint32_t h = 0; h < 128; ++h) {
        int n = 0;
        for (std::uint32_t b = h; b; b &= b - 1) ++n;
        if (n == 4) set[h >> 6] |= std::uint64_t{1} << (h & 63);
    }
    return set;
}();
constexpr bool weightFour(std::uint32_t h) {
    h &= 0x7Fu;
    return (weightFourTables[h >> 6] >> (h & 63)) & 1u;
}
// Some byte of an h-space vector has weight 4.
constexpr bool good(std::uint32_t v) {
    return weightFour(v) || weightFour(v >> 8) || weightFour(v >> 16) || weightFour(v >> 24);
}
// The D axis of a packed base tesseract (the byte with t = 1).
int dAxis(std::uint32_t packed);

// A subspace of GF(2)^32 in reduced row echelon form: rows in descending order of their
// leading bits, each leading bit clear in every other row. Equal subspaces have equal rows.
class Basis {
public:
    // v with every leading bit of the rows cleared: 0 exactly for members.
    std::uint32_t reduce(std::uint32_t v) const;
    bool contains(std::uint32_t v) const { return reduce(v) == 0; }
    // Adds v; false when it is a member already.
    bool add(std::uint32_t v);
    int dimension() const { return static_cast<int>(rows_.size()); }
    const std::vector<std::uint32_t>& rows() const { return rows_; }
    // All 2^dimension members, 0 first, in Gray-code order of the rows.
    std::vector<std::uint32_t> members() const;

private:
    std::vector<std::uint32_t> rows_;
};

// The codes placed on the three axes besides a D axis: one of the 6 orders of the A, B and C
// groups times B0/B1 times C0..C7, 96 in all. `h` holds their tables (the D axis byte 0),
// `codes` their code indices (-1 on the D axis).
struct Pattern {
    std::uint32_t h;
    std::array<int, 4> codes;
};
const std::array<Pattern, 96>& patterns(int dAxis);
// The index of the pattern with these tables, or -1 when they are no pattern of `dAxis`.
int patternIndex(int dAxis, std::uint32_t h);

// The packed base tesseract of a pattern and a D number (0..127) on its D axis.
std::uint32_t packedOf(int dAxis, const Pattern& pattern, int dNumber);
// True for the packed form of a catalogue base tesseract (one code of every group).
bool isCatalogue(std::uint32_t packed);
// The code indices (w, x, y, z) of a catalogue base tesseract.
std::array<int, 4> codesOf(std::uint32_t packed);

// What the complete base tesseracts decide about the rest: the kernel W, and for every axis
// that carries a D code one base tesseract with its D code there (`rep`). A new base
// tesseract with its D code on such an axis adds its XOR with `rep` to W; on any other axis
// it adds nothing to W and is always accepted.
struct KernelState {
    Basis w;
    unsigned opened = 0;  // bit a: axis a carries a D code
    std::array<std::uint32_t, 4> rep{};

    static KernelState of(const std::uint32_t* packed, int count);
    // The state with one more base tesseract (which must be accepted).
    KernelState with(std::uint32_t packed) const;
    int missing() const { return fullKernel - w.dimension(); }
};

// The catalogue base tesseracts (packed) in the span of a complete tesseract's 16 base
// tesseracts: each of them, exchanged for one of the 16, gives another complete tesseract.
std::vector<std::uint32_t> catalogueMembers(const KernelState& complete);

// A set of the 128 7-bit tables.
struct TableSet {
    std::array<std::uint64_t, 2> bits{};
    bool has(std::uint32_t h) const { return (bits[h >> 6] >> (h & 63)) & 1u; }
    bool empty() const { return (bits[0] | bits[1]) == 0; }
    int size() const;
};
// For the kernel members `wMembers` and an axis a: the tables y for which the vector with y
// on axis a and `others` (axis a byte 0) elsewhere keeps the kernel all good, i.e. every
// sum with a member has a byte of weight 4.
TableSet acceptedTables(const std::vector<std::uint32_t>& wMembers, int axis, std::uint32_t others);
// The same for `offset` XOR each of the 96 patterns of D axis `axis`, in one pass over the
// members (grouped by the order of the groups on the other axes).
std::array<TableSet, 96> acceptedTablesByPattern(const std::vector<std::uint32_t>& wMembers, int axis,
                                                 std::uint32_t offset);

}  // namespace tesseract::hspace
