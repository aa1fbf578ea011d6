#include "tesseract/core/completion_search.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace tesseract::completion {

using hspace::Basis;
using hspace::byteMask;
using hspace::FiberBits;
using hspace::hMask;

struct CompletionSearch::Node {
    Basis span;                   // the kernel and the chosen candidates
    std::vector<FiberBits> xors;  // the functions of every XOR of the chosen, 0 first
    std::vector<int> path;
    Openers open;
};

// Kernel class (with the axis in the D mark bits for candidates that need an opener) to
// candidate index; open addressing, 0 is no key.
class CompletionSearch::ClassIndex {
public:
    int& at(std::uint32_t key) {
        if (2 * (used_ + 1) > keys_.size()) grow();
        std::size_t i = slot(key);
        if (keys_[i] == 0) {
            keys_[i] = key;
            values_[i] = -1;
            ++used_;
        }
        return values_[i];
    }
    int find(std::uint32_t key) const {
        if (keys_.empty()) return -1;
        const std::size_t i = slot(key);
        return keys_[i] == key ? values_[i] : -1;
    }

private:
    std::size_t slot(std::uint32_t key) const {
        const std::size_t mask = keys_.size() - 1;
        std::size_t i = (key * 0x9E3779B1u) & mask;
        while (keys_[i] != 0 && keys_[i] != key) i = (i + 1) & mask;
        return i;
    }
    void grow() {
        std::vector<std::uint32_t> keys(std::max<std::size_t>(1024, 2 * keys_.size()), 0);
        std::vector<int> values(keys.size(), -1);
        std::swap(keys, keys_);
        std::swap(values, values_);
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] != 0) {
                const std::size_t s = slot(keys[i]);
                keys_[s] = keys[i];
                values_[s] = values[i];
            }
    }
    std::vector<std::uint32_t> keys_;
    std::vector<int> values_;
    std::size_t used_ = 0;
};

namespace {

constexpr std::array<std::uint64_t, 2> allOpeners{~std::uint64_t{0}, ~std::uint64_t{0}};

bool meet(const std::array<std::uint64_t, 2>& a, const std::array<std::uint64_t, 2>& b) {
    return ((a[0] & b[0]) | (a[1] & b[1])) != 0;
}

}  // namespace

CompletionSearch::CompletionSearch(const hspace::KernelState& state, int maxCandidates)
    : state_(state), index_(std::make_unique<ClassIndex>()) {
    need_ = state.missing();
    prepare(maxCandidates);
}

CompletionSearch::~CompletionSearch() = default;

int CompletionSearch::openerClass(int axis, std::uint32_t patternH) const {
    const std::uint32_t r = projection_[static_cast<std::size_t>(axis)].reduce(patternH);
    const auto& hs = openerH_[static_cast<std::size_t>(axis)];
    const auto at = std::find(hs.begin(), hs.end(), r);
    return at == hs.end() ? -1 : static_cast<int>(at - hs.begin());
}

void CompletionSearch::prepare(int maxCandidates) {
    const Basis& w = state_.w;
    if (need_ <= 0) {
        prepared_ = true;
        return;
    }
    kernelMembers_ = w.members();
    // The class of (y on axis a, `others` elsewhere) is reduce(others) ^ reduce(y on a).
    std::array<std::array<std::uint32_t, 128>, 4> tableClass{};
    for (int a = 0; a < 4; ++a)
        for (std::uint32_t y = 0; y < 128; ++y) tableClass[static_cast<std::size_t>(a)][y] = w.reduce(y << (8 * a));
    // Adds the classes of the accepted tables; false once there are too many.
    const auto addAll = [&](std::uint32_t others, int a, const hspace::TableSet& accepted, bool referenced,
                            const std::array<std::uint64_t, 2>& openers) {
        const std::uint32_t r = w.reduce(others);
        for (std::uint32_t y = 0; y < 128; ++y) {
            if (!accepted.has(y)) continue;
            const std::uint32_t x = r ^ tableClass[static_cast<std::size_t>(a)][y];
            if (!referenced && index_->find(x) >= 0) continue;  // the same class needs no opener
            int& at = index_->at(referenced ? x : x | (0x80u << (8 * a)));
            if (at < 0) {
                at = static_cast<int>(candidates_.size());
                candidates_.push_back({x, a, referenced, {0, 0}});
            }
            auto& o = candidates_[static_cast<std::size_t>(at)].openers;
            o = {o[0] | openers[0], o[1] | openers[1]};
        }
        return static_cast<int>(candidates_.size()) <= maxCandidates;
    };
    // Axes with a reference: the reference's other tables XOR a pattern, any accepted D table.
    for (int a = 0; a < 4; ++a) {
        if (!(state_.opened & (1u << a))) continue;
        const std::uint32_t ref = state_.rep[static_cast<std::size_t>(a)] & hMask & ~byteMask(a);
        const auto accepted = hspace::acceptedTablesByPattern(kernelMembers_, a, ref);
        for (std::size_t i = 0; i < accepted.size(); ++i)
            if (!addAll(ref ^ hspace::patterns(a)[i].h, a, accepted[i], true, {0, 0})) return;
    }
    // Axes without: an opener's tables XOR a pattern. Pairs equal up to the kernel give the
    // same classes: each such group is added once, with the opener classes of its pairs.
    for (int d = 0; d < 4; ++d) {
        if (state_.opened & (1u << d)) continue;
        Basis& proj = projection_[static_cast<std::size_t>(d)];
        for (const std::uint32_t r : w.rows()) proj.add(r & hMask & ~byteMask(d));
        auto& openerH = openerH_[static_cast<std::size_t>(d)];
        auto& openerPattern = openerPattern_[static_cast<std::size_t>(d)];
        const auto& ps = hspace::patterns(d);
        for (std::size_t i = 0; i < ps.size(); ++i)
            if (openerClass(d, ps[i].h) < 0) {
                openerH.push_back(proj.reduce(ps[i].h));
                openerPattern.push_back(static_cast<int>(i));
            }
        struct Group {
            std::uint32_t key, others;
            std::size_t opener, pattern;
        };
        std::vector<Group> groups;
        for (std::size_t o = 0; o < openerH.size(); ++o)
            for (std::size_t i = 0; i < ps.size(); ++i)
                groups.push_back({proj.reduce(openerH[o] ^ ps[i].h), openerH[o] ^ ps[i].h, o, i});
        std::sort(groups.begin(), groups.end(),
                  [](const Group& a, const Group& b) { return a.key != b.key ? a.key < b.key : a.opener < b.opener; });
        std::vector<std::array<hspace::TableSet, 96>> accepted(openerH.size());
        std::vector<char> ready(openerH.size(), 0);
        for (std::size_t g = 0; g < groups.size();) {
            std::size_t end = g;
            std::array<std::uint64_t, 2> openers{0, 0};
            for (; end < groups.size() && groups[end].key == groups[g].key; ++end)
                openers[groups[end].opener >> 6] |= std::uint64_t{1} << (groups[end].opener & 63);
            const Group& first = groups[g];
            if (!ready[first.opener]) {
                accepted[first.opener] = hspace::acceptedTablesByPattern(kernelMembers_, d, openerH[first.opener]);
                ready[first.opener] = 1;
            }
            if (!addAll(first.others, d, accepted[first.opener][first.pattern], false, openers)) return;
            g = end;
        }
    }
    fibers_ = std::make_unique<hspace::Fibers>(w);
    bits_.reserve(candidates_.size());
    for (const Candidate& c : candidates_) bits_.push_back(fibers_->bitsOf(c.x));
    words_ = static_cast<int>((candidates_.size() + 63) / 64);
    rows_.assign(candidates_.size(), {});
    prepared_ = true;
}

bool CompletionSearch::openersMeet(const Openers& open, int u) const {
    const Candidate& c = candidates_[static_cast<std::size_t>(u)];
    return c.referenced || meet(open[static_cast<std::size_t>(c.axis)], c.openers);
}

// The candidates that join v (ignoring the chosen ones).
const CompletionSearch::Bits& CompletionSearch::row(int v, Budget& budget) {
    Bits& r = rows_[static_cast<std::size_t>(v)];
    if (!r.empty()) return r;
    r.assign(static_cast<std::size_t>(words_), 0);
    const Candidate& cv = candidates_[static_cast<std::size_t>(v)];
    for (std::size_t u = 0; u < candidates_.size(); ++u) {
        const Candidate& cu = candidates_[u];
        if (!cu.referenced && !cv.referenced && cu.axis == cv.axis && !meet(cu.openers, cv.openers)) continue;
        --budget.tests;
        if (fibers_->balanced(bits_[u], bits_[static_cast<std::size_t>(v)])) r[u >> 6] |= std::uint64_t{1} << (u & 63);
    }
    return r;
}

// Of candidates that differ by a member of the node's span, one completes like the other:
// keeps the first of each class, a referenced one before those needing an opener.
void CompletionSearch::keepOnePerClass(const Node& node, Bits& next) const {
    std::vector<std::pair<std::uint32_t, int>> classes;
    for (std::size_t k = 0; k < next.size(); ++k)
        for (std::uint64_t m = next[k]; m; m &= m - 1) {
            const int u = static_cast<int>(k * 64) + std::countr_zero(m);
            const Candidate& c = candidates_[static_cast<std::size_t>(u)];
            // Opener candidates keep their axis in the key: they only stand in for each other.
            const std::uint32_t mark = c.referenced ? 0u : 0x80u << (8 * c.axis);
            classes.emplace_back(node.span.reduce(c.x) | mark, u);
        }
    std::sort(classes.begin(), classes.end());
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const std::uint32_t key = classes[i].first;
        const bool duplicate = i > 0 && classes[i - 1].first == key;
        bool covered = duplicate && (key & hspace::tMask) == 0;
        if (!covered && (key & hspace::tMask))  // an opener candidate with a referenced stand-in
            covered = std::binary_search(classes.begin(), classes.end(), std::make_pair(key & hMask, -1),
                                         [](const auto& a, const auto& b) { return a.first < b.first; });
        if (covered) {
            const int u = classes[i].second;
            next[static_cast<std::size_t>(u >> 6)] &= ~(std::uint64_t{1} << (u & 63));
        }
    }
}

// Chooses v after the chosen ones: keeps, of `after`, the candidates that join v and every
// XOR of v with the chosen, one per class, and searches on with them.
bool CompletionSearch::choose(Node& node, int v, const Bits& after, int need, Budget& budget) {
    if (!openersMeet(node.open, v)) return false;
    const Candidate& cv = candidates_[static_cast<std::size_t>(v)];
    const Openers saved = node.open;
    if (!cv.referenced) {
        auto& o = node.open[static_cast<std::size_t>(cv.axis)];
        o = {o[0] & cv.openers[0], o[1] & cv.openers[1]};
    }
    node.path.push_back(v);
    if (need == 1) return true;
    const Bits& r = row(v, budget);
    Bits next(static_cast<std::size_t>(words_));
    for (std::size_t k = 0; k < next.size(); ++k) next[k] = after[k] & r[k];
    const std::size_t xorCount = node.xors.size();
    std::vector<FiberBits> withV(xorCount);
    for (std::size_t t = 0; t < xorCount; ++t)
        for (std::size_t i = 0; i < 64; ++i)
            withV[t].w[i] = node.xors[t].w[i] ^ bits_[static_cast<std::size_t>(v)].w[i];
    for (std::size_t k = 0; k < next.size(); ++k)
        for (std::uint64_t m = next[k]; m; m &= m - 1) {
            const int u = static_cast<int>(k * 64) + std::countr_zero(m);
            bool joins = openersMeet(node.open, u);
            for (std::size_t t = 1; t < xorCount && joins; ++t) {
                --budget.tests;
                joins = fibers_->balanced(bits_[static_cast<std::size_t>(u)], withV[t]);
            }
            if (!joins) next[k] &= ~(std::uint64_t{1} << (u & 63));
        }
    const Basis savedSpan = node.span;
    node.span.add(cv.x);
    // Sorting the classes costs about a test per candidate, the XORs with v a test each.
    for (const std::uint64_t m : next) budget.tests -= std::popcount(m);
    budget.tests -= static_cast<long>(xorCount);
    keepOnePerClass(node, next);
    node.xors.insert(node.xors.end(), withV.begin(), withV.end());
    const bool found = search(node, std::move(next), need - 1, budget);
    node.xors.resize(xorCount);
    node.span = savedSpan;
    if (found) return true;
    node.path.pop_back();
    node.open = saved;
    return false;
}

// Set enumeration: every set of `need` candidates of `allowed` in index order, each found once.
bool CompletionSearch::search(Node& node, Bits allowed, int need, Budget& budget) {
    if (need == 0) return true;
    int left = 0;
    for (const std::uint64_t a : allowed) left += std::popcount(a);
    if (left < need) return false;
    for (std::size_t word = 0; word < allowed.size(); ++word)
        while (allowed[word]) {
            if (budget.spent()) return false;
            const int v = static_cast<int>(word * 64) + std::countr_zero(allowed[word]);
            allowed[word] &= allowed[word] - 1;
            if (choose(node, v, allowed, need, budget)) return true;
        }
    return false;
}

// A completion containing a member of `first`: its first such member in index order, then
// any candidate but earlier members of `first`.
bool CompletionSearch::firstFrom(const std::vector<int>& first, Node& node, Budget& budget) {
    Bits after(static_cast<std::size_t>(words_), ~std::uint64_t{0});
    const int n = candidateCount();
    if (n % 64) after.back() = (std::uint64_t{1} << (n % 64)) - 1;
    for (const int f : first) {
        after[static_cast<std::size_t>(f >> 6)] &= ~(std::uint64_t{1} << (f & 63));
        if (choose(node, f, after, need_, budget)) return true;
        if (budget.spent()) return false;
    }
    return false;
}

Verdict CompletionSearch::through(const std::vector<std::uint32_t>& family, Budget& budget,
                                  std::vector<std::uint32_t>* witness) {
    // Split the family: kernel vectors on referenced axes, openers on the others.
    std::vector<int> first;
    std::array<std::array<std::uint64_t, 2>, 4> openings{};
    for (const std::uint32_t p : family) {
        const int d = hspace::dAxis(p);
        if (d < 0) continue;
        if (state_.opened & (1u << d)) {
            if (!prepared_ || need_ == 0) continue;
            const int at = index_->find(state_.w.reduce(p ^ state_.rep[static_cast<std::size_t>(d)]));
            if (at >= 0) first.push_back(at);
        } else {
            const int o = need_ == 0 || !prepared_ ? 0 : openerClass(d, p & hMask & ~byteMask(d));
            if (o >= 0)
                openings[static_cast<std::size_t>(d)][static_cast<std::size_t>(o >> 6)] |= std::uint64_t{1} << (o & 63);
        }
    }
    // The family member on axis d whose opener class `open` admits.
    const auto openerFrom = [&](int d, const std::array<std::uint64_t, 2>& open) -> std::uint32_t {
        for (const std::uint32_t p : family) {
            if (hspace::dAxis(p) != d) continue;
            const int c = need_ == 0 ? 0 : openerClass(d, p & hMask & ~byteMask(d));
            if (c >= 0 && ((open[static_cast<std::size_t>(c >> 6)] >> (c & 63)) & 1u)) return p;
        }
        return 0;
    };
    if (need_ == 0) {  // the kernel is full: only openers are left to add
        for (int d = 0; d < 4; ++d)
            if (openings[static_cast<std::size_t>(d)][0] | openings[static_cast<std::size_t>(d)][1]) {
                if (witness) *witness = buildWitness({}, {}, d, openerFrom(d, allOpeners));
                return Verdict::completes;
            }
        return Verdict::stuck;
    }
    if (!prepared_) return Verdict::undecided;
    const Openers none{allOpeners, allOpeners, allOpeners, allOpeners};
    std::sort(first.begin(), first.end());
    first.erase(std::unique(first.begin(), first.end()), first.end());
    if (!first.empty()) {
        Node node{state_.w, {FiberBits{}}, {}, none};
        if (firstFrom(first, node, budget)) {
            if (witness) *witness = buildWitness(node.path, node.open, -1, 0);
            return Verdict::completes;
        }
    }
    for (int d = 0; d < 4 && !budget.spent(); ++d) {
        const auto& o = openings[static_cast<std::size_t>(d)];
        if (!(o[0] | o[1])) continue;
        Node node{state_.w, {FiberBits{}}, {}, none};
        node.open[static_cast<std::size_t>(d)] = o;
        Bits all(static_cast<std::size_t>(words_), ~std::uint64_t{0});
        if (candidateCount() % 64) all.back() = (std::uint64_t{1} << (candidateCount() % 64)) - 1;
        if (search(node, all, need_, budget)) {
            if (witness)
                *witness = buildWitness(node.path, node.open, d, openerFrom(d, node.open[static_cast<std::size_t>(d)]));
            return Verdict::completes;
        }
    }
    return budget.spent() ? Verdict::undecided : Verdict::stuck;
}

// The base tesseracts of a completion: an opener on every axis without a reference (from
// the family on `familyAxis`), then one base tesseract per chosen candidate.
std::vector<std::uint32_t> CompletionSearch::buildWitness(const std::vector<int>& path, const Openers& open,
                                                          int familyAxis, std::uint32_t familyOpener) const {
    std::vector<std::uint32_t> added;
    std::array<std::uint32_t, 4> base = state_.rep;
    for (int d = 0; d < 4; ++d) {
        if (state_.opened & (1u << d)) continue;
        std::uint32_t opener = hspace::packedOf(d, hspace::patterns(d)[0], 0);
        const auto& classes = openerPattern_[static_cast<std::size_t>(d)];
        const auto& o = open[static_cast<std::size_t>(d)];
        const int c = o[0] ? std::countr_zero(o[0]) : 64 + std::countr_zero(o[1]);
        if (d == familyAxis)
            opener = familyOpener;
        else if (c < static_cast<int>(classes.size()))
            opener = hspace::packedOf(
                d, hspace::patterns(d)[static_cast<std::size_t>(classes[static_cast<std::size_t>(c)])], 0);
        base[static_cast<std::size_t>(d)] = opener;
        added.push_back(opener);
    }
    for (const int v : path) {
        const Candidate& c = candidates_[static_cast<std::size_t>(v)];
        for (const std::uint32_t w : kernelMembers_) {
            const std::uint32_t q = c.x ^ w ^ base[static_cast<std::size_t>(c.axis)];
            if (hspace::isCatalogue(q)) {
                added.push_back(q);
                break;
            }
        }
    }
    return added;
}

}  // namespace tesseract::completion
