#pragma once
// What the offer check keeps between clicks: complete tesseracts found on the way (each
// certifies every catalogue base tesseract in its span, as long as that span still holds the
// complete base tesseracts), the prepared exact search of the current complete base
// tesseracts, and the figures of the last check.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "tesseract/core/hspace.h"

namespace tesseract {

namespace completion {
class CompletionSearch;
}

// A complete tesseract: its 16 base tesseracts (packed), their span and the catalogue base
// tesseracts in it.
struct Witness {
    std::vector<std::uint32_t> members;
    hspace::Basis span;
    std::vector<std::uint32_t> leaves;
    long lastUsed = 0;  // the check that last certified a code with it
};

struct Certificates {
    // Off, the offers are the generator's alone (builds can then run out of offers).
    bool enabled = true;
    std::vector<Witness> witnesses;
    // For k complete base tesseracts, a witness that held them when they were last offered
    // on: a step back finds it again.
    std::vector<Witness> anchors;
    // The exact search prepared for `searchBase` (packed complete base tesseracts).
    std::shared_ptr<completion::CompletionSearch> search;
    std::vector<std::uint32_t> searchBase;
    std::mt19937 rng{20240607u};
    long checks = 0;

    // Work limit of the exact search in one offer check, in fiber tests (about 100 ns each).
    long budget = 100'000;
    // Codes of the last check that the generator offered but that neither a completion nor a
    // proof of none settled within the budget: they are not offered.
    int undecided = 0;
    long undecidedTotal = 0;
};

}  // namespace tesseract
