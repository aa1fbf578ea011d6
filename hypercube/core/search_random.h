#pragma once

#include <cstdint>

namespace hypercube {

// The random numbers of one search (SplitMix64): each search owns one, so a
// search on a worker thread shares no generator with anything else, and the
// same seed gives the same proposals.
class SearchRandom {
 public:
  explicit SearchRandom(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }

  // A draw reduced with a remainder: 0 to range - 1.
  int below(int range) { return static_cast<int>(next() % static_cast<std::uint64_t>(range)); }

 private:
  std::uint64_t state_;
};

}  // namespace hypercube
