#pragma once
// Random builds for tests: choices drawn uniformly among the offered codes.
#include <memory>
#include <random>
#include <vector>

#include "tesseract/core/building.h"
#include "tesseract/core/state.h"

namespace tesseract::testing {

// Sanitizer builds run fewer of the expensive random cases.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

// A code number chosen uniformly among the offered codes, or 0 when none is offered.
inline int randomOffered(const TesseractState& s, std::mt19937& rng) {
    std::vector<int> offered;
    for (int i = 0; i < codeCount; ++i)
        if (s.onoff[static_cast<std::size_t>(i)]) offered.push_back(i + 1);
    if (offered.empty()) return 0;
    return offered[std::uniform_int_distribution<std::size_t>(0, offered.size() - 1)(rng)];
}

// Builds a complete tesseract from random offered codes. With the offers certified a build
// never runs out of them (the certified offer tests check that); with the generator's
// offers alone one can, and then it starts again, a bounded number of times, so that a
// fault ends in an incomplete tesseract rather than an endless loop.
inline void buildRandomTesseract(TesseractState& s, std::mt19937& rng) {
    for (int restarts = 0; !s.completed && restarts < 100;) {
        const int code = randomOffered(s, rng);
        if (code != 0) {
            chooseCode(s, code);
        } else {
            restartBuild(s);
            ++restarts;
        }
    }
}

// A complete random tesseract in a fresh state.
inline std::unique_ptr<TesseractState> randomTesseract(unsigned seed) {
    auto s = std::make_unique<TesseractState>();
    std::mt19937 rng(seed);
    buildRandomTesseract(*s, rng);
    return s;
}

}  // namespace tesseract::testing
