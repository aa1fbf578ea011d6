#pragma once
// What the offer check keeps between clicks: complete tesseracts found on the way (each
// certifies every code it holds, as long as it still contains the complete base
// tesseracts), the prepared exact search of the current complete base tesseracts, and the
// figures of the last check.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "tesseract/core/hspace.h"

namespace tesseract {

namespace completion {
class CompletionSearch;
}

struct Certificates {
    // Off, the offers are the generator's alone (builds can then run out of offers).
    bool enabled = true;
    // Complete sets of 16 base tesseracts (packed) and their spans.
    std::vector<std::vector<std::uint32_t>> witnesses;
    std::vector<hspace::Basis> spans;
    // The exact search prepared for `searchBase` (packed complete base tesseracts).
    std::shared_ptr<completion::CompletionSearch> search;
    std::vector<std::uint32_t> searchBase;
    std::mt19937 rng{20240607u};

    // Work limit of one offer check, in fiber tests (about 20 ns each).
    long budget = 2'000'000;
    // Codes of the last check that the generator offered but that neither a completion nor a
    // proof of none settled within the budget: they are not offered.
    int undecided = 0;
    long undecidedTotal = 0;
};

} // namespace tesseract
