/*
 * Runs one controller pass per frame. controllerPass calls actOnInput and then ends the pointer's
 * pass. actOnInput lets a pending message take the click, then dispatches the click to the control
 * under it on the screen shown, and sets the completion flag. It then refreshes the grabbable
 * controls and either runs the checker's scans and sum or lets the zero positions follow the
 * sliders. After rolling the shown tesseract, it saves or opens last. Three sets of w/x/y/z
 * positions (sliders, zero positions, stored checker positions) are copied between screens through
 * pointer arrays.
 */
#include "tesseract/gui/controller.h"

#include <array>
#include <fstream>
#include <optional>
#include <string>

#include "tesseract/core/building.h"
#include "tesseract/core/checker.h"
#include "tesseract/core/conformations.h"
#include "tesseract/core/file.h"
#include "tesseract/core/reader.h"
#include "tesseract/gui/input.h"
#include "toolkit/open_file.h"
#include "toolkit/save_file.h"
#include "toolkit/scans.h"

namespace quelvarin {

namespace {

using Positions = std::array<int*, 4>;  // w, x, y, z

// Each array lists the positions in the order w, x, y, z, so copyPositions pairs them axis by
// axis.
Positions sliders(QuelvarinState& s) { return {&s.wPos, &s.xPos, &s.yPos, &s.zPos}; }
Positions zeros(QuelvarinState& s) { return {&s.editwPos, &s.editxPos, &s.edityPos, &s.editzPos}; }
Positions checks(QuelvarinState& s) { return {&s.checkwPos, &s.checkxPos, &s.checkyPos, &s.checkzPos}; }

void copyPositions(Positions const& to, Positions const& from) {
  for (std::size_t a = 0; a < 4; ++a) *to[a] = *from[a];
}

// Entering the checker, the zero positions take the sliders and the sliders the stored
// checker positions; leaving it, the other way round.
void enterChecker(QuelvarinState& s) {
  // The zero positions must take the sliders before the sliders are overwritten with the stored
  // checker positions.
  copyPositions(zeros(s), sliders(s));
  copyPositions(sliders(s), checks(s));
  s.screen = Screen::checker;
}

void leaveChecker(QuelvarinState& s) {
  // The checker positions are stored before the sliders get back the zero positions.
  copyPositions(checks(s), sliders(s));
  copyPositions(sliders(s), zeros(s));
  s.screen = Screen::build;
}

void save(QuelvarinState& s, toolkit::SaveDialog& dialog) {
  // The file is written from showTesseract with the traditional numbering. Only a failed outcome
  // sets a message.
  auto const outcome = toolkit::saveFile(
      dialog, {"Quelvarinn", "Save Tesseract", "tesseractdrop.txt"}, [&s](std::ofstream& out) {
        tesseract::writeCubeToFile(out, s.showTesseract, s.alphaNumCode, s.traditional);
      });
  if (outcome == toolkit::SaveOutcome::failed) {
    s.messageHeading = "The file could not be saved";
    s.message = toolkit::notSavedNotice();
  }
}

// axis counts from 1, as the name column axis - 1 shows. For example, 2 renames column 1, the x
// codes. The codes are reordered after the reversal, and then all 16 names of that column are
// rebuilt.
void reverseAxis(QuelvarinState& s, int axis) {
  tesseract::codeReverse(s.rawCode, axis);
  tesseract::codeReorder(s, s.rawCode);
  for (int i = 0; i < 16; ++i) s.alphaNumCode[i][axis - 1] = tesseract::codeName(s.rawCode[i][axis - 1]);
}

// The tesseract of a file, completed, on the base line editor with its zero positions
// (the editor's sliders) and numbering; scans and drags of the old one stop.
void showOpenedTesseract(QuelvarinState& s, const tesseract::TesseractFile& file) {
  // The sliders take the file's zero positions and the checker positions return to 0.
  tesseract::applyTesseractFile(s, file);
  copyPositions(sliders(s), zeros(s));
  for (int* p : checks(s)) *p = 0;
  s.screen = Screen::build;
  s.scantActive = s.scanpActive = 0;
  s.pointer.grabbable = s.pointer.held = 0;
}

toolkit::FileReader tesseractReader(QuelvarinState& s) {
  // The reader captures s by reference. It applies the tesseract only when readTesseractFile
  // returns a file, and returns whatever error text it left.
  return [&s](std::string_view text) {
    std::string error;
    const std::optional<tesseract::TesseractFile> file = tesseract::readTesseractFile(text, error);
    if (file) showOpenedTesseract(s, *file);
    return error;
  };
}

void takeOpenResult(QuelvarinState& s, const toolkit::OpenResult& result) {
  // Only a failed open shows a message; every other outcome leaves the state as the reader left
  // it.
  if (result.outcome == toolkit::OpenOutcome::failed) {
    s.messageHeading = "The file could not be opened";
    s.message = result.message;
  }
}

enum class ClickResult { none, save, open, exit };

// A click acts on the one control drawn under it on the screen shown, and nothing else.
ClickResult clickOn(QuelvarinState& s, Screen screen) {
  // Within each screen the first matching control wins. On the build screen a hovered code takes
  // precedence over every button.
  switch (screen) {
    case Screen::build:
      if (s.abcd != 0) {
        tesseract::chooseCode(s, s.abcd);
      } else if (s.changeScreen) {
        s.screen = Screen::planeView;
      } else if (s.back0Screen) {
        tesseract::stepBack(s);
      } else if (s.exit0Screen) {
        return ClickResult::exit;
      }
      break;
    case Screen::editor:
      if (s.changeScreen) {
        s.screen = Screen::planeView;
      } else if (s.back0Screen) {
        tesseract::stepBack(s);
      } else if (s.exit0Screen) {
        return ClickResult::exit;
      } else if (s.save0Screen) {
        return ClickResult::save;
      } else if (s.open0Screen) {
        return ClickResult::open;
      } else if (s.checkerScreen) {
        enterChecker(s);
      } else if (s.resetScreen) {
        tesseract::resetToCompletion(s);
      } else if (s.restartScreen) {
        tesseract::restartBuild(s);
      } else if (s.traditionalScreen) {
        s.traditional = 1 - s.traditional;
      } else if (s.reverseScreen) {
        reverseAxis(s, s.reverseScreen);
      }
      break;
    case Screen::planeView:
      if (s.changeScreen) {
        s.screen = Screen::build;
      } else if (s.back1Screen) {
        tesseract::stepBack(s);
      } else if (s.exit1Screen) {
        return ClickResult::exit;
      } else if (s.save1Screen && s.completed) {
        return ClickResult::save;
      } else if (s.open1Screen) {
        return ClickResult::open;
      } else if (s.gridPosition != 0) {
        s.whichPlane[0] = (s.gridPosition - 1) % 16 + 1;
        s.whichPlane[1] = (s.gridPosition - 1) / 16 + 1;
      }
      break;
    case Screen::checker:
      if (s.exit2Screen) {
        return ClickResult::exit;
      } else if (s.tempType) {
        // tempType holds the type plus 1, with 0 meaning no type button.
        s.type = s.tempType - 1;
      } else if (s.editorScreen) {
        leaveChecker(s);
      } else if (s.scantScreen) {
        s.scantActive = toolkit::nextScanMode(s.scantActive);
      } else if (s.scanpScreen) {
        s.scanpActive = toolkit::nextScanMode(s.scanpActive);
      }
      break;
  }
  return ClickResult::none;
}

void checkerPass(QuelvarinState& s, double now) {
  // Thanks to short-circuiting, subType advances only on a due scan step. Past maxSubType - 1 it
  // wraps to 0, and the type moves on modulo typeCount. The type and position scans step at
  // intervals of 1.0 and 0.3 in the units of now.
  if (toolkit::scanStepDue(s.scantActive, s.typeTimer, 1.0, now) && ++s.subType > s.maxSubType - 1) {
    s.subType = 0;
    s.type = (s.type + 1) % tesseract::typeCount;
  }
  if (toolkit::scanStepDue(s.scanpActive, s.positionTimer, 0.3, now)) advancePosition(s);
  // The figure is rebuilt from the sliders in every checker pass, and its sum is computed after
  // it.
  tesseract::addCheck(s, s.type, s.subType, s.wPos, s.xPos, s.yPos, s.zPos);
  tesseract::sumFigure(s);
}

toolkit::PassOutcome actOnInput(QuelvarinState& s, double now, const toolkit::Services& services) {
  bool click = s.pointer.clicked();
  // A message about a file that did not open takes the next click, and only closes.
  if (!s.message.empty() && click) {
    s.message.clear();
    click = false;
  }
  Screen const shown = shownScreen(s);
  // A click acts only when pressScreen matches the screen shown.
  ClickResult const clicked = click && s.pressScreen == shown ? clickOn(s, shown) : ClickResult::none;
  if (clicked == ClickResult::exit) return toolkit::PassOutcome::quit;
  // All 16 base tesseracts are complete once baseCubeNumber passes 15.
  if (s.baseCubeNumber > 15) s.completed = 1;
  findGrabbable(s);
  // The screen is read again because the click may have changed it.
  Screen const next = shownScreen(s);
  // The sum starts from 0 on the checker and editor screens, and only the checker pass recomputes
  // it.
  if (next == Screen::checker || next == Screen::editor) s.additionSum = 0;
  if (next == Screen::checker)
    checkerPass(s, now);
  else if (s.screen == Screen::build)  // the build screen or the editor
    copyPositions(zeros(s), sliders(s));
  // The roll runs after the positions are final for this pass.
  tesseract::rollShownTesseract(s);
  // Saved last, so the file holds the tesseract as shown after this pass.
  if (clicked == ClickResult::save) save(s, services.saveDialog);
  if (clicked == ClickResult::open)
    takeOpenResult(
        s, toolkit::openFile(services.openDialog, {"Quelvarinn", "Open Tesseract"}, tesseractReader(s)));
  return toolkit::PassOutcome::carryOn;
}

}  // namespace

void advancePosition(QuelvarinState& s) {
  // Steps the four sliders as an odometer in base 16.
  toolkit::advanceOdometer({&s.wPos, &s.xPos, &s.yPos, &s.zPos}, 16);
}

void openTesseractFile(QuelvarinState& s, const std::string& path) {
  takeOpenResult(s, toolkit::openPath(path, tesseractReader(s)));
}

toolkit::PassOutcome controllerPass(QuelvarinState& s, double now, const toolkit::Services& services) {
  toolkit::PassOutcome const outcome = actOnInput(s, now, services);
  // The pointer's pass ends after the input has been acted on, whatever the outcome.
  toolkit::endPass(s.pointer);
  return outcome;
}

}  // namespace quelvarin
