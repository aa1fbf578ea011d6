// The edit screen: the candidate list and the verify, search, scan and E group
// controls with their messages.
#include <string>

#include "hypercube/core/baselines.h"
#include "hypercube/gui/grids.h"
#include "hypercube/gui/screen_parts.h"
#include "hypercube/gui/searches.h"
#include "toolkit/gui/canvas_text.h"

namespace sorimath {
namespace {

using toolkit::alignCenter;
using toolkit::alignRight;
using toolkit::glWrite;

// label and message write the same way, centred on x 512, and differ only in font: h18 for control
// labels, h12 for notices.
void label(float y, const char* text) { glWrite(512, y, 5, alignCenter, h18, yellow, "%s", text); }
void message(float y, const char* text) { glWrite(512, y, 5, alignCenter, h12, yellow, "%s", text); }

// A two-line message centred on y.
void messagePair(float y, const char* first, const std::string& second) {
  // The two lines sit 20 px apart, 10 px above and 10 px below y.
  message(y + 10, first);
  message(y - 10, second.c_str());
}

std::string rowsNotValid(const SorimathState& state) {
  // Names the rows above the last: with order 5 the text is "base hypercubes 1-4". searchArea uses
  // order itself instead.
  return "base hypercubes 1-" + std::to_string(state.order - 1) + " is not valid";
}

void candidateList(const SorimathState& state) {
  glWrite(960, 610, 5, alignRight, h18, yellow, "POTENTIAL NEXT BASE LINES");
  // Column headings are drawn only while headings is false.
  if (!state.headings) tableLabels(744, 692);
  glColor4fv(ghost);
  potGridButtons.draw();
  toolkit::TextBatch texts;
  for (int r = 0; r < 25; ++r) {
    for (int c = 0; c < 5; ++c) {
      // Entries sit at x 743 + 50c and y 561 - 20r. That puts them in the middle of the
      // potGridButtons cells, which are 48 px wide and repeat every 50 px across and 20 px down.
      glWrite(743.0f + 50.0f * static_cast<float>(c), 561.0f - 20.0f * static_cast<float>(r), 5, alignCenter,
              h12, yellow, state.potBaseLines[r][c]);
    }
  }
}

void verifyArea(const SorimathState& state) {
  const bool tableFault = hypercube::isTableFault(state.warning);
  // VERIFY shows only when there is no verdict and no table fault. Passed or incompatible shows
  // the verdict text, and any other verdict draws no label here.
  if (state.good == Verdict::none && !tableFault) label(500, "VERIFY");
  if (state.good == Verdict::passed || state.good == Verdict::incompatible)
    label(500, hypercube::goodText(state.good));
  outline(state.verifySelected);
  if (tableFault) message(500, hypercube::warningText(state.warning));
}

// A running search's label alternates between two texts from frame to frame.
const char* blink(SorimathState& state, const char* on, const char* off) {
  // Flips the one shared searching flag on every call, so a single running search alternates its
  // two texts on successive frames.
  state.searching = !state.searching;
  return state.searching ? on : off;
}

// The progress of the shown search, in the gap below its control.
void progressLine(const SorimathState& state, SearchKind kind, float labelY) {
  // The line goes 21 px below the control's label, in the gap above the next control.
  if (state.shownSearch == kind) message(labelY - 21, searchProgressText(state).c_str());
}

void searchArea(SorimathState& state) {
  if (state.warning == Warning::rowSearchRowsInvalid) {
    messagePair(450, "intermediate hypercube composed of",
                "base hypercubes 1-" + std::to_string(state.order) + " is not valid");
  } else {
    // A search counts as running only while doSearch is set and the verdict is not incompatible.
    const bool running = state.doSearch && state.good != Verdict::incompatible;
    label(450, running ? blink(state, "SEARCHING", "STILL") : "SEARCH");
  }
  progressLine(state, SearchKind::row, 450);
  outline(state.searchSelected);
}

void dScanArea(SorimathState& state) {
  if (state.warning == Warning::dScanNeedsRow) {
    messagePair(400, "last row needs A, B, C, and E base lines", "D base line in last row must be blank");
  } else if (!state.scand) {
    if (state.warning == Warning::dScanRowsAboveInvalid) {
      messagePair(400, "intermediate hypercube composed of", rowsNotValid(state));
    } else {
      label(400, "SCAN D'S");
    }
  } else {
    // D0, D1, ... are tried in order: the index of the last one tried.
    const std::string lastTried = state.searchTried > 0 ? std::to_string(state.searchTried - 1) : "SEARCHING";
    label(400, blink(state, "SEARCHING", lastTried.c_str()));
  }
  progressLine(state, SearchKind::dScan, 400);
  outline(state.scandSelected);
}

void eScanArea(SorimathState& state) {
  // Warnings other than these two are ignored while an E scan runs, so the blinking label takes
  // precedence over them.
  if (state.warning == Warning::eScanNeedsRow || !state.scane) {
    if (state.warning == Warning::eScanNeedsRow) {
      messagePair(350, "last row needs A, B, C, and D base lines", "E base line in last row must be blank");
    } else if (state.warning == Warning::eScanRowsAboveInvalid) {
      messagePair(350, "intermediate hypercube composed of", rowsNotValid(state));
    } else {
      label(350, "SCAN E's");
    }
  } else {
    label(350, blink(state, "SEARCHING", "STILL"));
  }
  progressLine(state, SearchKind::eScan, 350);
  outline(state.scaneSelected);
}

void eGroupArea(const SorimathState& state) {
  switch (state.warning) {
    case Warning::eGroupNeedsRow:
      messagePair(300, "last row needs A, B, C, and D base lines", "E base line in last row must be blank");
      break;
    case Warning::eGroupRowsAboveInvalid:
      messagePair(300, "intermediate hypercube composed of", rowsNotValid(state));
      break;
    case Warning::eGroupColumnFull:
      messagePair(300, "an E group consists of 5 E's in a column",
                  "in column " + std::to_string(state.eSpot + 1) + " there are already more than four");
      break;
    case Warning::eGroupIncompatible:
      // member - 1 counts the E's already grouped when the incompatible one was reached; eSpot is
      // shown one-based.
      messagePair(300, ("the intermediate grouping of " + std::to_string(state.member - 1) + " E's").c_str(),
                  "in column " + std::to_string(state.eSpot + 1) + " is not compatible");
      break;
    case Warning::rowSearchRowsInvalid:  // SEARCH was refused: nothing of E GROUP runs
      label(300, "E GROUP");
      break;
    // E GROUP has no blinking state: it reads SEARCHING steadily while eSet is set.
    default: label(300, state.eSet ? "SEARCHING" : "E GROUP");
  }
  progressLine(state, SearchKind::eGroup, 300);
  outline(state.eSetSelected);
}

}  // namespace

// The table outline and the candidate list come first, then the five controls from top (y 500) to
// bottom (y 300).
void drawEditScreen(SorimathState& state) {
  outline(state.codeGridSelected);
  candidateList(state);
  verifyArea(state);
  searchArea(state);
  dScanArea(state);
  eScanArea(state);
  eGroupArea(state);
}

}  // namespace sorimath
