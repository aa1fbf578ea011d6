#include "tesseract/gui/controller.h"

#include <array>
#include <fstream>

#include "tesseract/core/building.h"
#include "tesseract/core/checker.h"
#include "tesseract/core/conformations.h"
#include "tesseract/core/file.h"
#include "toolkit/save_file.h"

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
  toolkit::saveFile("Quelvarinn", "Save Tesseract", "tesseractdrop.txt",
                    [&s](std::ofstream& out) {
                      tesseract::writeCubeToFile(out, s.showTesseract, s.alphaNumCode,
                                                 s.traditional);
                    });
}

void baseLineEditorClicks(QuelvarinState& s) {
  if (s.click && s.resetScreen) tesseract::resetToCompletion(s);
  if (s.click && s.restartScreen) tesseract::restartBuild(s);
  if (s.click && s.traditionalScreen) s.traditional = 1 - s.traditional;
  // Drag targets: the handle above each column of the current table, and its four rows.
  for (int i = 0; i < 16; ++i)
    if (s.mousex >= 594 + 26 * i && s.mousex <= 617 + 26 * i && s.mousey > 299 && s.mousey < 322)
      s.upDown = i + 1;
  for (int k = 0; k < 4; ++k)
    if (s.mousex >= 594 && s.mousex <= 1010 && s.mousey >= 284 - 18 * k && s.mousey <= 298 - 18 * k)
      s.upDown = 17 + k;
  if (s.click && s.reverseScreen) {
    int const axis = s.reverseScreen;
    tesseract::codeReverse(s.rawCode, axis);
    tesseract::codeReorder(s, s.rawCode);
    for (int i = 0; i < 16; ++i) s.alphaNumCode[i][axis - 1] = tesseract::codeName(s.rawCode[i][axis - 1]);
  }
}

void sliderHover(QuelvarinState& s) {
  int const positions[4] = {s.wPos, s.xPos, s.yPos, s.zPos};
  for (int k = 0; k < 4; ++k) {
    int const x0 = 640 + 50 * k, p = positions[k];
    if (s.mousex >= x0 && s.mousex <= x0 + 20 && s.mousey >= 539 - 12 * p && s.mousey <= 551 - 12 * p) {
      s.upDown = 1;
      s.slider = k + 1;
    }
  }
  if (s.mousex >= 910 && s.mousex <= 930 && s.mousey >= 258 - 14 * s.subType &&
      s.mousey <= 270 - 14 * s.subType) {
    s.upDown = 1;
    s.slider = 5;
  }
}

bool due(int active, double& timer, double interval, double now) {
  if (active == 2) return true;
  if (active == 1 && now - timer >= interval) {
    timer = now;
    return true;
  }
  return false;
}

void checkerPass(QuelvarinState& s, double now) {
  if (s.click && s.tempType) s.type = s.tempType - 1;
  if (s.click && s.editorScreen) leaveChecker(s);
  if (s.click && s.scantScreen) s.scantActive = (s.scantActive + 1) % 3;
  if (due(s.scantActive, s.typeTimer, 1.0, now) && ++s.subType > s.maxSubType - 1) {
    s.subType = 0;
    s.type = (s.type + 1) % tesseract::typeCount;
  }
  if (s.click && s.scanpScreen) s.scanpActive = (s.scanpActive + 1) % 3;
  if (due(s.scanpActive, s.positionTimer, 0.3, now)) advancePosition(s);
  tesseract::addCheck(s, s.type, s.subType, s.wPos, s.xPos, s.yPos, s.zPos);
  tesseract::sumFigure(s);
}

}  // namespace

void advancePosition(QuelvarinState& s) {
  for (int* wheel : sliders(s)) {
    if (*wheel < 15) {
      ++*wheel;
      return;
    }
    *wheel = 0;
  }
}

PassOutcome controllerPass(QuelvarinState& s, double now) {
  if (s.buildCube != 1) s.upDown = 0;
  if (s.click && s.abcd != 0 && s.buildCube == 0) tesseract::chooseCode(s, s.abcd);
  if (s.click && s.changeScreen && s.buildCube != 2) s.buildCube ^= 1;
  if (s.click && ((s.back0Screen && s.buildCube == 0) || (s.back1Screen && s.buildCube == 1)))
    tesseract::stepBack(s);
  if (s.click && ((s.exit0Screen && s.buildCube == 0) || (s.exit1Screen && s.buildCube == 1) ||
                  (s.exit2Screen && s.buildCube == 2)))
    return PassOutcome::exitProgram;
  if (s.click && s.completed && ((s.save0Screen && s.buildCube == 0) || (s.save1Screen && s.buildCube == 1)))
    save(s);
  if (s.click && s.checkerScreen && s.completed && s.buildCube != 2) enterChecker(s);
  if (s.click && s.buildCube == 1 && s.gridPosition != 0) {
    s.whichPlane[0] = (s.gridPosition - 1) % 16 + 1;
    s.whichPlane[1] = (s.gridPosition - 1) / 16 + 1;
  }
  if (s.buildCube == 0 && s.completed) baseLineEditorClicks(s);
  if (s.baseCubeNumber > 15) s.completed = 1;
  if (s.buildCube == 2 || (s.buildCube == 0 && s.completed)) {
    s.additionSum = 0;
    sliderHover(s);
  }
  if (s.buildCube == 2) {
    checkerPass(s, now);
  } else if (s.buildCube == 0) {
    copyPositions(zeros(s), sliders(s));
  }
  tesseract::rollShownTesseract(s);
  s.click = 0;
  return PassOutcome::carryOn;
}

}  // namespace quelvarin
