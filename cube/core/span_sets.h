#pragma once
// Sets and spans of 12-bit base cube vectors for the completion search.
#include <array>
#include <cstdint>
#include <cstddef>
#include <vector>

namespace cube {

// A set of 12-bit vectors as a 4096-bit mask.
struct VectorSet {
  std::array<uint64_t, 64> words{};
  bool contains(unsigned v) const { return (words[v >> 6] >> (v & 63)) & 1; }
  void insert(unsigned v) { words[v >> 6] |= uint64_t{1} << (v & 63); }
};

// set ∪ (set ^ v)
VectorSet withTranslate(const VectorSet& set, unsigned v);

// Span of vectors in reduced echelon form (entry h has pivot bit h), which is
// unique for the span.
struct Basis {
  std::array<uint16_t, 12> byPivot{};
  // v must not lie in the span.
  void insert(unsigned v);
};

// A set of (rows left, span) states: rows as a 9-bit mask, the span by its
// reduced basis (at most nine entries for nine rows).
class StateSet {
 public:
  StateSet();
  bool contains(unsigned rows, const Basis& basis) const;
  void insert(unsigned rows, const Basis& basis);

 private:
  struct Key {
    uint64_t low, high;
    bool operator==(const Key&) const = default;
  };
  static Key keyOf(unsigned rows, const Basis& basis);
  std::size_t slotOf(const Key& key) const;
  std::vector<Key> slots_;
  std::size_t size_ = 0;
};

}  // namespace cube
