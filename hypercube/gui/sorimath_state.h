#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hypercube/core/search_worker.h"
#include "hypercube/core/state.h"
#include "toolkit/pointer.h"
#include "toolkit/rectangles.h"

// The whole state of Sorimath: the numbers (base-line table, candidate list,
// magic lines, validation and search results, checker) inherited from the core,
// plus the recorded input, the hover state of every button grid and the
// controller's flags. The program shell reaches one instance; tests build their own.
namespace sorimath {

using hypercube::Verdict;
using hypercube::Warning;

// The searches of the edit screen.
enum class SearchKind { none, row, dScan, eScan, eGroup };

// The worker thread that runs the searches. Copying a state copies the table
// and the list, not a search: the copy (and a state assigned to) has none
// running.
class SearchThread {
 public:
  SearchThread() = default;
  SearchThread(const SearchThread&) {}
  SearchThread& operator=(const SearchThread&) {
    worker_.stop();
    return *this;
  }
  hypercube::SearchWorker* operator->() { return &worker_; }
  const hypercube::SearchWorker* operator->() const { return &worker_; }

 private:
  hypercube::SearchWorker worker_;
};

// The highlight rect of a grid when the mouse is not over it.
inline constexpr toolkit::rect noHighlight{0, 0, 0, 0, 5.0f};

struct SorimathState : hypercube::HypercubeState {
  // Recorded input: the mouse, its buttons and the keys typed since the last pass. The
  // slider knobs are the items a press takes hold of: 1 to 5 the position sliders v to z,
  // 6 the sub-type slider (grabbable under the mouse, held while dragged).
  toolkit::Pointer pointer;

  // Hover state of the grids: highlight rect and picked value (cell index + 1,
  // 0 = the mouse is not over the grid).
  toolkit::rect codeGridSelected = noHighlight;
  int codeGridPos = 0;
  toolkit::rect potGridSelected = noHighlight;
  int potGridPos = 0;
  toolkit::rect exitSelected = noHighlight;
  int exitPicked = 0;
  toolkit::rect saveSelected = noHighlight;
  int savePicked = 0;
  toolkit::rect openSelected = noHighlight;
  int openPicked = 0;
  toolkit::rect verifySelected = noHighlight;
  int verifyPicked = 0;
  toolkit::rect searchSelected = noHighlight;
  int searchPicked = 0;
  toolkit::rect patternSelected = noHighlight;
  int patternPicked = 0;
  toolkit::rect scanpSelected = noHighlight;
  int scanpPicked = 0;
  toolkit::rect scantSelected = noHighlight;
  int scantPicked = 0;
  toolkit::rect scandSelected = noHighlight;
  int scandPicked = 0;
  toolkit::rect scaneSelected = noHighlight;
  int scanePicked = 0;
  toolkit::rect eSetSelected = noHighlight;
  int eSetPicked = 0;

  // Controller.
  bool hyperDone = false;    // the checker screen shows (for good), not the edit screen
  bool doSearch = false;     // the row search runs
  bool scand = false;        // the D scan runs
  bool scane = false;        // the E scan runs
  bool eSet = false;         // the E group search runs
  bool headings = false;     // the candidate list holds single lines (no row numbers or headings)
  int scantActive = 0;       // stepping of the sub type: 0 off, 1 slow, 2 fast
  int scanpActive = 0;       // stepping of the position: 0 off, 1 slow, 2 fast
  double typeTimer = 0;      // time of the last slow sub-type step
  double positionTimer = 0;  // time of the last slow position step

  // Searches: the one on the worker thread, and the one whose progress the
  // edit screen shows under its label (the last one started, until another
  // start is asked for): tries so far and how it ended.
  SearchThread searchThread;
  SearchKind runningSearch = SearchKind::none;
  SearchKind shownSearch = SearchKind::none;
  long long searchTried = 0;
  hypercube::SearchEnd searchEnd = hypercube::SearchEnd::running;
  // Seed of the next search's random draws; each start moves it on, so every
  // run of the program proposes the same sequence for the same clicks.
  std::uint64_t searchSeed = 1;
  // A file that could not be opened or saved, and why: shown until the next click.
  std::string messageHeading;
  std::string message;

  // Screen: flips every frame while a search runs, to make its label blink.
  bool searching = false;
};

}  // namespace sorimath
