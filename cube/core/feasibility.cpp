#include "cube/core/feasibility.h"

#include <array>
#include <bit>
#include <cstddef>
#include <unordered_set>

#include "cube/core/setbuttons.h"

namespace cube {

int codeNibble(int code) {
  const int c = code >> 4;
  const int t = ((code >> 4) ^ (code & 15)) == 15 ? 1 : 0;
  return c | t << 3;
}

bool nibbleUnbalanced(int nibble) {
  // t = 0 and c not one of 3, 5, 6 (the codes A0, B0, B1).
  const int c = nibble & 7;
  return (nibble & 8) == 0 && c != 3 && c != 5 && c != 6;
}

uint16_t baseCubeVector(int rowCode, int columnCode, int pillarCode) {
  return static_cast<uint16_t>(codeNibble(rowCode) | codeNibble(columnCode) << 4 |
                               codeNibble(pillarCode) << 8);
}

namespace {

bool vectorUnbalanced(unsigned v) {
  return nibbleUnbalanced(static_cast<int>(v & 15)) &&
         nibbleUnbalanced(static_cast<int>((v >> 4) & 15)) &&
         nibbleUnbalanced(static_cast<int>(v >> 8));
}

// A set of 12-bit vectors.
struct VectorSet {
  std::array<uint64_t, 64> words{};
  bool contains(unsigned v) const { return (words[v >> 6] >> (v & 63)) & 1; }
  void insert(unsigned v) { words[v >> 6] |= uint64_t{1} << (v & 63); }
};

// Moves bit i of x to bit i ^ m (m < 64).
uint64_t xorPermuteBits(uint64_t x, unsigned m) {
  static constexpr uint64_t kLow[6] = {0x5555555555555555u, 0x3333333333333333u,
                                       0x0F0F0F0F0F0F0F0Fu, 0x00FF00FF00FF00FFu,
                                       0x0000FFFF0000FFFFu, 0x00000000FFFFFFFFu};
  for (unsigned k = 0; k < 6; ++k)
    if ((m >> k) & 1) {
      const unsigned shift = 1u << k;
      x = ((x & kLow[k]) << shift) | ((x >> shift) & kLow[k]);
    }
  return x;
}

// forbidden ∪ (forbidden ^ v)
VectorSet withTranslate(const VectorSet& forbidden, unsigned v) {
  VectorSet out;
  for (unsigned w = 0; w < 64; ++w)
    out.words[w] = forbidden.words[w] | xorPermuteBits(forbidden.words[w ^ (v >> 6)], v & 63);
  return out;
}

const VectorSet& unbalancedSet() {
  static const VectorSet set = [] {
    VectorSet s;
    for (unsigned v = 0; v < 4096; ++v)
      if (vectorUnbalanced(v)) s.insert(v);
    return s;
  }();
  return set;
}

// Span of the chosen vectors in reduced echelon form (entry h has pivot bit h),
// which is unique for the span and so serves as a memo key.
struct Basis {
  std::array<uint16_t, 12> byPivot{};
  void insert(unsigned v) {
    for (int h = 11; h >= 0; --h)
      if (((v >> h) & 1) && byPivot[h]) v ^= byPivot[h];
    const int pivot = std::bit_width(v) - 1;
    for (auto& b : byPivot)
      if ((b >> pivot) & 1) b = static_cast<uint16_t>(b ^ v);
    byPivot[pivot] = static_cast<uint16_t>(v);
  }
};

struct MemoKey {
  uint64_t low, high;
  bool operator==(const MemoKey&) const = default;
};
struct MemoKeyHash {
  std::size_t operator()(const MemoKey& k) const {
    return std::hash<uint64_t>{}(k.low * 0x9E3779B97F4A7C15u ^ k.high);
  }
};

MemoKey memoKey(unsigned remaining, const Basis& basis) {
  // 9 mask bits, then at most nine 12-bit basis entries (their number follows
  // from the mask), four in the low word and five in the high word.
  MemoKey key{remaining, 0};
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

// Symmetries of the problem: on an axis, the shear (c, t) -> (c ^ t u, t)
// moves every C code by u and fixes A and B codes; the bit reversal of c swaps
// B0 and B1, fixes A0, C0, C2, C5, C7 and pairs the other C codes. Both keep
// every balanced nibble balanced, so they map uniform sets to uniform sets.
// While no chosen row has a C code on an axis (and no open row has a fixed
// one there), a completion can be shifted so that the next C code on that axis
// is C0; while no chosen row has a B code or an asymmetric C code there (and
// no open row has a fixed one), the next B code can be taken to be B0. The
// search only tries those representatives; bit a of a flag word allows the
// shear on axis a, bit 3 + a the reversal.
constexpr unsigned kAllSymmetries = 0x3F;

bool reversalFixesC(int code) {
  const int c = code / 15 - 1;  // Cc
  return c == 0 || c == 2 || c == 5 || c == 7;
}

// Symmetries still usable after a row with these codes was chosen.
unsigned symmetriesAfter(unsigned flags, const std::array<int, 3>& codes) {
  for (int a = 0; a < 3; ++a) {
    const Family f = codeFamily(codes[a]);
    if (f == Family::C) flags &= ~(1u << a);
    if (f == Family::B || (f == Family::C && !reversalFixesC(codes[a]))) flags &= ~(8u << a);
  }
  return flags;
}

// Symmetries that keep the candidate set of a row with these fixed codes.
unsigned symmetriesKeeping(unsigned flags, const int (&fixed)[3]) {
  for (int a = 0; a < 3; ++a) {
    const Family f = codeFamily(fixed[a]);
    if (f == Family::C) flags &= ~(1u << a);
    if (f == Family::B || (f == Family::C && !reversalFixesC(fixed[a]))) flags &= ~(8u << a);
  }
  return flags;
}

// The symmetries under which a conformation is not the representative.
unsigned nonRepresentative(const std::array<int, 3>& codes) {
  unsigned bits = 0;
  for (int a = 0; a < 3; ++a) {
    if (codeFamily(codes[a]) == Family::C && codes[a] != 15) bits |= 1u << a;
    if (codes[a] == 102) bits |= 8u << a;
  }
  return bits;
}

// Backtracking over rows, most constrained row first, with forward checking
// (a row left without a usable completion fails at once), symmetry breaking
// and a memo of the (rows left, span) states known to fail. Every node answers
// the true question "can this be completed?", so the memo stays exact.
class CompletionSearch {
 public:
  // Returns false when some row can never satisfy the one-A-one-B-one-C rule.
  bool setRows(const int rows[][3], int n) {
    rowCount_ = n;
    for (int r = 0; r < n; ++r) {
      for (int a = 0; a < 3; ++a) fixed_[r][a] = rows[r][a];
      counts_[r] = 0;
      for (int i = 0; i < kConformationCount; ++i) {
        const auto c = conformationCodes(i);
        if ((rows[r][0] && rows[r][0] != c[0]) || (rows[r][1] && rows[r][1] != c[1]) ||
            (rows[r][2] && rows[r][2] != c[2]))
          continue;
        Candidate& cand = candidates_[r][counts_[r]++];
        cand.vector = baseCubeVector(c[0], c[1], c[2]);
        cand.conformation = static_cast<uint8_t>(i);
        cand.nonRepresentative = static_cast<uint8_t>(nonRepresentative(c));
      }
      if (counts_[r] == 0) return false;
    }
    return true;
  }
  // Symmetries that keep the candidate sets of all rows in `rowsMask`.
  unsigned symmetriesOf(unsigned rowsMask) const {
    unsigned flags = kAllSymmetries;
    for (int r = 0; r < rowCount_; ++r)
      if ((rowsMask >> r) & 1) flags = symmetriesKeeping(flags, fixed_[r]);
    return flags;
  }
  int candidateCount(int r) const { return counts_[r]; }
  // After a successful solve: the conformation chosen for each row.
  int chosen(int r) const { return chosen_[r]; }
  unsigned candidate(int r, int k) const { return candidates_[r][k].vector; }
  int candidateConformation(int r, int k) const { return candidates_[r][k].conformation; }
  bool representative(int r, int k, unsigned symmetries) const {
    return (candidates_[r][k].nonRepresentative & symmetries) == 0;
  }

  // Can the rows in `remaining` be completed next to the chosen span?
  bool solve(unsigned remaining, const VectorSet& forbidden, const Basis& basis,
             unsigned symmetries) {
    if (remaining == 0) return true;
    int best = -1, bestCount = kConformationCount + 1;
    for (int r = 0; r < rowCount_ && bestCount > 0; ++r) {
      if (!((remaining >> r) & 1)) continue;
      int usable = 0;
      for (int k = 0; k < counts_[r]; ++k)
        usable += representative(r, k, symmetries) && !forbidden.contains(candidates_[r][k].vector);
      if (usable < bestCount) best = r, bestCount = usable;
    }
    if (bestCount == 0) return false;
    const unsigned rest = remaining & ~(1u << best);
    for (int k = 0; k < counts_[best]; ++k) {
      const Candidate& cand = candidates_[best][k];
      if (!representative(best, k, symmetries) || forbidden.contains(cand.vector)) continue;
      Basis next = basis;
      next.insert(cand.vector);
      const MemoKey key = memoKey(rest, next);
      if (failed_.count(key)) continue;
      const unsigned nextSymmetries =
          symmetriesAfter(symmetries, conformationCodes(cand.conformation));
      chosen_[best] = cand.conformation;
      if (solve(rest, withTranslate(forbidden, cand.vector), next, nextSymmetries)) return true;
      failed_.insert(key);
    }
    return false;
  }

 private:
  struct Candidate {
    uint16_t vector;
    uint8_t conformation;
    uint8_t nonRepresentative;
  };
  int rowCount_ = 0;
  int fixed_[kBaseCubeCount][3] = {};
  Candidate candidates_[kBaseCubeCount][kConformationCount];
  int counts_[kBaseCubeCount] = {};
  int chosen_[kBaseCubeCount] = {};
  std::unordered_set<MemoKey, MemoKeyHash> failed_;
};

bool catalogueList(const int rows[][3], int n) {
  for (int r = 0; r < n; ++r)
    for (int a = 0; a < 3; ++a)
      if (rows[r][a] != 0 && codeToButton(rows[r][a]) < 0) return false;
  return true;
}

}  // namespace

bool vectorsUniform(const uint16_t* vectors, int n) {
  VectorSet forbidden = unbalancedSet();
  for (int r = 0; r < n; ++r) {
    if (forbidden.contains(vectors[r])) return false;
    forbidden = withTranslate(forbidden, vectors[r]);
  }
  return true;
}

bool findCompletion(const int rows[][3], int n, int completion[][3]) {
  if (n < 0 || n > kBaseCubeCount || !catalogueList(rows, n)) return false;
  CompletionSearch search;
  if (!search.setRows(rows, n)) return false;
  const unsigned all = (1u << n) - 1;
  if (!search.solve(all, unbalancedSet(), Basis{}, search.symmetriesOf(all))) return false;
  for (int r = 0; r < n; ++r) {
    const auto filled = conformationCodes(search.chosen(r));
    for (int a = 0; a < 3; ++a) completion[r][a] = filled[a];
  }
  return true;
}

bool canComplete(const int rows[][3], int n) {
  // More than nine rows can never be uniform over 512 cells.
  if (n < 0 || n > kBaseCubeCount) return false;
  if (!catalogueList(rows, n)) {
    int copy[kBaseCubeCount][3];
    for (int r = 0; r < n; ++r)
      for (int a = 0; a < 3; ++a) copy[r][a] = rows[r][a];
    return doesWork(copy, 0, n);
  }
  CompletionSearch search;
  if (!search.setRows(rows, n)) return false;
  const unsigned all = (1u << n) - 1;
  return search.solve(all, unbalancedSet(), Basis{}, search.symmetriesOf(all));
}

void completableFirstRowCodes(const int rows[][3], int n, int axis, bool result[kCodeCount]) {
  for (int b = 0; b < kCodeCount; ++b) result[b] = false;
  if (n < 1 || n > kBaseCubeCount) return;
  int open[kBaseCubeCount][3];
  for (int r = 0; r < n; ++r)
    for (int a = 0; a < 3; ++a) open[r][a] = rows[r][a];
  open[0][axis] = 0;
  if (!catalogueList(open, n)) {
    for (int b = 0; b < kCodeCount; ++b) {
      open[0][axis] = nocodes[b];
      result[b] = doesWork(open, 0, n);
    }
    return;
  }
  // The first row is always chosen first, so every memo entry of the search
  // describes the same remaining rows whatever code the first row took.
  CompletionSearch search;
  if (!search.setRows(open, n)) return;
  const unsigned rest = ((1u << n) - 1) & ~1u;
  const unsigned restSymmetries = search.symmetriesOf(rest);
  for (int k = 0; k < search.candidateCount(0); ++k) {
    const auto codes0 = conformationCodes(search.candidateConformation(0, k));
    const int button = codeToButton(codes0[axis]);
    if (result[button]) continue;
    // Symmetries at the root must also keep the code under test.
    int first[3] = {open[0][0], open[0][1], open[0][2]};
    first[axis] = codes0[axis];
    if (!search.representative(0, k, symmetriesKeeping(restSymmetries, first))) continue;
    const unsigned v = search.candidate(0, k);
    Basis basis;
    basis.insert(v);
    result[button] = search.solve(rest, withTranslate(unbalancedSet(), v), basis,
                                  symmetriesAfter(restSymmetries, codes0));
  }
}

}  // namespace cube
