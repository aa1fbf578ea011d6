#include "cube/core/span_sets.h"

#include <bit>

namespace cube {

VectorSet withTranslate(const VectorSet& set, unsigned v) {
  // Bit i goes to bit i ^ v: whole words move by the high six bits of v, bits
  // inside a word by swapping blocks for each of the low six bits.
  static constexpr uint64_t kLow[6] = {0x5555555555555555u, 0x3333333333333333u, 0x0F0F0F0F0F0F0F0Fu,
                                       0x00FF00FF00FF00FFu, 0x0000FFFF0000FFFFu, 0x00000000FFFFFFFFu};
  VectorSet moved;
  const unsigned high = v >> 6;
  for (unsigned w = 0; w < 64; ++w) moved.words[w] = set.words[w ^ high];
  for (unsigned k = 0; k < 6; ++k) {
    if (!((v >> k) & 1)) continue;
    const unsigned shift = 1u << k;
    for (uint64_t& x : moved.words) x = ((x & kLow[k]) << shift) | ((x >> shift) & kLow[k]);
  }
  for (unsigned w = 0; w < 64; ++w) moved.words[w] |= set.words[w];
  return moved;
}

void Basis::insert(unsigned v) {
  for (int h = 11; h >= 0; --h)
    if (((v >> h) & 1) && byPivot[h]) v ^= byPivot[h];
  const int pivot = std::bit_width(v) - 1;
  for (auto& b : byPivot)
    if ((b >> pivot) & 1) b = static_cast<uint16_t>(b ^ v);
  byPivot[pivot] = static_cast<uint16_t>(v);
}

namespace {
constexpr uint64_t kEmpty = ~uint64_t{0};  // no real key has all low bits set
}

StateSet::StateSet() : slots_(1 << 12, Key{kEmpty, 0}) {}

StateSet::Key StateSet::keyOf(unsigned rows, const Basis& basis) {
  // 9 row bits, then the non-zero basis entries (their number follows from
  // the rows), four in the low word and five in the high word.
  Key key{rows, 0};
  int stored = 0;
  for (const uint16_t b : basis.byPivot) {
    if (!b) continue;
    if (stored < 4)
      key.low |= uint64_t{b} << (9 + 12 * stored);
    else
      key.high |= uint64_t{b} << (12 * (stored - 4));
    ++stored;
  }
  return key;
}

std::size_t StateSet::slotOf(const Key& key) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot =
      static_cast<std::size_t>(((key.low * 0x9E3779B97F4A7C15u) ^ (key.high * 0xC2B2AE3D27D4EB4Fu)) >> 20) &
      mask;
  while (!(slots_[slot] == key) && slots_[slot].low != kEmpty) slot = (slot + 1) & mask;
  return slot;
}

bool StateSet::contains(unsigned rows, const Basis& basis) const {
  return slots_[slotOf(keyOf(rows, basis))].low != kEmpty;
}

void StateSet::insert(unsigned rows, const Basis& basis) {
  const Key key = keyOf(rows, basis);
  Key& slot = slots_[slotOf(key)];
  if (slot.low != kEmpty) return;
  slot = key;
  if (2 * ++size_ <= slots_.size()) return;
  std::vector<Key> old(slots_.size() * 2, Key{kEmpty, 0});
  old.swap(slots_);
  for (const Key& k : old)
    if (k.low != kEmpty) slots_[slotOf(k)] = k;
}

}  // namespace cube
