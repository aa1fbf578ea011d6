#include "hypercube/gui/searches.h"

#include <cstdint>

#include "hypercube/core/baselines.h"
#include "hypercube/core/generator.h"
#include "hypercube/core/search.h"
#include "toolkit/clock.h"

namespace sorimath {
namespace {

// Messages of refused or stopped scans (the screens show them).
enum ScanWarning {
  dScanNeedsRow = 5,
  eScanNeedsRow = 6,
  dScanRowsAboveInvalid = 7,
  eScanRowsAboveInvalid = 8,
  eGroupNeedsRow = 9,
  eGroupRowsAboveInvalid = 10,
  eGroupColumnFull = 11,
  eGroupIncompatible = 12,
};

std::uint32_t letterSum(const int* alphaRow) {
  std::uint32_t sum = 0;
  for (int c = 0; c < 5; ++c) sum += static_cast<std::uint32_t>(alphaRow[c]);
  return sum;
}

// The rightmost empty cell of a row, or `current` when the row has none.
int rightmostEmpty(const SorimathState& state, int row, int current) {
  for (int c = 4; c >= 0; --c) {
    if (state.baseLines[row][c] == 0) return c;
  }
  return current;
}

// The start checks of a scan of the last row in use: the rows above must be
// complete and uniform and the last row must hold the four letters other than
// the scanned one, with its cell empty. Sets the warning on refusal; clears
// the candidate list when accepted.
bool lastRowScanAccepted(SorimathState& state, std::uint32_t lettersWanted, int rowWarning,
                         int rowsAboveWarning) {
  hypercube::validate(state, 1);
  const int last = state.order - 1;
  bool accepted = state.warning == 2 && state.good != 20 && state.good != 2 && state.order != 1 &&
                  letterSum(state.baseLineAlpha[last]) == lettersWanted;
  if (!accepted && (state.warning == 2 || state.good == 20 || state.good == 2 ||
                    (state.good == 100 && state.warning == 4))) {
    state.warning = rowWarning;
  }
  if (state.good == 0 && state.order != 1 && state.warning != 3 && state.warning != 4) {
    state.warning = rowsAboveWarning;
    accepted = false;
  }
  if (accepted) {
    hypercube::clearCandidates(state);
  } else {
    state.good = 0;
  }
  return accepted;
}

// The E lines of the scanned column, in table order, ending with the free cell;
// refuses a column that already holds five.
void startEGroup(SorimathState& state) {
  state.scane = 0;
  state.eSet += 1;
  state.warning = 0;
  state.member = 0;
  for (int& code : state.group) code = 0;
  for (int row = 0; row < state.order; ++row) {
    const int code = state.baseLines[row][state.eSpot];
    if (code % hypercube::patternE != 0) continue;
    if (state.member == 5) {
      state.warning = eGroupColumnFull;
      state.good = 0;
      state.eSet = 0;
      return;
    }
    state.group[state.member++] = code;
  }
}

// Every single-line trial starts by clearing the messages.
void beginSingleLineTrial(SorimathState& state) {
  state.warning = 0;
  state.good = 0;
  state.headings = 1;
}

}  // namespace

TrialBudget timeSlice(double seconds) {
  const double start = toolkit::getTime();
  return [start, seconds, first = true]() mutable {
    if (first) {
      first = false;
      return true;
    }
    return toolkit::getTime() - start < seconds;
  };
}

TrialBudget trialCount(int trials) {
  return [trials]() mutable { return trials-- > 0; };
}

SearchInput searchInput(const SorimathState& s) {
  const bool click = s.click != 0;
  return {s.typeCode != 0,         click && s.verifyPicked != 0, click && s.searchPicked != 0,
          click && s.scandPicked != 0, click && s.scanePicked != 0, click && s.eSetPicked != 0};
}

void rowSearchStep(SorimathState& state, const SearchInput& in, const TrialBudget& budget) {
  if (in.key || in.verify || in.scanD || in.scanE || in.eGroup) state.doSearch = 0;
  if (in.search) {
    state.hits = 0;
    state.doSearch ^= 1;
    if (state.doSearch) {
      hypercube::validate(state, state.scand);
      if (state.order == 25 && state.warning == 0) {
        state.doSearch = 0;  // a full table has no next row; VERIFY completes it
        state.good = 0;
      } else if (state.warning != 0) {
        state.doSearch = 0;
      } else {
        hypercube::clearCandidates(state);
        state.headings = 0;
      }
    }
  }
  while (state.doSearch && state.order != 25 && state.good != 2 && budget()) {
    hypercube::findNext(state);
    if (state.hits >= 25) state.doSearch = 0;
  }
}

void dScanStep(SorimathState& state, const SearchInput& in, const TrialBudget& budget) {
  if (in.key || in.verify || in.search || in.scanE || in.eGroup) state.scand = 0;
  if (in.scanD) {
    state.hits = 0;
    state.dValue = 0;
    state.scand ^= 1;
    if (state.scand) {
      state.scand = lastRowScanAccepted(state, hypercube::lettersWithoutD, dScanNeedsRow,
                                        dScanRowsAboveInvalid);
      state.dSpot = rightmostEmpty(state, state.order - 1, state.dSpot);
    }
  }
  while (state.scand && budget()) {
    beginSingleLineTrial(state);
    int& cell = state.baseLines[state.order - 1][state.dSpot];
    cell = hypercube::lineCode(3, state.dValue);
    hypercube::findNextd(state);
    cell = 0;
    if (state.hits >= 125 || state.dValue == 127) state.scand = 0;
    ++state.dValue;
  }
}

void eScanStep(SorimathState& state, const SearchInput& in, const TrialBudget& budget) {
  if (in.key || in.verify || in.search || in.scanD || in.eGroup) state.scane = 0;
  if (in.scanE || in.eGroup) {
    if (state.eSet) {
      // A click on either button stops a running E group search; nothing starts.
      state.eSet = 0;
      state.scane = 0;
      state.warning = 0;
    } else {
      state.scane ^= 1;
    }
    state.hits = 0;
    if (state.scane) {
      state.scane = lastRowScanAccepted(state, hypercube::lettersWithoutE,
                                        in.eGroup ? eGroupNeedsRow : eScanNeedsRow,
                                        in.eGroup ? eGroupRowsAboveInvalid : eScanRowsAboveInvalid);
      state.eSpot = rightmostEmpty(state, state.order - 1, state.eSpot);
      if (state.scane && in.eGroup) startEGroup(state);
    }
  }
  while (state.scane && budget()) {
    beginSingleLineTrial(state);
    hypercube::findNexte(state);
    if (state.hits >= 125) state.scane = 0;
  }
}

void eGroupStep(SorimathState& state, const SearchInput& in, const TrialBudget& budget) {
  if (in.key || in.verify || in.search || in.scanD || in.scanE) state.eSet = 0;
  while (state.eSet && budget()) {
    beginSingleLineTrial(state);
    hypercube::findeSet(state);
    if (state.hits > 124) state.eSet = 0;
    if (state.hits == 1000) state.warning = eGroupIncompatible;
  }
}

}  // namespace sorimath
