#include "tesseract/core/certified_offers.h"

#include <algorithm>

#include "tesseract/core/completion_search.h"
#include "tesseract/core/greedy_completion.h"
#include "tesseract/core/uniformity.h"

namespace tesseract {

using completion::Budget;
using completion::CompletionSearch;
using completion::Verdict;

namespace {

// Complete tesseracts kept beyond those that certified a code of the current check.
constexpr std::size_t keptWitnesses = 48;
// Random members of a code's family given a quick randomised completion each (about 0.1 ms),
// and the failed ones allowed per check beyond every code's first (a stuck code fails all).
constexpr int quickFamilyTries = 8;
constexpr int quickFailures = 64;
// Below this kernel dimension the exact search has too many candidates to settle a code in
// time; from it on, it is prepared with up to `maxCandidates`.
constexpr int exactFrom = 6;
constexpr int maxCandidates = 6000;
// The exact search's first turn per code, in fiber tests.
constexpr long firstTurn = 6000;

// Calls add(indices) for every base tesseract (code indices w, x, y, z, one code of every
// group) whose first codes are `fixed`.
template <typename Add>
void forEachTesseract(std::array<int, 4>& codes, int level, int usedGroups, Add& add) {
    if (level == 4) {
        add(codes);
        return;
    }
    for (int g = 0; g < 4; ++g) {
        if (usedGroups & (1 << g)) continue;
        const codeSource& group = codeSources[static_cast<std::size_t>(g)];
        for (int k = 0; k < group.count; ++k) {
            codes[static_cast<std::size_t>(level)] = group.first + k;
            forEachTesseract(codes, level + 1, usedGroups | (1 << g), add);
        }
    }
}

std::vector<std::uint32_t> family(const LeafVerdicts& verdicts, const std::vector<int>& prefix, int code) {
    std::array<int, 4> codes{};
    int used = 0;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        codes[i] = prefix[i];
        used |= 1 << codeGroup(prefix[i]);
    }
    std::vector<std::uint32_t> out;
    if (used & (1 << codeGroup(code))) return out;
    codes[prefix.size()] = code;
    auto add = [&](const std::array<int, 4>& full) {
        if (verdicts.passes(full)) out.push_back(packPath(full));
    };
    forEachTesseract(codes, static_cast<int>(prefix.size()) + 1, used | (1 << codeGroup(code)), add);
    return out;
}

// The code index of a byte of a packed base tesseract, or -1 when no code has it.
const std::array<int, 256>& codeOfByte() {
    static const auto table = [] {
        std::array<int, 256> t;
        t.fill(-1);
        for (int i = 0; i < codeCount; ++i) t[codeCoordinate(codeValue(i))] = i;
        return t;
    }();
    return table;
}

std::array<int, 4> codesOf(std::uint32_t packed) {
    std::array<int, 4> codes{};
    for (int a = 0; a < 4; ++a) codes[static_cast<std::size_t>(a)] = codeOfByte()[hspace::byteOf(packed, a)];
    return codes;
}

// The chosen codes of the current base tesseract, as a witness's leaves are matched to them.
// On an axis that carries no D code among the complete base tesseracts ("free"), one D code
// stands for every other: XORing a table into the D code of every base tesseract with its D
// code on that axis keeps every set uniform and leaves the complete ones as they are.
struct Prefix {
    std::array<std::uint32_t, 4> bytes{};
    int pick = 0;
    unsigned freeD = 0;

    // The code on axis `pick` of a leaf that continues the chosen codes, or -1.
    int next(std::uint32_t q) const {
        for (int a = 0; a < pick; ++a) {
            const std::uint32_t b = hspace::byteOf(q, a), want = bytes[static_cast<std::size_t>(a)];
            if (b != want && !((freeD >> a) & 1u && (b & want & 0x80u))) return -1;
        }
        return codeOfByte()[hspace::byteOf(q, pick)];
    }
};

// A verified complete tesseract with its span and leaves; false when `members` is none.
bool makeWitness(std::vector<std::uint32_t> members, Witness& w) {
    if (!isCompleteTesseract(members)) return false;
    w.span = hspace::Basis();
    for (const std::uint32_t p : members) w.span.add(p);
    w.leaves = hspace::catalogueMembers(hspace::KernelState::of(members.data(), order));
    w.members = std::move(members);
    return true;
}

// A witness that holds `last` (the newest complete base tesseract) but for the table of its
// D code, on an axis that was free before `last`, is moved onto it (see Prefix).
void repair(Witness& w, std::uint32_t last, unsigned freeBefore) {
    const int d = hspace::dAxis(last);
    if (d < 0 || !((freeBefore >> d) & 1u)) return;
    const std::uint32_t rest = ~hspace::byteMask(d);
    const auto q = std::find_if(w.leaves.begin(), w.leaves.end(), [&](std::uint32_t leaf) {
        return hspace::dAxis(leaf) == d && (leaf & rest) == (last & rest);
    });
    if (q == w.leaves.end()) return;
    const std::uint32_t shift = (*q ^ last) & hspace::byteMask(d);
    std::vector<std::uint32_t> moved = w.members;
    for (std::uint32_t& m : moved)
        if (hspace::dAxis(m) == d) m ^= shift;
    Witness repaired;
    if (makeWitness(std::move(moved), repaired)) {
        repaired.lastUsed = w.lastUsed;
        w = std::move(repaired);
    }
}

}  // namespace

std::vector<std::uint32_t> familyOf(const std::vector<std::uint32_t>& complete, const std::vector<int>& prefix,
                                    int code) {
    LeafVerdicts verdicts;
    verdicts.prepare(complete.data(), static_cast<int>(complete.size()));
    return family(verdicts, prefix, code);
}

bool isCompleteTesseract(const std::vector<std::uint32_t>& packed) {
    if (packed.size() != order) return false;
    if (!std::all_of(packed.begin(), packed.end(), hspace::isCatalogue)) return false;
    const auto state = hspace::KernelState::of(packed.data(), order);
    if (state.opened != 15u || state.w.dimension() != hspace::fullKernel) return false;
    const auto members = state.w.members();
    return std::all_of(members.begin() + 1, members.end(), hspace::good);
}

namespace {

// One offer check: the complete base tesseracts and the chosen codes of the current one,
// and what is settled of the generator's offers.
class OfferCheck {
public:
    explicit OfferCheck(TesseractState& s);
    void run();

private:
    bool isCertified(int code) const { return certified_[static_cast<std::size_t>(code)] != 0; }
    void certify(int code);
    void dropStale();
    void settleWith(Witness& w);
    void keep(std::vector<std::uint32_t> members);
    void quickCompletions();
    void exactSearch();
    void finish();

    TesseractState& s_;
    Certificates& c_;
    std::vector<std::uint32_t> base_;
    std::vector<int> chosen_;
    hspace::KernelState state_;
    Prefix prefix_;
    LeafVerdicts verdicts_;
    // On a free axis the D codes stand for each other: one of them is settled for all.
    bool dBlock_ = false;
    std::array<char, codeCount> certified_{};
    std::array<char, codeCount> stuck_{};
    std::vector<int> open_;  // offered by the generator, not certified by a kept witness
    std::array<std::vector<std::uint32_t>, codeCount> families_;
};

OfferCheck::OfferCheck(TesseractState& s) : s_(s), c_(s.certificates) {
    const int complete = s.baseCubeNumber;
    for (int i = 0; i < complete; ++i)
        base_.push_back(packPath({s.rawCode[i][0], s.rawCode[i][1], s.rawCode[i][2], s.rawCode[i][3]}));
    chosen_.assign(&s.rawCode[complete][0], &s.rawCode[complete][0] + s.pick);
    state_ = hspace::KernelState::of(base_.data(), complete);
    prefix_.pick = s.pick;
    prefix_.freeD = ~state_.opened & 15u;
    for (int a = 0; a < s.pick; ++a)
        prefix_.bytes[static_cast<std::size_t>(a)] = codeCoordinate(codeValue(chosen_[static_cast<std::size_t>(a)]));
    verdicts_.prepare(base_.data(), complete);
    dBlock_ = (prefix_.freeD >> s.pick) & 1u;
}

void OfferCheck::certify(int code) {
    if (dBlock_ && code >= firstDCode)
        std::fill(certified_.begin() + firstDCode, certified_.end(), 1);
    else
        certified_[static_cast<std::size_t>(code)] = 1;
}

// Witnesses that no longer hold the complete base tesseracts, or continue none of the chosen
// codes, are of no use; the one kept for these complete base tesseracts comes back (after a
// step back it may be the only one left).
void OfferCheck::dropStale() {
    auto& ws = c_.witnesses;
    const std::size_t complete = base_.size();
    if (complete < c_.anchors.size() && !c_.anchors[complete].members.empty()) ws.push_back(c_.anchors[complete]);
    if (complete > 0) {
        const unsigned freeBefore = ~hspace::KernelState::of(base_.data(), static_cast<int>(complete) - 1).opened & 15u;
        for (Witness& w : ws)
            if (!w.span.contains(base_.back())) repair(w, base_.back(), freeBefore);
    }
    std::erase_if(ws, [&](const Witness& w) {
        return !std::all_of(base_.begin(), base_.end(), [&](std::uint32_t p) { return w.span.contains(p); }) ||
               std::none_of(w.leaves.begin(), w.leaves.end(), [&](std::uint32_t q) { return prefix_.next(q) >= 0; });
    });
    std::sort(ws.begin(), ws.end(), [](const Witness& a, const Witness& b) { return a.members < b.members; });
    ws.erase(
        std::unique(ws.begin(), ws.end(), [](const Witness& a, const Witness& b) { return a.members == b.members; }),
        ws.end());
}

// Certifies the codes with which the witness's leaves continue the chosen ones.
void OfferCheck::settleWith(Witness& w) {
    for (const std::uint32_t q : w.leaves) {
        const int code = prefix_.next(q);
        if (code < 0 || !s_.onoff[static_cast<std::size_t>(code)] || isCertified(code)) continue;
        if (!verdicts_.passes(codesOf(q))) continue;
        certify(code);
        w.lastUsed = c_.checks;
    }
}

void OfferCheck::keep(std::vector<std::uint32_t> members) {
    Witness w;
    if (!makeWitness(std::move(members), w)) return;
    c_.witnesses.push_back(std::move(w));
    settleWith(c_.witnesses.back());
}

// Quick randomised completions through random members of each open code's family: a first
// try for every code, further ones while the failures stay within bounds.
void OfferCheck::quickCompletions() {
    // The code standing for all D codes on a free axis has more at stake.
    const auto tries = [&](int code) {
        return dBlock_ && code >= firstDCode ? 4 * quickFamilyTries : quickFamilyTries;
    };
    int failures = 0;
    for (int t = 0; t < 4 * quickFamilyTries; ++t)
        for (const int code : open_) {
            const auto& f = families_[static_cast<std::size_t>(code)];
            if (f.empty() || isCertified(code) || t >= tries(code)) continue;
            if (t > 0 && failures >= quickFailures) return;
            const std::uint32_t p = f[std::uniform_int_distribution<std::size_t>(0, f.size() - 1)(c_.rng)];
            std::vector<std::uint32_t> added;
            if (!completion::greedyCompletion(state_.with(p), c_.rng, 1, added)) {
                ++failures;
                continue;
            }
            std::vector<std::uint32_t> members = base_;
            members.push_back(p);
            members.insert(members.end(), added.begin(), added.end());
            keep(std::move(members));
        }
}

// The exact search: every open code a short turn first (most settle at once, either way),
// then the rest share what is left of the budget.
void OfferCheck::exactSearch() {
    if (state_.w.dimension() < exactFrom) return;
    long left = c_.budget;
    std::vector<int> unsettled;
    for (int round = 0; round < 2; ++round) {
        std::vector<int> todo = round == 0 ? open_ : unsettled;
        unsettled.clear();
        for (std::size_t i = 0; i < todo.size(); ++i) {
            const int code = todo[i];
            if (isCertified(code) || families_[static_cast<std::size_t>(code)].empty()) continue;
            if (!c_.search || c_.searchBase != base_) {
                c_.search = std::make_shared<CompletionSearch>(state_, maxCandidates);
                c_.searchBase = base_;
            }
            const long share = round == 0 ? std::min(left, firstTurn) : left / static_cast<long>(todo.size() - i);
            Budget budget{share};
            std::vector<std::uint32_t> added;
            const Verdict v = c_.search->through(families_[static_cast<std::size_t>(code)], budget, &added);
            left -= share - std::max(budget.tests, 0L);
            if (v == Verdict::completes) {
                std::vector<std::uint32_t> members = base_;
                members.insert(members.end(), added.begin(), added.end());
                keep(std::move(members));
            }
            if (v == Verdict::stuck)
                stuck_[static_cast<std::size_t>(code)] = 1;
            else if (!isCertified(code))
                unsettled.push_back(code);
        }
    }
}

// Withdraws what is not certified, keeps a witness for these complete base tesseracts and
// forgets the witnesses of least use.
void OfferCheck::finish() {
    for (int code = 0; code < codeCount; ++code)
        if (!isCertified(code)) s_.onoff[static_cast<std::size_t>(code)] = 0;
    c_.undecided = static_cast<int>(std::count_if(open_.begin(), open_.end(), [&](int code) {
        return !isCertified(code) && !stuck_[static_cast<std::size_t>(code)];
    }));
    c_.undecidedTotal += c_.undecided;

    auto& ws = c_.witnesses;
    std::stable_sort(ws.begin(), ws.end(), [](const Witness& a, const Witness& b) { return a.lastUsed > b.lastUsed; });
    if (s_.pick == 0 && !ws.empty() && ws.front().lastUsed == c_.checks) {
        c_.anchors.resize(base_.size() + 1);
        c_.anchors[base_.size()] = ws.front();
    }
    // Those that certified a code now stay: the next check needs the one behind the choice.
    std::size_t keepCount = std::min(ws.size(), keptWitnesses);
    while (keepCount < ws.size() && ws[keepCount].lastUsed == c_.checks) ++keepCount;
    ws.resize(keepCount);
}

void OfferCheck::run() {
    dropStale();
    for (Witness& w : c_.witnesses) settleWith(w);
    for (int code = 0; code < codeCount; ++code) {
        if (!s_.onoff[static_cast<std::size_t>(code)] || isCertified(code)) continue;
        if (dBlock_ && code >= firstDCode && !open_.empty() && open_.back() >= firstDCode) continue;
        open_.push_back(code);
        families_[static_cast<std::size_t>(code)] = family(verdicts_, chosen_, code);
    }
    quickCompletions();
    exactSearch();
    finish();
}

}  // namespace

void certifyOffers(TesseractState& s) {
    Certificates& c = s.certificates;
    c.undecided = 0;
    if (!c.enabled || s.completed || s.baseCubeNumber >= order) return;
    ++c.checks;
    OfferCheck(s).run();
}

}  // namespace tesseract
