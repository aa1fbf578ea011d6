#include "toolkit/gui/queued_input.h"

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

#include <array>

namespace toolkit {

namespace {

struct Target {
  Window window;
  int xinputOpcode;  // freeglut takes mouse input as XInput2 generic events
};

Bool isGlutInput(Display*, XEvent* event, XPointer arg) {
  auto const* target = reinterpret_cast<Target const*>(arg);
  if (event->type == GenericEvent) return event->xcookie.extension == target->xinputOpcode;
  switch (event->type) {
    case ButtonPress:
    case ButtonRelease:
    case MotionNotify:
    case KeyPress:
    case KeyRelease: return event->xany.window == target->window;
    default: return False;
  }
}

using Keymap = std::array<char, 32>;

// The keys down when the last dialog closed; empty once all of them were released.
Keymap heldAtClose{};
bool watchingHeldKeys = false;

bool anyStillDown(Display* display) {
  Keymap now{};
  XQueryKeymap(display, now.data());
  for (std::size_t i = 0; i < now.size(); ++i)
    if ((heldAtClose[i] & now[i]) != 0) return true;
  return false;
}

void dropQueued(Display* display, Window window) {
  Target target{window, -1};
  int firstEvent = 0;
  int firstError = 0;
  if (!XQueryExtension(display, "XInputExtension", &target.xinputOpcode, &firstEvent, &firstError))
    target.xinputOpcode = -1;
  XSync(display, False);
  XEvent event;
  while (XCheckIfEvent(display, &event, isGlutInput, reinterpret_cast<XPointer>(&target))) {
  }
}

// Polls the keyboard until the held keys are up, then drops the repeats queued so far.
void watchHeldKeys(int) {
  Display* display = glXGetCurrentDisplay();
  Window window = glXGetCurrentDrawable();
  if (display == nullptr || window == 0 || !anyStillDown(display)) {
    if (display != nullptr && window != 0) dropQueued(display, window);
    watchingHeldKeys = false;
    return;
  }
  glutTimerFunc(20, watchHeldKeys, 0);
}

}  // namespace

bool keysHeldFromDialog() { return watchingHeldKeys; }

void dropQueuedGlutInput() {
  Display* display = glXGetCurrentDisplay();
  Window window = glXGetCurrentDrawable();
  if (display == nullptr || window == 0) return;
  dropQueued(display, window);
  XQueryKeymap(display, heldAtClose.data());
  bool const held = anyStillDown(display);
  if (held && !watchingHeldKeys) glutTimerFunc(20, watchHeldKeys, 0);
  watchingHeldKeys = held;
}

}  // namespace toolkit
