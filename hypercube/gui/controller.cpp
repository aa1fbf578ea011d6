#include "hypercube/gui/controller.h"

#include <fstream>
#include <optional>
#include <string>

#include "hypercube/core/checker.h"
#include "hypercube/core/file.h"
#include "hypercube/core/generator.h"
#include "hypercube/core/reader.h"
#include "hypercube/gui/key_entry.h"
#include "hypercube/gui/sliders.h"
#include "toolkit/open_file.h"
#include "toolkit/save_file.h"
#include "toolkit/scans.h"

namespace sorimath {
namespace {

bool clicked(const SorimathState& state, int picked) { return state.pointer.clicked() && picked != 0; }

void saveHypercube(SorimathState& state, toolkit::SaveDialog& dialog) {
  auto const outcome = toolkit::saveFile(
      dialog, {"Sorimath", "Save Hypercube", "hypercubedrop.txt"}, [&state](std::ofstream& out) {
        hypercube::writeCubeToFile(out, state.showHypercube, state.alphaBaseLines);
      });
  if (outcome == toolkit::SaveOutcome::failed) {
    state.messageHeading = "The file could not be saved";
    state.message = toolkit::notSavedNotice();
  }
}

// The hypercube of a file, verified, on the checker screen; the searches and scans of the
// old table stop.
void showOpenedHypercube(SorimathState& state, const hypercube::HypercubeFile& file) {
  stopSearches(state);
  state.doSearch = state.scand = state.scane = state.eSet = false;
  state.headings = false;
  hypercube::clearCandidates(state);
  hypercube::applyHypercubeFile(state, file);
  state.hyperDone = true;
  state.type = state.subType = 0;
  for (int& p : state.slide) p = 0;
  state.scantActive = state.scanpActive = 0;
  state.pointer.held = state.pointer.grabbable = 0;
}

toolkit::FileReader hypercubeReader(SorimathState& state) {
  return [&state](std::string_view text) {
    std::string error;
    const std::optional<hypercube::HypercubeFile> file = hypercube::readHypercubeFile(text, error);
    if (file) showOpenedHypercube(state, *file);
    return error;
  };
}

void takeOpenResult(SorimathState& state, const toolkit::OpenResult& result) {
  if (result.outcome == toolkit::OpenOutcome::failed) {
    state.messageHeading = "The file could not be opened";
    state.message = result.message;
  }
}

void checkerScreenPass(SorimathState& state, toolkit::SaveDialog& saveDialog) {
  if (clicked(state, state.savePicked)) saveHypercube(state, saveDialog);
  if (clicked(state, state.patternPicked)) state.type = state.patternPicked - 1;
  findKnobUnderMouse(state);
  if (clicked(state, state.scantPicked)) state.scantActive = toolkit::nextScanMode(state.scantActive);
  if (clicked(state, state.scanpPicked)) state.scanpActive = toolkit::nextScanMode(state.scanpActive);
}

// Only VERIFY completes the hypercube, in the pass of its click.
void verifyAndComplete(SorimathState& state) {
  if (!clicked(state, state.verifyPicked)) return;
  hypercube::validate(state, state.scand);
  if (state.good == Verdict::complete) {
    hypercube::fillMagicLines(state, state.baseLines, 25);
    hypercube::keepFinishedHypercube(state);
    state.hyperDone = true;
  }
}

void editScreenPass(SorimathState& state) {
  const SearchInput input = searchInput(state);
  applyTypedKeys(state);
  verifyAndComplete(state);
  rowSearchStep(state, input);
  dScanStep(state, input);
  eScanStep(state, input);
  eGroupStep(state, input);
}

}  // namespace

void stepSubType(SorimathState& state) {
  if (++state.subType > hypercube::subTypeCount(state.type) - 1) {
    state.subType = 0;
    state.type = (state.type + 1) % hypercube::additionTypes;
  }
}

void stepPosition(SorimathState& state) {
  int* const slide = state.slide;
  toolkit::advanceOdometer({&slide[0], &slide[1], &slide[2], &slide[3], &slide[4]}, 32);
}

void openHypercubeFile(SorimathState& state, const std::string& path) {
  takeOpenResult(state, toolkit::openPath(path, hypercubeReader(state)));
}

toolkit::PassOutcome controllerPass(SorimathState& state, double now, const toolkit::Services& services) {
  toolkit::Pointer& pointer = state.pointer;
  // A message about a file that did not open takes the next click, and only closes; keys
  // typed meanwhile are dropped.
  if (!state.message.empty()) {
    if (pointer.clicked()) state.message.clear();
    toolkit::endPass(pointer);
  }
  if (clicked(state, state.exitPicked)) {
    toolkit::endPass(pointer);
    return toolkit::PassOutcome::quit;
  }
  // OPEN overlaps no other control, so its click acts on nothing else.
  if (clicked(state, state.openPicked))
    takeOpenResult(state, toolkit::openFile(services.openDialog, {"Sorimath", "Open Hypercube"},
                                            hypercubeReader(state)));
  if (state.hyperDone) {
    checkerScreenPass(state, services.saveDialog);
  } else {
    editScreenPass(state);
  }
  // After a click nothing is under the mouse to grab until the next hover test.
  if (pointer.clicked()) pointer.grabbable = 0;
  if (toolkit::scanStepDue(state.scantActive, state.typeTimer, 1.0, now)) stepSubType(state);
  if (toolkit::scanStepDue(state.scanpActive, state.positionTimer, 0.3, now)) stepPosition(state);
  // The figure follows this pass's type, sub type and position (also in the pass that
  // completed the hypercube), so the next frame lists labels and cells of one type.
  if (state.hyperDone) hypercube::addCheck(state);
  // One-shot input; keys typed on the checker screen are dropped as well.
  toolkit::endPass(pointer);
  return toolkit::PassOutcome::carryOn;
}

}  // namespace sorimath
