/*
 * Draws a message box centred on canvas point (512, 320). The message is wrapped to 72 characters
 * and the box grows by 18 units per line. The frame and the texts are drawn at rising depth in
 * front of the fill. wrappedLines breaks each line at the last blank before the limit and skips
 * the blanks after the break.
 */
#include "toolkit/gui/message_box.h"

#include <GL/freeglut.h>

#include "toolkit/gui/canvas_text.h"

namespace toolkit {

namespace {

constexpr float front = 900;  // nearer than anything the programs draw
constexpr std::size_t lineWidth = 72;

void rectangle(GLenum mode, float left, float bottom, float right, float top, float z) {
  glBegin(mode);
  glVertex3f(left, bottom, z);
  glVertex3f(right, bottom, z);
  glVertex3f(right, top, z);
  glVertex3f(left, top, z);
  glEnd();
}

}  // namespace

std::vector<std::string> wrappedLines(std::string const& message, std::size_t width) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < message.size()) {
    std::size_t end = start + width;
    if (end >= message.size()) {
      end = message.size();
    } else {
      // Searching back from end also finds a blank sitting exactly at the limit; a word with no
      // earlier blank is cut at width. Example: "aaa bbb" with width 5 gives end 3, so the line is
      // "aaa"; start skips the blank to 4, and the next line is "bbb".
      std::size_t const blank = message.rfind(' ', end);
      if (blank != std::string::npos && blank > start) end = blank;
    }
    lines.push_back(message.substr(start, end - start));
    start = end;
    while (start < message.size() && message[start] == ' ') ++start;
  }
  return lines;
}

void drawMessageBox(std::string const& heading, std::string const& message) {
  static constexpr float background[4] = {0.12f, 0.12f, 0.16f, 1};
  static constexpr float frame[4] = {1, 0.3f, 0.3f, 1};
  static constexpr float headingColour[4] = {1, 0.45f, 0.45f, 1};
  static constexpr float textColour[4] = {1, 1, 0.85f, 1};
  glDisable(GL_TEXTURE_2D);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  std::vector<std::string> const lines = wrappedLines(message, lineWidth);
  // The 80 units hold the heading, the prompt and the margins; three lines give height 134, top
  // 387 and bottom 253.
  float const height = 80 + 18 * static_cast<float>(lines.size());
  float const top = 320 + height / 2, bottom = 320 - height / 2;
  glColor4fv(background);
  rectangle(GL_QUADS, 212, bottom, 812, top, front);
  glColor4fv(frame);
  rectangle(GL_LINE_LOOP, 212, bottom, 812, top, front + 1);
  glWrite(512, top - 28, front + 2, alignCenter, GLUT_BITMAP_HELVETICA_18, headingColour, heading);
  float y = top - 52;
  for (std::string const& line : lines) {
    glWrite(512, y, front + 2, alignCenter, GLUT_BITMAP_HELVETICA_12, textColour, line);
    y -= 18;
  }
  glWrite(512, bottom + 12, front + 2, alignCenter, GLUT_BITMAP_HELVETICA_12, headingColour,
          "Click to go on.");
  glPopMatrix();
}

}  // namespace toolkit
