#pragma once
// A quick randomised try at completing a state: kernel vectors on axes with a D code (a
// random pattern with a random accepted D table) until the kernel is full, an axis without
// one opened when those run out, then openers on the axes still without. Every step keeps
// the kernel all good, so a success is a completion; a failure proves nothing. While the
// kernel is small almost every try succeeds.
#include <cstdint>
#include <random>
#include <vector>

#include "tesseract/core/hspace.h"

namespace tesseract::completion {

// On success `added` holds the base tesseracts (packed) that complete the state.
bool greedyCompletion(const hspace::KernelState& state, std::mt19937& rng, int tries,
                      std::vector<std::uint32_t>& added);

}  // namespace tesseract::completion
