/*
 * Works on packed base tesseracts, which hold one byte per axis. `packedOf` puts 0x80 | D number
 * in the D axis byte, and the other bytes hold code tables. `Basis` keeps a reduced echelon form
 * of XOR-closed vectors. `KernelState` stores the first vector seen on each D axis as that axis's
 * `rep` and adds every later one on the same axis to its basis as XOR with `rep`. The 96 patterns
 * per D axis place A0, a B code and a C code on the other three axes. From these,
 * `catalogueMembers` lists the pattern-shaped vectors reachable from a state, and the two
 * accepted-table functions filter the D tables that members allow.
 */
#include "tesseract/core/hspace.h"

#include <bit>

#include "tesseract/core/codetree.h"
#include "tesseract/core/uniformity.h"

namespace tesseract::hspace {

// The lowest set bit of packed & tMask decides: its byte index is the D axis, and -1 means no such
// bit.
int dAxis(std::uint32_t packed) {
    const std::uint32_t t = packed & tMask;
    return t ? std::countr_zero(t) / 8 : -1;
}

// Every leading bit occurs in only one row, and rows are kept in decreasing order, so one pass
// clears each row's lead from v. A zero result means v lies in the span.
std::uint32_t Basis::reduce(std::uint32_t v) const {
    for (const std::uint32_t r : rows_)
        if (v & std::bit_floor(r)) v ^= r;
    return v;
}

bool Basis::add(std::uint32_t v) {
    v = reduce(v);
    if (v == 0) return false;
    // v is already reduced, so it is zero at every existing lead. XORing v into the rows that hold
    // its lead therefore keeps each lead in one row only.
    const std::uint32_t lead = std::bit_floor(v);
    for (std::uint32_t& r : rows_)
        if (r & lead) r ^= v;
    auto at = rows_.begin();
    while (at != rows_.end() && *at > v) ++at;
    rows_.insert(at, v);
    return true;
}

std::vector<std::uint32_t> Basis::members() const {
    // The span of r rows has 2^r members, and out[0] stays 0.
    std::vector<std::uint32_t> out(std::size_t{1} << rows_.size());
    std::uint32_t v = 0;
    for (std::size_t i = 1; i < out.size(); ++i) {
        // Gray-code walk: step i flips row countr_zero(i), so each subset XOR appears exactly
        // once. For example, steps 1, 2 and 3 give r0, r0 ^ r1 and r1.
        v ^= rows_[static_cast<std::size_t>(std::countr_zero(i))];
        out[i] = v;
    }
    return out;
}

namespace {

constexpr std::uint32_t tableOf(int codeIndex) { return codeCoordinate(codeValue(codeIndex)) & 0x7Fu; }

std::array<std::array<Pattern, 96>, 4> makePatterns() {
    std::array<std::array<Pattern, 96>, 4> all{};
    // 6 orders of A0, B and C over the three non-D axes, times 2 B codes, times 8 C codes, make 96
    // patterns per D axis.
    static constexpr int orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (int d = 0; d < 4; ++d) {
        int others[3];
        for (int a = 0, n = 0; a < 4; ++a)
            if (a != d) others[n++] = a;
        std::size_t next = 0;
        for (const auto& order : orders)
            for (int b = 1; b <= 2; ++b)
                for (int c = 3; c <= 10; ++c) {
                    // The D axis keeps code -1, and its byte of h stays zero; `packedOf` relies on
                    // this to OR in the D byte.
                    Pattern p{0, {-1, -1, -1, -1}};
                    const int groupCode[3] = {0, b, c};  // A0, the B code, the C code
                    for (int g = 0; g < 3; ++g) {
                        const int axis = others[order[g]];
                        p.codes[static_cast<std::size_t>(axis)] = groupCode[g];
                        p.h |= tableOf(groupCode[g]) << (8 * axis);
                    }
                    all[static_cast<std::size_t>(d)][next++] = p;
                }
    }
    return all;
}

const std::array<std::array<Pattern, 96>, 4>& allPatterns() {
    // Built once, on the first call.
    static const auto all = makePatterns();
    return all;
}

// The code index of a non-D byte, or -1.
int abcCode(std::uint32_t byte) {
    // Returns the first index whose table matches; it is used only for bytes without the 0x80
    // mark.
    for (int i = 0; i < firstDCode; ++i)
        if (tableOf(i) == byte) return i;
    return -1;
}

}  // namespace

const std::array<Pattern, 96>& patterns(int d) { return allPatterns()[static_cast<std::size_t>(d)]; }

int patternIndex(int d, std::uint32_t h) {
    const auto& ps = patterns(d);
    for (std::size_t i = 0; i < ps.size(); ++i)
        if (ps[i].h == h) return static_cast<int>(i);
    return -1;
}

std::uint32_t packedOf(int d, const Pattern& pattern, int dNumber) {
    // A `dNumber` above 127 would spill into the neighbouring byte.
    return pattern.h | ((0x80u | static_cast<std::uint32_t>(dNumber)) << (8 * d));
}

std::array<int, 4> codesOf(std::uint32_t packed) {
    std::array<int, 4> codes{};
    for (int a = 0; a < 4; ++a) {
        const std::uint32_t b = byteOf(packed, a);
        // A marked byte gives `firstDCode` plus its low 7 bits; an unmarked byte is looked up
        // among the A, B and C tables.
        codes[static_cast<std::size_t>(a)] = (b & 0x80u) ? firstDCode + static_cast<int>(b & 0x7Fu) : abcCode(b);
    }
    return codes;
}

bool isCatalogue(std::uint32_t packed) {
    const int d = dAxis(packed);
    // packed & tMask must be exactly the single mark on byte d, and the three other h bytes must
    // equal a pattern of d.
    if (d < 0 || (packed & tMask) != (0x80u << (8 * d))) return false;
    return patternIndex(d, packed & hMask & ~byteMask(d)) >= 0;
}

KernelState KernelState::of(const std::uint32_t* packed, int count) {
    KernelState s;
    // Applied in order, so the first vector with a D mark on an axis becomes that axis's `rep`.
    for (int i = 0; i < count; ++i) s = s.with(packed[i]);
    return s;
}

KernelState KernelState::with(std::uint32_t packed) const {
    KernelState s = *this;
    const int d = dAxis(packed);
    // A vector without a D mark leaves the state unchanged.
    if (d < 0) return s;
    if (s.opened & (1u << d)) {
        // If the difference is already in the span, `add` returns false and nothing changes.
        s.w.add(packed ^ s.rep[static_cast<std::size_t>(d)]);  // the D marks cancel
    } else {
        s.opened |= 1u << d;
        // The first vector on an axis is stored, not added to the basis.
        s.rep[static_cast<std::size_t>(d)] = packed;
    }
    return s;
}

std::vector<std::uint32_t> catalogueMembers(const KernelState& complete) {
    std::vector<std::uint32_t> out;
    const auto& kernel = complete.w.rows();
    for (int a = 0; a < 4; ++a) {
        if (!(complete.opened & (1u << a))) continue;
        // The members with their D code on axis a are rep ^ k, k in the kernel; k's bytes on
        // the other axes must make a pattern. Rows: those bytes of k above, k below, in
        // echelon form on the upper half; `onAxis` spans the kernel members that are 0 there.
        const std::uint32_t others = hMask & ~byteMask(a);
        const std::uint32_t rep = complete.rep[static_cast<std::size_t>(a)];
        std::vector<std::uint64_t> rows, pivots;
        std::vector<std::uint32_t> onAxis{0};
        const auto reduce = [&](std::uint64_t v) {
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (v & pivots[i]) v ^= rows[i];
            return v;
        };
        for (const std::uint32_t k : kernel) {
            // The upper half holds k's h bits on the other axes and the lower half holds all of k,
            // so reduction tracks which kernel combination produced the upper bits.
            const std::uint64_t v = reduce((std::uint64_t{k & others} << 32) | k);
            // A surviving upper half is a new pivot row. An empty upper half leaves a kernel
            // member that is zero on the other axes' h bits, and that member extends `onAxis`.
            if (v >> 32) {
                rows.push_back(v);
                pivots.push_back(std::bit_floor(v));
            } else {
                // n is fixed before the loop, so the doubling pairs the new member only with the
                // old members, and `onAxis` stays the span.
                for (std::size_t i = 0, n = onAxis.size(); i < n; ++i)
                    onAxis.push_back(onAxis[i] ^ static_cast<std::uint32_t>(v));
            }
        }
        for (const Pattern& p : patterns(a)) {
            // Looks for a kernel member k whose other-axis bytes equal p.h ^ rep's. If the upper
            // half does not reduce to zero, no such k exists and the pattern is skipped.
            const std::uint64_t v = reduce(std::uint64_t{p.h ^ (rep & others)} << 32);
            if (v >> 32) continue;
            const std::uint32_t q = rep ^ static_cast<std::uint32_t>(v);
            // Every other solution differs from q by an `onAxis` member, so all of them are
            // listed.
            for (const std::uint32_t z : onAxis) out.push_back(q ^ z);
        }
    }
    return out;
}

int TableSet::size() const { return std::popcount(bits[0]) + std::popcount(bits[1]); }

namespace {

// For every table h, the tables y with h ^ y of weight 4.
std::array<TableSet, 128> makeWeightFourShifts() {
    // Bit y of t[h] is set when h ^ y has weight four.
    std::array<TableSet, 128> t{};
    for (std::uint32_t h = 0; h < 128; ++h)
        for (std::uint32_t y = 0; y < 128; ++y)
            if (weightFour(h ^ y)) t[h].bits[y >> 6] |= std::uint64_t{1} << (y & 63);
    return t;
}

}  // namespace

TableSet acceptedTables(const std::vector<std::uint32_t>& wMembers, int axis, std::uint32_t others) {
    static const auto shifts = makeWeightFourShifts();
    // Starts with all 128 tables accepted.
    TableSet accepted{{~std::uint64_t{0}, ~std::uint64_t{0}}};
    const std::uint32_t rest = hMask & ~byteMask(axis);
    for (const std::uint32_t w : wMembers) {
        // A member whose other-axis bytes XOR `others` are good imposes nothing. Any other member
        // keeps only the tables y that give weight four when XORed with its own table on `axis`.
        if (good((others ^ w) & rest)) continue;
        const TableSet& s = shifts[byteOf(w, axis) & 0x7Fu];
        accepted.bits[0] &= s.bits[0];
        accepted.bits[1] &= s.bits[1];
        // Once no table is left, the result cannot change, so the loop stops.
        if (accepted.empty()) break;
    }
    return accepted;
}

namespace {

// For a table v on an axis: which codes of each group there leave v XOR code unbalanced.
struct Unbalanced {
    // a[h] is true when h XOR A0's table does not have weight four.
    std::array<bool, 128> a{};
    std::array<std::uint8_t, 128> b{};  // bit i: B_i
    std::array<std::uint8_t, 128> c{};  // bit i: C_i
    std::array<TableSet, 128> y{};      // the tables y with y XOR h unbalanced
};

Unbalanced makeUnbalanced() {
    Unbalanced u;
    for (std::uint32_t h = 0; h < 128; ++h) {
        // Codes 0, 1..2 and 3..10 are A0, B_0..B_1 and C_0..C_7, as `makePatterns` uses them.
        u.a[h] = !weightFour(h ^ tableOf(0));
        for (int i = 0; i < 2; ++i)
            if (!weightFour(h ^ tableOf(1 + i))) u.b[h] = static_cast<std::uint8_t>(u.b[h] | (1 << i));
        for (int i = 0; i < 8; ++i)
            if (!weightFour(h ^ tableOf(3 + i))) u.c[h] = static_cast<std::uint8_t>(u.c[h] | (1 << i));
        for (std::uint32_t y = 0; y < 128; ++y)
            if (!weightFour(h ^ y)) u.y[h].bits[y >> 6] |= std::uint64_t{1} << (y & 63);
    }
    return u;
}

}  // namespace

std::array<TableSet, 96> acceptedTablesByPattern(const std::vector<std::uint32_t>& wMembers, int d,
                                                 std::uint32_t offset) {
    static const Unbalanced unbalanced = makeUnbalanced();
    static constexpr int orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    int others[3];
    for (int a = 0, n = 0; a < 4; ++a)
        if (a != d) others[n++] = a;
    // reach[order][h]: the B/C choices (B index * 8 + C index) left unbalanced on all three
    // axes by a member with table h on axis d.
    std::array<std::array<std::uint16_t, 128>, 6> reach{};
    for (const std::uint32_t w : wMembers) {
        // v's other three bytes are tested against each order's groups, and w's own table on d
        // selects the `reach` entry.
        const std::uint32_t v = offset ^ w;
        const std::uint32_t hd = byteOf(w, d) & 0x7Fu;
        // An order counts only if its A0 axis is unbalanced. Each unbalanced B_i then ORs in the C
        // mask shifted by 8 * i; for example, bs = 2 and cs = 5 set bits 8 and 10, meaning B_1
        // with C_0 and B_1 with C_2.
        for (int o = 0; o < 6; ++o) {
            const std::uint32_t ha = byteOf(v, others[orders[o][0]]) & 0x7Fu;
            if (!unbalanced.a[ha]) continue;
            const unsigned bs = unbalanced.b[byteOf(v, others[orders[o][1]]) & 0x7Fu];
            const unsigned cs = unbalanced.c[byteOf(v, others[orders[o][2]]) & 0x7Fu];
            reach[static_cast<std::size_t>(o)][hd] |=
                static_cast<std::uint16_t>(((bs & 1u) ? cs : 0u) | ((bs & 2u) ? cs << 8 : 0u));
        }
    }
    std::array<TableSet, 96> accepted{};
    for (int o = 0; o < 6; ++o) {
        std::array<TableSet, 16> rejected{};
        // For every reached B/C choice, the tables y that leave y ^ h unbalanced are rejected for
        // that pattern.
        for (std::uint32_t h = 0; h < 128; ++h)
            for (unsigned m = reach[static_cast<std::size_t>(o)][h]; m; m &= m - 1) {
                TableSet& r = rejected[static_cast<std::size_t>(std::countr_zero(m))];
                r.bits[0] |= unbalanced.y[h].bits[0];
                r.bits[1] |= unbalanced.y[h].bits[1];
            }
        // Index o * 16 + bc follows `makePatterns`' layout (order, then B, then C), so the result
        // lines up with `patterns(d)`.
        for (std::size_t bc = 0; bc < 16; ++bc)
            accepted[static_cast<std::size_t>(o) * 16 + bc].bits = {~rejected[bc].bits[0], ~rejected[bc].bits[1]};
    }
    return accepted;
}

}  // namespace tesseract::hspace
