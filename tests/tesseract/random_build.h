#pragma once
// Random choices among the generator's offers, for builds in tests.
#include <random>
#include <vector>

#include "tesseract/core/state.h"

namespace tesseract::testing {

// A code number chosen uniformly among the offered codes, or 0 when none is offered.
inline int randomOffered(const TesseractState& s, std::mt19937& rng) {
    std::vector<int> offered;
    for (int i = 0; i < codeCount; ++i)
        if (s.onoff[static_cast<std::size_t>(i)]) offered.push_back(i + 1);
    if (offered.empty()) return 0;
    return offered[std::uniform_int_distribution<std::size_t>(0, offered.size() - 1)(rng)];
}

} // namespace tesseract::testing
