#pragma once

namespace dorvanta {

// What the input callbacks record for the controller; all start at 0.
struct InputState {
  int mousex = 0, mousey = 0;          // canvas position, y upwards, truncated
  int clickdown = 0;                   // a button went down since the last idle pass
  int click = 0;                       // a button went up since the last idle pass
  int clickdownx = 0, clickdowny = 0;  // canvas position of the last press
  int upDown = 0;                      // draggable control under the mouse (set by the controller)
  int upDownSlide = 0;                 // over a position slider knob (set by the controller)
  int drag = 0, drags = 0;             // control and slider being dragged
  int dragEnded = 0;                   // the last release ended a drag: it is no click
  int trackCube = 0;                   // the 3-D cube is being turned with the mouse
  int bigCube = 0;                     // the 3-D view is shown
  int freezeSymbol = 0;                // a transformation is selected or running
  int translator = 0;                  // last digit 1..8 typed
  int count = 0;                       // idle passes so far
};

// Mouse position in window pixels to the 1024x640 canvas.
void posit(InputState& input, int x, int y, int windowWidth, int windowHeight);

// A button press (down = true) or release.
void mouse(InputState& input, bool down);

// A typed key. Returns true when the program must end (Escape).
bool keyboard(InputState& input, unsigned char key);

}  // namespace dorvanta
