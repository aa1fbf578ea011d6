/*
 * Updates the Pointer from window events and clears its one-shot fields after each pass.
 */
#include "toolkit/pointer.h"

namespace toolkit {

void moveTo(Pointer& pointer, int windowX, int windowY, int windowWidth, int windowHeight) {
  // Window pixels scale onto the 1024 by 640 canvas with y flipped; in a 512 by 320 window, pixel
  // (256, 0) becomes (512, 640).
  pointer.x = static_cast<int>(1024.0 / windowWidth * windowX);
  pointer.y = static_cast<int>(640.0 - 640.0 / windowHeight * windowY);
}

void press(Pointer& pointer) {
  pointer.pressed = true;
  pointer.pressX = pointer.x;
  pointer.pressY = pointer.y;
  pointer.held = pointer.grabbable;
  pointer.endedDrag = false;
}

void release(Pointer& pointer) {
  pointer.released = true;
  pointer.endedDrag = pointer.held != 0;
  pointer.held = 0;
}

void type(Pointer& pointer, unsigned char key) { pointer.keys.push_back({key, pointer.x, pointer.y}); }

void endPass(Pointer& pointer) {
  pointer.pressed = false;
  pointer.released = false;
  pointer.keys.clear();
}

}  // namespace toolkit
