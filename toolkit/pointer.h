#pragma once
// What the input callbacks record for the controller's next pass: where the mouse is on
// the canvas, what its buttons did, what it holds, and the keys typed. The shell's
// callbacks record the events; the program names the item under the mouse that a press
// may take hold of, and follows a held item that changes place while it is dragged.
#include <vector>

namespace toolkit {

// A key typed since the last pass and where the mouse was on the canvas at that moment.
struct TypedKey {
  unsigned char key;
  int x;
  int y;
};

struct Pointer {
  int x = 0, y = 0;            // canvas position (1024 x 640, y upwards), truncated
  bool pressed = false;        // a button went down since the last pass
  bool released = false;       // a button went up since the last pass
  int pressX = 0, pressY = 0;  // canvas position of the latest press
  int grabbable = 0;           // the item under the mouse a press takes hold of (0 none)
  int held = 0;                // the item the latest press took hold of, until the release
  bool endedDrag = false;      // the latest release let go of a held item
  std::vector<TypedKey> keys;  // typed since the last pass, oldest first

  // A release that did not end a drag: the end of a drag lands on nothing it passes over.
  bool clicked() const { return released && !endedDrag; }
};

// The mouse at window pixel (windowX, windowY), y downwards, in a window of the given
// size, onto the canvas, which the window shows stretched.
void moveTo(Pointer& pointer, int windowX, int windowY, int windowWidth, int windowHeight);

// A button went down: the press takes hold of the grabbable item (if any).
void press(Pointer& pointer);

// A button went up: whatever was held is let go.
void release(Pointer& pointer);

// A key was typed where the mouse is.
void type(Pointer& pointer, unsigned char key);

// The controller has acted on the recorded input: the one-shot events are cleared.
void endPass(Pointer& pointer);

}  // namespace toolkit
