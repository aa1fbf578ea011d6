#include "cube/gui/input.h"

namespace dorvanta {

void posit(InputState& input, int x, int y, int windowWidth, int windowHeight) {
  input.mousex = static_cast<int>(1024.0 / windowWidth * x);
  input.mousey = static_cast<int>(640.0 - 640.0 / windowHeight * y);
}

void mouse(InputState& input, bool down) {
  if (down) {
    if (input.upDown != 0) input.drag = input.upDown;
    if (input.upDownSlide != 0) input.drags = input.upDownSlide;
    input.clickdown = 1;
    input.dragEnded = 0;
    input.clickdownx = input.mousex;
    input.clickdowny = input.mousey;
    // Only a press on the cube's area of the 3-D view starts turning it.
    bool const overCube = input.mousex >= 176 && input.mousex <= 800 && input.mousey >= 0 &&
                          input.mousey <= 500;
    if (overCube && input.bigCube != 0 && input.freezeSymbol == 0) input.trackCube = 1;
  } else {
    input.click = 1;
    input.dragEnded = input.drag != 0 || input.drags != 0 ? 1 : 0;
    input.drag = 0;
    input.drags = 0;
    input.trackCube = 0;
  }
}

bool keyboard(InputState& input, unsigned char key) {
  if (key == 27) return true;
  if (key >= '1' && key <= '8') input.translator = key - '0';
  return false;
}

}  // namespace dorvanta
