#pragma once
// Drives a program's controller as the toolkit's shell does: the input recorded in the
// state's Pointer with the program's hooks, controller passes at a clock the test holds,
// and scripted Save and Open dialogs in the Services record.
//
// `Program` names the program: the types State and Services, the hooks
// pointed(State&) and button(State&, bool down), pass(State&, double now, Services const&),
// services(SaveDialog&, OpenDialog&) making the record, and startTime, the clock's first
// reading.
#include <memory>
#include <string>
#include <utility>

#include "tests/scripted_open_dialog.h"
#include "tests/scripted_save_dialog.h"
#include "toolkit/pointer.h"
#include "toolkit/services.h"

namespace shell_testing {

// The shell's callbacks, for drivers and fuzz tests alike.
// The mouse at window pixel (windowX, windowY), y downwards, in a window of that size.
template <class Program>
void recordMove(typename Program::State& state, int windowX, int windowY, int width, int height) {
  toolkit::moveTo(state.pointer, windowX, windowY, width, height);
  Program::pointed(state);
}
// A button goes down or up.
template <class Program>
void recordButton(typename Program::State& state, bool down) {
  Program::button(state, down);
  if (down)
    toolkit::press(state.pointer);
  else
    toolkit::release(state.pointer);
}

// One recorded event of the controller fuzz tests as the shell records it: 'M' a move to
// window pixel (a, b), 'D'/'U' a button down/up, 'K' key a. Returns false for Escape, which
// ends the program; other kinds are no input and change nothing.
template <class Program>
bool recordEvent(typename Program::State& state, char kind, int a, int b, int width, int height) {
  switch (kind) {
    case 'M': recordMove<Program>(state, a, b, width, height); return true;
    case 'D': recordButton<Program>(state, true); return true;
    case 'U': recordButton<Program>(state, false); return true;
    case 'K':
      if (a == 27) return false;
      toolkit::type(state.pointer, static_cast<unsigned char>(a));
      return true;
    default: return true;
  }
}

// A canvas point (1024 x 640, y upwards).
struct CanvasPoint {
  int x, y;
};

// When the driver runs controller passes by itself.
enum class Passes {
  // Every move, press, release and key is followed by one pass, as when the shell's idle
  // pass runs between any two events.
  afterEachEvent,
  // Moves, presses, releases and keys are only recorded; the next pass acts on all of
  // them at once, as when events come faster than the passes.
  whenAsked,
};

template <class Program>
class ShellDriver {
 public:
  using State = typename Program::State;

 private:
  std::unique_ptr<State> owned_ = std::make_unique<State>();  // big: not on the stack

 public:
  State& state = *owned_;
  double now = Program::startTime;
  int quits = 0;                                 // passes that ended the program
  testing_files::ScriptedSaveDialog saveDialog;  // cancelled unless given an answer
  testing_files::ScriptedOpenDialog openDialog;  // likewise
  typename Program::Services services = Program::services(saveDialog, openDialog);

  explicit ShellDriver(Passes passes) : passes_(passes) {}
  // A moved driver keeps the state, the clock and the passes; its dialogs start afresh
  // (the services name the driver's own dialogs).
  ShellDriver(ShellDriver&& other) noexcept
      : owned_(std::move(other.owned_)), now(other.now), quits(other.quits), passes_(other.passes_) {}
  ShellDriver& operator=(ShellDriver&&) = delete;

  // One controller pass at `now`.
  toolkit::PassOutcome pass() {
    toolkit::PassOutcome const outcome = Program::pass(state, now, services);
    if (outcome == toolkit::PassOutcome::quit) ++quits;
    return outcome;
  }
  // The mouse moves to canvas point (x, y), y upwards, on a 1024 x 640 window.
  void moveTo(int x, int y) { moveToWindow(x, 640 - y, 1024, 640); }
  void moveTo(CanvasPoint at) { moveTo(at.x, at.y); }
  // The mouse moves to window pixel (x, y), y downwards, in a window of the given size.
  void moveToWindow(int x, int y, int width, int height) {
    recordMove<Program>(state, x, y, width, height);
    eventDone();
  }
  void press() {
    recordButton<Program>(state, true);
    eventDone();
  }
  void release() {
    recordButton<Program>(state, false);
    eventDone();
  }
  // A key typed where the mouse is.
  void type(unsigned char key) {
    toolkit::type(state.pointer, key);
    eventDone();
  }
  // Keys typed where the mouse is, one pass after each in either mode: a person types
  // slower than the passes run.
  void type(std::string const& keys) {
    for (char const key : keys) {
      toolkit::type(state.pointer, static_cast<unsigned char>(key));
      pass();
    }
  }
  // Move to (x, y), press and release there; the click has been acted on when this
  // returns (when asked: by one pass after the release, which sees the move, the press
  // and the release together). Quit when a pass of the click ended the program.
  toolkit::PassOutcome click(int x, int y) {
    int const quitsBefore = quits;
    moveTo(x, y);
    press();
    release();
    if (passes_ == Passes::whenAsked) pass();
    return quits > quitsBefore ? toolkit::PassOutcome::quit : toolkit::PassOutcome::carryOn;
  }
  toolkit::PassOutcome click(CanvasPoint at) { return click(at.x, at.y); }

 private:
  Passes passes_;

  void eventDone() {
    if (passes_ == Passes::afterEachEvent) pass();
  }
};

}  // namespace shell_testing
