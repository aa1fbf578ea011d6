#pragma once
// The low positions (4 axes x 3 bits, 4096 points) sorted by the values the kernel members
// give them. The kernel is all good exactly when these values spread evenly: each of the
// 2^m values is taken by 2^j points, j = 12 - m (a "fiber"). A vector x can join the kernel
// exactly when its function, x's tables summed over the four axes, is balanced on every
// fiber; a set of vectors can join together when every non-zero XOR of them can. So each
// vector becomes a 4096-bit string, and joining is a popcount per fiber.
#include <array>
#include <cstdint>
#include <vector>

#include "tesseract/core/hspace.h"

namespace tesseract::hspace {

struct FiberBits {
    std::array<std::uint64_t, 64> w;
};

class Fibers {
public:
    explicit Fibers(const Basis& kernel);
    int fiberBits() const { return j_; }  // j: each fiber has 2^j points
    // The function of an h-space vector at the sorted points.
    FiberBits bitsOf(std::uint32_t x) const;
    // a ^ b is balanced on every fiber (j >= 1).
    bool balanced(const FiberBits& a, const FiberBits& b) const;

private:
    int j_;
    std::array<std::array<FiberBits, 128>, 4> tables_;  // per axis and table
};

}  // namespace tesseract::hspace
