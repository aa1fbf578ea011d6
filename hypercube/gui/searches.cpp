#include "hypercube/gui/searches.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "hypercube/core/baselines.h"
#include "hypercube/core/generator.h"
#include "hypercube/core/search.h"
#include "hypercube/core/search_random.h"
#include "hypercube/gui/key_entry.h"

namespace sorimath {
namespace {

using hypercube::SearchEnd;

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
bool lastRowScanAccepted(SorimathState& state, std::uint32_t lettersWanted, Warning rowWarning,
                         Warning rowsAboveWarning) {
  hypercube::validate(state, true);
  const int last = state.order - 1;
  const bool partialRow = state.warning == Warning::partialRow;
  const bool passedOrFailed = state.good == Verdict::passedScanning || state.good == Verdict::incompatible;
  bool accepted = partialRow && !passedOrFailed && state.order != 1 &&
                  letterSum(state.baseLineAlpha[last]) == lettersWanted;
  if (!accepted && (partialRow || passedOrFailed ||
                    (state.good == Verdict::rowsAbovePassed && state.warning == Warning::rowLacksLetter))) {
    state.warning = rowWarning;
  }
  if (state.good == Verdict::none && state.order != 1 && state.warning != Warning::skippedRow &&
      state.warning != Warning::rowLacksLetter) {
    state.warning = rowsAboveWarning;
    accepted = false;
  }
  if (accepted) {
    hypercube::clearCandidates(state);
  } else {
    state.good = Verdict::none;
  }
  return accepted;
}

// The E lines of the scanned column, in table order, ending with the free cell;
// refuses a column that already holds five.
void startEGroup(SorimathState& state) {
  state.scane = false;
  state.eSet = true;
  state.warning = Warning::none;
  state.member = 0;
  for (int& code : state.group) code = 0;
  for (int row = 0; row < state.order; ++row) {
    const int code = state.baseLines[row][state.eSpot];
    if (code % hypercube::patternE != 0) continue;
    if (state.member == 5) {
      state.warning = Warning::eGroupColumnFull;
      state.good = Verdict::none;
      state.eSet = false;
      return;
    }
    state.group[state.member++] = code;
  }
}

// A start was asked for: the progress of the last search is no longer shown.
void forgetShownSearch(SorimathState& state) {
  state.shownSearch = SearchKind::none;
  state.searchTried = 0;
  state.searchEnd = SearchEnd::running;
}

std::uint64_t nextSeed(SorimathState& state) {
  const std::uint64_t seed = state.searchSeed;
  state.searchSeed = hypercube::SearchRandom(seed).next();
  return seed;
}

// The table as it is now, for a search made on the worker thread.
struct TableCopy {
  int codes[26][5];
  explicit TableCopy(const SorimathState& state) { std::memcpy(codes, state.baseLines, sizeof codes); }
};

void startOnWorker(SorimathState& state, SearchKind kind, hypercube::SearchWorker::SearchMaker make) {
  state.hits = 0;
  state.searchThread->start(std::move(make));
  state.runningSearch = kind;
  state.shownSearch = kind;
}

// Moves what the worker has found into the candidate list and notes its
// progress; true while the search still runs.
bool takeOver(SorimathState& state) {
  const bool ended = !state.searchThread->running();  // read first: then nothing is missed
  std::vector<hypercube::Candidate> fresh;
  state.searchThread->candidatesFrom(static_cast<std::size_t>(state.hits), fresh);
  for (const hypercube::Candidate& candidate : fresh) {
    const bool row = candidate.size == 5;
    if (state.hits >= (row ? 25 : 125)) break;  // the list is full (the worker stops there)
    if (row) {
      for (int c = 0; c < 5; ++c) {
        state.potBaseLines[state.hits][c] = hypercube::baseLineText(candidate.codes[c]);
      }
    } else {
      state.potBaseLines[state.hits / 5][state.hits % 5] = hypercube::baseLineText(candidate.codes[0]);
    }
    ++state.hits;
  }
  state.searchTried = state.searchThread->tried();
  if (ended) {
    state.searchEnd = state.searchThread->end();
    state.runningSearch = SearchKind::none;
  }
  return !ended;
}

// Follows the search of `kind` while its flag is up; the flag drops when it
// has ended.
void follow(SorimathState& state, SearchKind kind, bool& flag) {
  if (!flag) return;
  if (state.runningSearch != kind || !takeOver(state)) flag = false;
}

// Ends the search of `kind` at once (its flag drops), keeping what it found.
void stop(SorimathState& state, SearchKind kind, bool& flag) {
  if (flag && state.runningSearch == kind) {
    state.searchThread->stop();
    takeOver(state);
  }
  flag = false;
}

// Every single-line search starts by clearing the messages.
void beginSingleLineSearch(SorimathState& state) {
  state.warning = Warning::none;
  state.good = Verdict::none;
  state.headings = true;
}

// 1234567 as "1,234,567".
std::string grouped(long long number) {
  const std::string digits = std::to_string(number);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

}  // namespace

SearchInput searchInput(const SorimathState& s) {
  const bool click = s.pointer.clicked();
  return {tableKeyTyped(s),
          click && s.verifyPicked != 0,
          click && s.searchPicked != 0,
          click && s.scandPicked != 0,
          click && s.scanePicked != 0,
          click && s.eSetPicked != 0};
}

void rowSearchStep(SorimathState& state, const SearchInput& in) {
  if (in.key || in.verify || in.scanD || in.scanE || in.eGroup) stop(state, SearchKind::row, state.doSearch);
  if (in.search) {
    if (state.doSearch) {
      stop(state, SearchKind::row, state.doSearch);  // a second click
    } else {
      forgetShownSearch(state);
      hypercube::validate(state, state.scand);
      if (state.warning == Warning::none && state.good == Verdict::incompatible) {
        state.warning = Warning::rowSearchRowsInvalid;
      } else if (state.warning == Warning::none && state.order == 25) {
        state.good = Verdict::none;  // a full table has no next row; VERIFY completes it
      } else if (state.warning == Warning::none) {
        hypercube::clearCandidates(state);
        state.headings = false;
        state.doSearch = true;
        startOnWorker(state, SearchKind::row,
                      [table = TableCopy(state), order = state.order, seed = nextSeed(state)] {
                        return hypercube::rowSearch(table.codes, order, seed);
                      });
      }
    }
  }
  follow(state, SearchKind::row, state.doSearch);
}

void dScanStep(SorimathState& state, const SearchInput& in) {
  if (in.key || in.verify || in.search || in.scanE || in.eGroup) stop(state, SearchKind::dScan, state.scand);
  if (in.scanD) {
    if (state.scand) {
      stop(state, SearchKind::dScan, state.scand);
    } else {
      forgetShownSearch(state);
      state.scand = lastRowScanAccepted(state, hypercube::lettersWithoutD, Warning::dScanNeedsRow,
                                        Warning::dScanRowsAboveInvalid);
      state.dSpot = rightmostEmpty(state, state.order - 1, state.dSpot);
      if (state.scand) {
        beginSingleLineSearch(state);
        startOnWorker(state, SearchKind::dScan,
                      [table = TableCopy(state), order = state.order, column = state.dSpot] {
                        return hypercube::dScan(table.codes, order, column);
                      });
      }
    }
  }
  follow(state, SearchKind::dScan, state.scand);
}

void eScanStep(SorimathState& state, const SearchInput& in) {
  if (in.key || in.verify || in.search || in.scanD || in.eGroup) stop(state, SearchKind::eScan, state.scane);
  if (in.scanE || in.eGroup) {
    if (state.eSet) {
      // A click on either button stops a running E group search; nothing starts.
      stop(state, SearchKind::eGroup, state.eSet);
      state.scane = false;
      state.warning = Warning::none;
    } else if (state.scane) {
      stop(state, SearchKind::eScan, state.scane);  // a second click on SCAN E's
    } else {
      forgetShownSearch(state);
      state.scane = lastRowScanAccepted(
          state, hypercube::lettersWithoutE, in.eGroup ? Warning::eGroupNeedsRow : Warning::eScanNeedsRow,
          in.eGroup ? Warning::eGroupRowsAboveInvalid : Warning::eScanRowsAboveInvalid);
      state.eSpot = rightmostEmpty(state, state.order - 1, state.eSpot);
      if (state.scane && in.eGroup) {
        startEGroup(state);
        if (state.eSet && !hypercube::eGroupCompatible(state.group, state.member)) {
          // The E lines already in the column are not balanced: nothing can join them.
          state.hits = 1000;
          state.eSet = false;
          state.warning = Warning::eGroupIncompatible;
          state.good = Verdict::none;
          state.headings = true;
        } else if (state.eSet) {
          beginSingleLineSearch(state);
          std::array<int, 5> group;
          std::copy(state.group, state.group + 5, group.begin());
          startOnWorker(state, SearchKind::eGroup, [group, member = state.member, seed = nextSeed(state)] {
            return hypercube::eGroupSearch(group.data(), member, seed);
          });
        }
      } else if (state.scane) {
        beginSingleLineSearch(state);
        startOnWorker(
            state, SearchKind::eScan,
            [table = TableCopy(state), order = state.order, column = state.eSpot, seed = nextSeed(state)] {
              return hypercube::eScan(table.codes, order, column, seed);
            });
      }
    }
  }
  follow(state, SearchKind::eScan, state.scane);
}

void eGroupStep(SorimathState& state, const SearchInput& in) {
  if (in.key || in.verify || in.search || in.scanD || in.scanE) stop(state, SearchKind::eGroup, state.eSet);
  follow(state, SearchKind::eGroup, state.eSet);
}

void stopSearches(SorimathState& state) {
  stop(state, SearchKind::row, state.doSearch);
  stop(state, SearchKind::dScan, state.scand);
  stop(state, SearchKind::eScan, state.scane);
  stop(state, SearchKind::eGroup, state.eSet);
  state.searchThread->stop();
}

bool searchRuns(const SorimathState& state) { return state.runningSearch != SearchKind::none; }

std::string searchProgressText(const SorimathState& state) {
  if (state.shownSearch == SearchKind::none || state.hits == 1000) return {};
  const std::string tried = grouped(state.searchTried);
  if (state.runningSearch == state.shownSearch) {
    return "tried " + tried + ", found " + std::to_string(state.hits);
  }
  if (state.hits > 0) return "found " + std::to_string(state.hits) + " in " + tried + " tries";
  if (state.searchEnd == SearchEnd::exhausted) {
    switch (state.shownSearch) {
      case SearchKind::dScan: return "no D line fits: all " + tried + " tried";
      case SearchKind::eScan: return "no E line fits: all " + tried + " tried";
      case SearchKind::eGroup: return "no E line balances the column: all " + tried + " tried";
      default: return "no row can fit";
    }
  }
  return "none found in " + tried + " tries";
}

}  // namespace sorimath
