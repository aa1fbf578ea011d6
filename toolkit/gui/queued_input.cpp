#include "toolkit/gui/queued_input.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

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
    case KeyRelease:
      return event->xany.window == target->window;
    default:
      return False;
  }
}

}  // namespace

void dropQueuedGlutInput() {
  Display* display = glXGetCurrentDisplay();
  Window window = glXGetCurrentDrawable();
  if (display == nullptr || window == 0) return;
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

}  // namespace toolkit
