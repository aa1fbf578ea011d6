#include "tesseract/core/greedy_completion.h"

#include <algorithm>
#include <array>

namespace tesseract::completion {

using namespace hspace;

namespace {

// A kernel vector on axis `a`: a base tesseract there, accepted with the kernel.
bool addOnAxis(KernelState& s, int a, std::mt19937& rng, const std::vector<std::uint32_t>& members,
               std::vector<std::uint32_t>& added) {
    const std::uint32_t rep = s.rep[static_cast<std::size_t>(a)];
    const std::uint32_t ref = rep & hMask & ~byteMask(a);
    const auto accepted = acceptedTablesByPattern(members, a, ref);
    int total = 0;
    for (const TableSet& t : accepted) total += t.size();
    if (total == 0) return false;
    // A uniform pick among the accepted (pattern, D table) pairs.
    int pick = std::uniform_int_distribution<int>(0, total - 1)(rng);
    for (std::size_t i = 0; i < accepted.size(); ++i) {
        const int n = accepted[i].size();
        if (pick >= n) {
            pick -= n;
            continue;
        }
        std::uint32_t y = 0;
        for (;; ++y)
            if (accepted[i].has(y) && pick-- == 0) break;
        // The kernel vector (y on a, the rest elsewhere) is q ^ rep for this base tesseract q.
        const std::uint32_t q = ((ref ^ patterns(a)[i].h) | (y << (8 * a))) ^ rep;
        added.push_back(q);
        s = s.with(q);
        return true;
    }
    return false;
}

std::uint32_t randomOpener(int d, std::mt19937& rng) {
    const int i = std::uniform_int_distribution<int>(0, 95)(rng);
    return packedOf(d, patterns(d)[static_cast<std::size_t>(i)], std::uniform_int_distribution<int>(0, 127)(rng));
}

bool tryOnce(const KernelState& start, std::mt19937& rng, std::vector<std::uint32_t>& added) {
    KernelState s = start;
    added.clear();
    while (s.missing() > 0) {
        const auto members = s.w.members();
        std::array<int, 4> axes{0, 1, 2, 3};
        std::shuffle(axes.begin(), axes.end(), rng);
        bool grown = false;
        for (const int a : axes)
            if ((s.opened & (1u << a)) && addOnAxis(s, a, rng, members, added)) {
                grown = true;
                break;
            }
        if (grown) continue;
        // Open an axis without a D code; its kernel vectors come with the next steps.
        int d = -1;
        for (const int a : axes)
            if (!(s.opened & (1u << a))) d = a;
        if (d < 0) return false;
        const std::uint32_t p = randomOpener(d, rng);
        added.push_back(p);
        s = s.with(p);
    }
    for (int d = 0; d < 4; ++d)
        if (!(s.opened & (1u << d))) {
            const std::uint32_t p = randomOpener(d, rng);
            added.push_back(p);
            s = s.with(p);
        }
    return true;
}

}  // namespace

bool greedyCompletion(const KernelState& state, std::mt19937& rng, int tries, std::vector<std::uint32_t>& added) {
    for (int t = 0; t < tries; ++t)
        if (tryOnce(state, rng, added)) return true;
    return false;
}

}  // namespace tesseract::completion
