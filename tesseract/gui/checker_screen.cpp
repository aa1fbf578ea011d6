// The checker screen: the figure's values, positions and sum, the scan and type buttons,
// the sub-type slider and the map of the tesseract with the figure's cells lit.
#include <GL/freeglut.h>

#include "tesseract/core/checker.h"
#include "tesseract/gui/draw.h"
#include "tesseract/gui/drags.h"
#include "tesseract/gui/grids.h"
#include "tesseract/gui/screens.h"

namespace quelvarin {

using toolkit::alignCenter;
using toolkit::glWrite;

namespace {

// Lists the 16 cells of the figure with figureValue and their positions counted from 1, then draws
// a rule and additionSum beneath.
void drawValues(const QuelvarinState& s) {
  void* const font = GLUT_BITMAP_HELVETICA_12;
  toolkit::TextBatch texts;
  glWrite(895, 612, 0, alignCenter, font, draw::yellow, "Values");
  glWrite(970, 612, 0, alignCenter, font, draw::yellow, "w-x-y-z");
  for (int k = 0; k < 16; ++k) {
    auto const i = static_cast<std::size_t>(k);
    float const y = fl(596 - 14 * k);
    glWrite(895, y, 0, alignCenter, font, draw::yellow, "%d", tesseract::figureValue(s, k));
    glWrite(970, y, 0, alignCenter, font, draw::yellow, "%d-%d-%d-%d", s.waddPos[i] + 1, s.xaddPos[i] + 1,
            s.yaddPos[i] + 1, s.zaddPos[i] + 1);
  }
  glWrite(895, 383, 0, alignCenter, font, draw::yellow, "______");
  glWrite(895, 365, 0, alignCenter, font, draw::yellow, "%d", s.additionSum);
}

void drawButtons(const QuelvarinState& s) {
  auto label = [](float x, float y, const char* text) {
    glWrite(x, y, 0, alignCenter, GLUT_BITMAP_HELVETICA_18, draw::yellow, "%s", text);
  };
  toolkit::TextBatch texts;
  label(670, 330, "scan");
  label(670, 310, "types");
  label(770, 330, "scan");
  label(770, 310, "positions");
  label(870, 330, "base line");
  label(870, 310, "editor");
  label(970, 320, "EXIT");
  // The labels are flushed before the outlines are drawn.
  texts.flush();
  for (toolkit::rect const& r : {s.exit2Selected, s.scantSelected, s.scanpSelected, s.editorSelected})
    draw::outline(r);  // in the current colour, the labels' yellow
}

// The sub-type labels of the current type are drawn in a column 14 pixels apart. The type buttons
// are laid out three per row, 80 pixels across and 20 down. For example, type 4 sits in column 1,
// row 1, with its label at x 759 and y 260.
void drawTypes(const QuelvarinState& s) {
  toolkit::TextBatch texts;
  glWrite(970, 280, 0, alignCenter, GLUT_BITMAP_HELVETICA_18, draw::yellow, "sub type");
  auto const& labels = tesseract::subTypeLabels(s.type);
  for (std::size_t n = 0; n < labels.size(); ++n)
    glWrite(970, fl(260 - 14 * static_cast<int>(n)), 0, alignCenter, GLUT_BITMAP_HELVETICA_12, draw::yellow,
            labels[n]);
  for (int t = 0; t < tesseract::typeCount; ++t)
    glWrite(fl(679 + 80 * (t % 3)), fl(280 - 20 * (t / 3)), 5, alignCenter, GLUT_BITMAP_TIMES_ROMAN_10,
            draw::yellow, tesseract::typeNames()[static_cast<std::size_t>(t)]);
  texts.flush();
  // Over the type buttons (x 640..878, y 35..293) the highlight follows the mouse.
  toolkit::point const mouse{fl(s.pointer.x), fl(s.pointer.y)};
  bool const overTypes = toolkit::contains({639, 879, 294, 34, 0}, mouse);
  toolkit::rect r = s.typeSelected;
  // Away from the buttons, the outline marks the current type. For type 4 that is left 720, right
  // 798, top 273 and bottom 255.
  if (!overTypes) {
    float const column = fl(80 * (s.type % 3)), row = fl(20 * (s.type / 3));
    r = {640 + column, 718 + column, 293 - row, 275 - row, 0};
  }
  // The depth is set on both paths, whether the outline follows the mouse or marks the current
  // type.
  r.z = 10;
  draw::outline(r);
}

// While the slider is held, the triangle follows the pointer, clamped between sub type 0 and
// maxSubType - 1. For example, with m = 3 the tip stays within 236..264, matching 264 - 14 * sub
// for sub 0..2. Otherwise the triangle sits at subType in pale yellow.
void drawSubTypeSlider(QuelvarinState& s) {
  int const m = s.maxSubType;
  if (subTypeSliderHeld(s)) {
    draw::triangle(910, fl(clampTo(s.pointer.y + 6, 284 - 14 * m, 270)), 930,
                   fl(clampTo(s.pointer.y, 278 - 14 * m, 264)), 910,
                   fl(clampTo(s.pointer.y - 6, 272 - 14 * m, 258)), 0, draw::yellow);
  } else {
    float const sub = fl(s.subType);
    draw::triangle(910, 270 - 14 * sub, 930, 264 - 14 * sub, 910, 258 - 14 * sub, 0, draw::paleYellow);
  }
  // The slider is applied after it is drawn in each pass.
  applySubTypeSlider(s);
}

void drawMap(const QuelvarinState& s) {
  for (std::size_t k = 0; k < 16; ++k) {
    float const w = fl(s.waddPos[k]), x = fl(s.xaddPos[k]), y = fl(s.yaddPos[k]), z = fl(s.zaddPos[k]);
    draw::fill(2 * (19 * y + w) + 20, 2 * (19 * y + w) + 22, 624 - 38 * z - 2 * x, 622 - 38 * z - 2 * x, 0,
               draw::white);
  }
  draw::setColour(draw::black);
  grids::tesseract.draw();
}

}  // namespace

// The slider panel comes first, then the values, buttons and types, and the map is drawn last.
void drawCheckerScreen(QuelvarinState& s) {
  drawSliderPanel(s, "MAGIC CONSTANT", 745, "Position Sliders");
  drawValues(s);
  drawButtons(s);
  drawTypes(s);
  drawSubTypeSlider(s);
  drawMap(s);
}

}  // namespace quelvarin
