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
#include "toolkit/open_file.h"
#include "toolkit/save_file.h"
#include "toolkit/scans.h"

namespace quelvarin {

namespace {

using Positions = std::array<int*, 4>;  // w, x, y, z

Positions sliders(QuelvarinState& s) { return {&s.wPos, &s.xPos, &s.yPos, &s.zPos}; }
Positions zeros(QuelvarinState& s) { return {&s.editwPos, &s.editxPos, &s.edityPos, &s.editzPos}; }
Positions checks(QuelvarinState& s) { return {&s.checkwPos, &s.checkxPos, &s.checkyPos, &s.checkzPos}; }

void copyPositions(Positions const& to, Positions const& from) {
  for (std::size_t a = 0; a < 4; ++a) *to[a] = *from[a];
}

// Entering the checker, the zero positions take the sliders and the sliders the stored
// checker positions; leaving it, the other way round.
void enterChecker(QuelvarinState& s) {
  copyPositions(zeros(s), sliders(s));
  copyPositions(sliders(s), checks(s));
  s.buildCube = 2;
}

void leaveChecker(QuelvarinState& s) {
  copyPositions(checks(s), sliders(s));
  copyPositions(sliders(s), zeros(s));
  s.buildCube = 0;
}

void save(QuelvarinState& s) {
  auto const outcome = toolkit::saveFile("Quelvarinn", "Save Tesseract", "tesseractdrop.txt",
                                         [&s](std::ofstream& out) {
                                           tesseract::writeCubeToFile(out, s.showTesseract, s.alphaNumCode,
                                                                      s.traditional);
                                         });
  if (outcome == toolkit::SaveOutcome::failed) {
    s.messageHeading = "The file could not be saved";
    s.message = toolkit::notSavedNotice();
  }
}

// Drag targets on the editor: the handle above each column of the current table, and
// its four rows.
void editorDragTargets(QuelvarinState& s) {
  for (int i = 0; i < 16; ++i)
    if (s.mousex >= 594 + 26 * i && s.mousex <= 617 + 26 * i && s.mousey > 299 && s.mousey < 322)
      s.upDown = i + 1;
  for (int k = 0; k < 4; ++k)
    if (s.mousex >= 594 && s.mousex <= 1010 && s.mousey >= 284 - 18 * k && s.mousey <= 298 - 18 * k)
      s.upDown = 17 + k;
}

void reverseAxis(QuelvarinState& s, int axis) {
  tesseract::codeReverse(s.rawCode, axis);
  tesseract::codeReorder(s, s.rawCode);
  for (int i = 0; i < 16; ++i) s.alphaNumCode[i][axis - 1] = tesseract::codeName(s.rawCode[i][axis - 1]);
}

// The knobs of the position sliders (editor and checker) and of the sub-type slider
// (checker only) under the mouse.
void sliderHover(QuelvarinState& s, Screen screen) {
  int const positions[4] = {s.wPos, s.xPos, s.yPos, s.zPos};
  for (int k = 0; k < 4; ++k) {
    int const x0 = 640 + 50 * k, p = positions[k];
    if (s.mousex >= x0 && s.mousex <= x0 + 20 && s.mousey >= 539 - 12 * p && s.mousey <= 551 - 12 * p) {
      s.upDown = sliderKnob;
      s.slider = k + 1;
    }
  }
  if (screen == Screen::checker && s.mousex >= 910 && s.mousex <= 930 &&
      s.mousey >= 258 - 14 * s.subType && s.mousey <= 270 - 14 * s.subType) {
    s.upDown = sliderKnob;
    s.slider = 5;
  }
}

// The tesseract of a file, completed, on the base line editor with its zero positions
// (the editor's sliders) and numbering; scans and drags of the old one stop.
void showOpenedTesseract(QuelvarinState& s, const tesseract::TesseractFile& file) {
  tesseract::applyTesseractFile(s, file);
  copyPositions(sliders(s), zeros(s));
  for (int* p : checks(s)) *p = 0;
  s.buildCube = 0;
  s.scantActive = s.scanpActive = 0;
  s.upDown = s.drag = 0;
}

toolkit::FileReader tesseractReader(QuelvarinState& s) {
  return [&s](std::string_view text) {
    std::string error;
    const std::optional<tesseract::TesseractFile> file = tesseract::readTesseractFile(text, error);
    if (file) showOpenedTesseract(s, *file);
    return error;
  };
}

void takeOpenResult(QuelvarinState& s, const toolkit::OpenResult& result) {
  if (result.outcome == toolkit::OpenOutcome::failed) {
    s.messageHeading = "The file could not be opened";
    s.message = result.message;
  }
}

enum class ClickResult { none, save, open, exit };

// A click acts on the one control drawn under it on the screen shown, and nothing else.
ClickResult clickOn(QuelvarinState& s, Screen screen) {
  switch (screen) {
    case Screen::build:
      if (s.abcd != 0) {
        tesseract::chooseCode(s, s.abcd);
      } else if (s.changeScreen) {
        s.buildCube = 1;
      } else if (s.back0Screen) {
        tesseract::stepBack(s);
      } else if (s.exit0Screen) {
        return ClickResult::exit;
      }
      break;
    case Screen::editor:
      if (s.changeScreen) {
        s.buildCube = 1;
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
        s.buildCube = 0;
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
  if (toolkit::scanStepDue(s.scantActive, s.typeTimer, 1.0, now) && ++s.subType > s.maxSubType - 1) {
    s.subType = 0;
    s.type = (s.type + 1) % tesseract::typeCount;
  }
  if (toolkit::scanStepDue(s.scanpActive, s.positionTimer, 0.3, now)) advancePosition(s);
  tesseract::addCheck(s, s.type, s.subType, s.wPos, s.xPos, s.yPos, s.zPos);
  tesseract::sumFigure(s);
}

}  // namespace

void advancePosition(QuelvarinState& s) { toolkit::advanceOdometer({&s.wPos, &s.xPos, &s.yPos, &s.zPos}, 16); }

void openTesseractFile(QuelvarinState& s, const std::string& path) {
  takeOpenResult(s, toolkit::openPath(path, tesseractReader(s)));
}

PassOutcome controllerPass(QuelvarinState& s, double now) {
  // A message about a file that did not open takes the next click, and only closes.
  if (!s.message.empty() && s.click) {
    s.message.clear();
    s.click = 0;
  }
  if (s.buildCube != 1) s.upDown = 0;
  Screen const shown = shownScreen(s);
  ClickResult const clicked = s.click && s.pressScreen == shown ? clickOn(s, shown) : ClickResult::none;
  s.click = 0;
  if (clicked == ClickResult::exit) return PassOutcome::exitProgram;
  if (s.baseCubeNumber > 15) s.completed = 1;
  if (s.buildCube == 0 && s.completed) editorDragTargets(s);
  if (s.buildCube == 2 || (s.buildCube == 0 && s.completed)) {
    s.additionSum = 0;
    sliderHover(s, shownScreen(s));
  }
  if (s.buildCube == 2) {
    checkerPass(s, now);
  } else if (s.buildCube == 0) {
    copyPositions(zeros(s), sliders(s));
  }
  tesseract::rollShownTesseract(s);
  // Saved last, so the file holds the tesseract as shown after this pass.
  if (clicked == ClickResult::save) save(s);
  if (clicked == ClickResult::open)
    takeOpenResult(s, toolkit::openFile("Quelvarinn", "Open Tesseract", tesseractReader(s)));
  return PassOutcome::carryOn;
}

}  // namespace quelvarin
