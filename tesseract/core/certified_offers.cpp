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

constexpr std::size_t keptWitnesses = 12;
// Above this kernel dimension the exact search is cheap and answers first; below it a quick
// randomised completion usually settles a code at once.
constexpr int exactFirstFrom = 9;
constexpr int quickFamilyTries = 3;
constexpr int maxCandidates = 30000;
// The exact search's first turn per code, in fiber tests.
constexpr long firstTurn = 100000;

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

bool covers(const hspace::Basis& span, const std::vector<std::uint32_t>& members) {
    return std::any_of(members.begin(), members.end(), [&](std::uint32_t p) { return span.contains(p); });
}

// Keeps a verified complete tesseract; false (and nothing kept) when it is not one.
bool keep(Certificates& c, std::vector<std::uint32_t> witness) {
    if (!isCompleteTesseract(witness)) return false;
    hspace::Basis span;
    for (const std::uint32_t p : witness) span.add(p);
    if (c.witnesses.size() == keptWitnesses) {
        c.witnesses.erase(c.witnesses.begin());
        c.spans.erase(c.spans.begin());
    }
    c.witnesses.push_back(std::move(witness));
    c.spans.push_back(std::move(span));
    return true;
}

} // namespace

std::vector<std::uint32_t> familyOf(const std::vector<std::uint32_t>& complete, const std::vector<int>& prefix, int code) {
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

void certifyOffers(TesseractState& s) {
    Certificates& c = s.certificates;
    c.undecided = 0;
    if (!c.enabled || s.completed || s.baseCubeNumber >= order) return;
    const int complete = s.baseCubeNumber;
    std::vector<std::uint32_t> base;
    for (int i = 0; i < complete; ++i)
        base.push_back(packPath({s.rawCode[i][0], s.rawCode[i][1], s.rawCode[i][2], s.rawCode[i][3]}));
    const std::vector<int> prefix(&s.rawCode[complete][0], &s.rawCode[complete][0] + s.pick);

    // Certificates that no longer hold the complete base tesseracts are of no use.
    for (std::size_t i = c.witnesses.size(); i-- > 0;)
        if (!std::all_of(base.begin(), base.end(), [&](std::uint32_t p) { return c.spans[i].contains(p); })) {
            c.witnesses.erase(c.witnesses.begin() + static_cast<std::ptrdiff_t>(i));
            c.spans.erase(c.spans.begin() + static_cast<std::ptrdiff_t>(i));
        }

    LeafVerdicts verdicts;
    verdicts.prepare(base.data(), complete);
    std::array<std::vector<std::uint32_t>, codeCount> families;
    std::array<char, codeCount> certified{};
    std::vector<int> open; // offered by the generator, not yet certified
    for (int code = 0; code < codeCount; ++code) {
        if (!s.onoff[static_cast<std::size_t>(code)]) continue;
        auto& f = families[static_cast<std::size_t>(code)];
        f = family(verdicts, prefix, code);
        if (f.empty()) continue;
        if (std::any_of(c.spans.begin(), c.spans.end(), [&](const hspace::Basis& span) { return covers(span, f); }))
            certified[static_cast<std::size_t>(code)] = 1;
        else
            open.push_back(code);
    }
    // A new certificate may settle other open codes too.
    const auto settleWith = [&](const hspace::Basis& span) {
        for (const int code : open)
            if (!certified[static_cast<std::size_t>(code)] && covers(span, families[static_cast<std::size_t>(code)]))
                certified[static_cast<std::size_t>(code)] = 1;
    };

    const auto state = hspace::KernelState::of(base.data(), complete);
    if (state.w.dimension() < exactFirstFrom) {
        for (const int code : open) {
            if (certified[static_cast<std::size_t>(code)]) continue;
            const auto& f = families[static_cast<std::size_t>(code)];
            for (int t = 0; t < quickFamilyTries; ++t) {
                const std::uint32_t p = f[std::uniform_int_distribution<std::size_t>(0, f.size() - 1)(c.rng)];
                std::vector<std::uint32_t> witness = base;
                witness.push_back(p);
                std::vector<std::uint32_t> added;
                if (!completion::greedyCompletion(state.with(p), c.rng, 2, added)) continue;
                witness.insert(witness.end(), added.begin(), added.end());
                if (keep(c, std::move(witness))) {
                    settleWith(c.spans.back());
                    break;
                }
            }
        }
    }
    // The exact search: every open code a short turn first (most settle at once, either way),
    // then the rest share what is left of the budget.
    long left = c.budget;
    std::vector<int> unsettled;
    for (int round = 0; round < 2; ++round) {
        std::vector<int> todo = round == 0 ? open : unsettled;
        unsettled.clear();
        for (std::size_t i = 0; i < todo.size(); ++i) {
            const int code = todo[i];
            if (certified[static_cast<std::size_t>(code)]) continue;
            if (!c.search || c.searchBase != base) {
                c.search = std::make_shared<CompletionSearch>(state, maxCandidates);
                c.searchBase = base;
            }
            const long share = round == 0 ? std::min(left, firstTurn) : left / static_cast<long>(todo.size() - i);
            Budget budget{share};
            std::vector<std::uint32_t> added;
            const Verdict v = c.search->through(families[static_cast<std::size_t>(code)], budget, &added);
            left -= share - std::max(budget.tests, 0L);
            std::vector<std::uint32_t> witness = base;
            witness.insert(witness.end(), added.begin(), added.end());
            if (v == Verdict::completes && keep(c, std::move(witness))) settleWith(c.spans.back());
            else if (v != Verdict::stuck) unsettled.push_back(code);
        }
    }
    for (int code = 0; code < codeCount; ++code)
        if (!certified[static_cast<std::size_t>(code)]) s.onoff[static_cast<std::size_t>(code)] = 0;
    c.undecided = static_cast<int>(std::count_if(unsettled.begin(), unsettled.end(),
                                                 [&](int code) { return !certified[static_cast<std::size_t>(code)]; }));
    c.undecidedTotal += c.undecided;
}

} // namespace tesseract
