#include "cube/core/feasibility.h"

#include <array>

#include "cube/core/code_symmetries.h"
#include "cube/core/position_classes.h"
#include "cube/core/setbuttons.h"
#include "cube/core/span_sets.h"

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
  return nibbleUnbalanced(static_cast<int>(v & 15)) && nibbleUnbalanced(static_cast<int>((v >> 4) & 15)) &&
         nibbleUnbalanced(static_cast<int>(v >> 8));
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

// Nibbles in use on each axis (bit x = nibble x): the fixed codes of the rows
// still open and the codes of the rows chosen so far. Only the axis symmetries
// that fix all of them may map one completion to another.
struct FixedNibbles {
  std::array<uint16_t, 3> axis{};
  void add(unsigned v) {
    for (int a = 0; a < 3; ++a) axis[a] = static_cast<uint16_t>(axis[a] | 1u << ((v >> (4 * a)) & 15));
  }
  void addCodes(const int (&codes3)[3]) {
    for (int a = 0; a < 3; ++a)
      if (codes3[a]) axis[a] = static_cast<uint16_t>(axis[a] | 1u << codeNibble(codes3[a]));
  }
};

// Backtracking over rows, most constrained row first, with forward checking
// (a row left without a usable completion fails at once), symmetry breaking
// (a row only takes completions that are the smallest of their orbit under
// the axis symmetries that fix every nibble in use) and a memo of the
// (rows left, span) states known to fail. Every node answers the true question
// "can this be completed?", so the memo stays exact.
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
      }
      if (counts_[r] == 0) return false;
    }
    return true;
  }
  // The fixed nibbles of the rows in `rowsMask`.
  FixedNibbles fixedOf(unsigned rowsMask) const {
    FixedNibbles fixed;
    for (int r = 0; r < rowCount_; ++r)
      if ((rowsMask >> r) & 1) fixed.addCodes(fixed_[r]);
    return fixed;
  }
  int candidateCount(int r) const { return counts_[r]; }
  unsigned candidate(int r, int k) const { return candidates_[r][k].vector; }
  int candidateConformation(int r, int k) const { return candidates_[r][k].conformation; }
  // After a successful solve: the conformation chosen for each row.
  int chosen(int r) const { return chosen_[r]; }

  // Can the rows in `remaining` be completed next to the chosen span?
  bool solve(unsigned remaining, const VectorSet& forbidden, const Basis& basis, const FixedNibbles& fixed) {
    if (remaining == 0) return true;
    const Representatives reps(fixed);
    int best = -1, bestCount = kConformationCount + 1;
    // Nibbles each axis may hold in a completion: those of the chosen rows and
    // of every usable candidate of the open rows (the fixed ones are among them).
    FixedNibbles possible = fixed;
    for (int r = 0; r < rowCount_ && bestCount > 0; ++r) {
      if (!((remaining >> r) & 1)) continue;
      int usable = 0;
      for (int k = 0; k < counts_[r]; ++k) {
        const unsigned v = candidates_[r][k].vector;
        if (forbidden.contains(v)) continue;
        possible.add(v);
        usable += reps.contains(v);
      }
      if (usable < bestCount) best = r, bestCount = usable;
    }
    if (bestCount == 0) return false;
    const PositionClasses classes[3] = {positionClasses(possible.axis[0]), positionClasses(possible.axis[1]),
                                        positionClasses(possible.axis[2])};
    if (!classesAllow(classes, rowCount_)) return false;
    const unsigned rest = remaining & ~(1u << best);
    for (int k = 0; k < counts_[best]; ++k) {
      const Candidate& cand = candidates_[best][k];
      if (!reps.contains(cand.vector) || forbidden.contains(cand.vector)) continue;
      Basis next = basis;
      next.insert(cand.vector);
      if (failed_.contains(rest, next)) continue;
      FixedNibbles nextFixed = fixed;
      nextFixed.add(cand.vector);
      chosen_[best] = cand.conformation;
      if (solve(rest, withTranslate(forbidden, cand.vector), next, nextFixed)) return true;
      failed_.insert(rest, next);
    }
    return false;
  }

  // Vectors whose three nibbles are orbit representatives.
  struct Representatives {
    std::array<uint16_t, 3> axis;
    explicit Representatives(const FixedNibbles& fixed)
        : axis{representativeNibbles(fixed.axis[0]), representativeNibbles(fixed.axis[1]),
               representativeNibbles(fixed.axis[2])} {}
    bool contains(unsigned v) const {
      return (axis[0] >> (v & 15)) & (axis[1] >> ((v >> 4) & 15)) & (axis[2] >> (v >> 8)) & 1;
    }
  };

 private:
  struct Candidate {
    uint16_t vector;
    uint8_t conformation;
  };
  int rowCount_ = 0;
  int fixed_[kBaseCubeCount][3] = {};
  Candidate candidates_[kBaseCubeCount][kConformationCount];
  int counts_[kBaseCubeCount] = {};
  int chosen_[kBaseCubeCount] = {};
  StateSet failed_;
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
  if (!search.solve(all, unbalancedSet(), Basis{}, search.fixedOf(all))) return false;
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
  return search.solve(all, unbalancedSet(), Basis{}, search.fixedOf(all));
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
  const FixedNibbles restFixed = search.fixedOf(rest);
  // A symmetry of the tested axis that fixes the other rows' codes there maps
  // the completions for one code onto those for its image, so codes in one
  // orbit share their answer: only the smallest of each orbit is searched.
  int representative[kCodeCount];
  for (int b = 0; b < kCodeCount; ++b)
    representative[b] = smallestImage(restFixed.axis[axis], codeNibble(nocodes[b]));
  bool searched[kCodeCount] = {};
  for (int k = 0; k < search.candidateCount(0); ++k) {
    const auto codes0 = conformationCodes(search.candidateConformation(0, k));
    const int button = codeToButton(codes0[axis]);
    if (result[button] || representative[button] != codeNibble(codes0[axis])) continue;
    searched[button] = true;
    // At the root the symmetries must also keep the code under test.
    int first[3] = {open[0][0], open[0][1], open[0][2]};
    first[axis] = codes0[axis];
    FixedNibbles rootFixed = restFixed;
    rootFixed.addCodes(first);
    const unsigned v = search.candidate(0, k);
    if (!CompletionSearch::Representatives(rootFixed).contains(v)) continue;
    Basis basis;
    basis.insert(v);
    FixedNibbles fixed = restFixed;
    fixed.add(v);
    result[button] = search.solve(rest, withTranslate(unbalancedSet(), v), basis, fixed);
  }
  for (int b = 0; b < kCodeCount; ++b)
    for (int other = 0; other < kCodeCount; ++other)
      if (searched[other] && codeNibble(nocodes[other]) == representative[b]) result[b] = result[other];
}

}  // namespace cube
