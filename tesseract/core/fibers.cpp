/*
 * Holds, for one kernel basis, the 4096 low-position points sorted by the value the kernel rows
 * give them, together with per-axis tables of 4096-bit strings. Each string gives one 7-bit
 * table's function at those sorted points. The constructor counting-sorts the points so that each
 * fiber is a contiguous run, fills the single-bit tables, and derives the other tables by XOR.
 * `bitsOf` XORs one table from each axis. `balanced` counts the ones of a ^ b within every run of
 * 2^j consecutive bits.
 */
#include "tesseract/core/fibers.h"

#include <bit>

namespace tesseract::hspace {

namespace {

// The value of a 7-bit table at low position p (0..7).
int tableAt(std::uint32_t h, int p) { return p == 0 ? 0 : static_cast<int>((h >> (7 - p)) & 1u); }

// Copies `lane` into every width-bit slot of a word; for example, repeat(3, 4) is
// 0x3333333333333333.
constexpr std::uint64_t repeat(std::uint64_t lane, int width) {
    std::uint64_t v = 0;
    for (int s = 0; s < 64; s += width) v |= lane << s;
    return v;
}

}  // namespace

Fibers::Fibers(const Basis& kernel) : j_(fullKernel - kernel.dimension()), tables_{} {
    const auto& rows = kernel.rows();
    const int m = kernel.dimension();
    // Point q holds the low position q >> (3 a) & 7 on axis a; sort the points by value.
    std::vector<std::uint32_t> value(4096);
    // Bit i of a point's value is the XOR, over the four axes, of kernel row i's table at the
    // point's position on that axis.
    for (int q = 0; q < 4096; ++q) {
        std::uint32_t v = 0;
        for (int i = 0; i < m; ++i) {
            int bit = 0;
            for (int a = 0; a < 4; ++a)
                bit ^= tableAt(byteOf(rows[static_cast<std::size_t>(i)], a), (q >> (3 * a)) & 7);
            v |= static_cast<std::uint32_t>(bit) << i;
        }
        value[static_cast<std::size_t>(q)] = v;
    }
    // Counting sort: start[v + 1] first counts the points with value v, and prefix sums then turn
    // start[v] into the first slot for value v.
    std::vector<int> start((std::size_t{1} << m) + 1, 0);
    for (const std::uint32_t v : value) ++start[v + 1];
    for (std::size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
    std::vector<int> order(4096);
    // order[i] is the point in sorted slot i. Points are placed stably, and start[v] advances as
    // each point of value v is placed.
    for (int q = 0; q < 4096; ++q) order[static_cast<std::size_t>(start[value[static_cast<std::size_t>(q)]]++)] = q;

    for (int a = 0; a < 4; ++a) {
        auto& t = tables_[static_cast<std::size_t>(a)];
        for (int b = 0; b < 7; ++b) {  // the single-bit tables
            // Bit i of f is table 1 << b evaluated at the sorted point order[i].
            FiberBits& f = t[std::size_t{1} << b];
            for (int i = 0; i < 4096; ++i)
                if (tableAt(1u << b, (order[static_cast<std::size_t>(i)] >> (3 * a)) & 7))
                    f.w[static_cast<std::size_t>(i >> 6)] |= std::uint64_t{1} << (i & 63);
        }
        for (std::uint32_t y = 1; y < 128; ++y) {
            // low is y's lowest set bit. For example, y = 6 has low = 2, so t[6] = t[4] ^ t[2],
            // and both are built before it because y ^ low < y. t[0] stays all zero.
            const std::uint32_t low = y & (0u - y);
            if (low == y) continue;
            for (std::size_t i = 0; i < 64; ++i) t[y].w[i] = t[y ^ low].w[i] ^ t[low].w[i];
        }
    }
}

FiberBits Fibers::bitsOf(std::uint32_t x) const {
    FiberBits f{};
    for (int a = 0; a < 4; ++a) {
        // Only the low 7 bits of each byte select a table; bit 7 is ignored.
        const FiberBits& t = tables_[static_cast<std::size_t>(a)][byteOf(x, a) & 0x7Fu];
        for (std::size_t i = 0; i < 64; ++i) f.w[i] ^= t.w[i];
    }
    return f;
}

bool Fibers::balanced(const FiberBits& a, const FiberBits& b) const {
    static constexpr std::uint64_t m1 = repeat(1, 2), m2 = repeat(3, 4), m4 = repeat(0xF, 8), m8 = repeat(0xFF, 16),
                                   m16 = repeat(0xFFFF, 32);
    const int j = j_;
    if (j >= 7) {  // a fiber spans several words
        // A fiber then fills whole words; for example, j = 8 means 4 words per fiber and 16
        // fibers.
        const int words = 1 << (j - 6);
        for (int i = 0; i < 64; i += words) {
            int ones = 0;
            for (int k = 0; k < words; ++k)
                ones += std::popcount(a.w[static_cast<std::size_t>(i + k)] ^ b.w[static_cast<std::size_t>(i + k)]);
            // Balanced means exactly half of the fiber's 2^j bits, that is 2^(j-1), are set.
            if (ones != (1 << (j - 1))) return false;
        }
        return true;
    }
    // Per word: the popcount of every 2^j-bit lane must be 2^(j-1).
    const std::uint64_t want = repeat(std::uint64_t{1} << (j - 1), 1 << j);
    for (std::size_t i = 0; i < 64; ++i) {
        std::uint64_t v = a.w[i] ^ b.w[i];
        // Each step adds neighbouring fields and doubles their width, stopping once the fields are
        // 2^j bits wide; each field then holds its lane's popcount.
        v = (v & m1) + ((v >> 1) & m1);
        if (j > 1) v = (v & m2) + ((v >> 2) & m2);
        if (j > 2) v = (v & m4) + ((v >> 4) & m4);
        if (j > 3) v = (v & m8) + ((v >> 8) & m8);
        if (j > 4) v = (v & m16) + ((v >> 16) & m16);
        if (j > 5) v = (v & 0xFFFFFFFFu) + (v >> 32);
        if (v != want) return false;
    }
    return true;
}

}  // namespace tesseract::hspace
