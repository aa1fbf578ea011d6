#pragma once
// The shell every program runs in. The program supplies its controller pass and its
// frame, bound to its one state object; the shell owns the window's callbacks: it records
// the input in the program's Pointer, runs a pass when the program is idle (and stops
// running them while nothing moves by itself), draws and shows each frame, writes the
// frame's text log, and ends the program on Escape or when a pass says so.
#include <functional>
#include <string>
#include <vector>

#include "toolkit/pointer.h"
#include "toolkit/services.h"

namespace toolkit {

struct Program {
  Pointer* pointer = nullptr;  // the program's recorded input
  // One controller pass at clock reading `now`: acts on the pointer and clears its
  // one-shot events (endPass).
  std::function<PassOutcome(double now)> pass;
  // One frame into the back buffer; the shell shows it.
  std::function<void(double now)> draw;
  // True while the window changes by itself (an animation, a scan or search step): passes
  // and frames keep coming. Otherwise the program sleeps until input arrives. Empty:
  // always busy.
  std::function<bool()> busy;
  // After the pointer moved: the program's hover tests, which may name the item a press
  // would take hold of (pointer->grabbable). Optional.
  std::function<void()> pointed;
  // Before the pointer records a press (down) or a release. Optional.
  std::function<void(bool down)> button;
  // The program's own status lines for the text log ("name value"). Optional.
  std::function<std::vector<std::string>()> status;
  // Before the program ends, with status 0. Optional.
  std::function<void()> atExit;
};

// Registers the callbacks on the open canvas window and runs the main loop; never returns.
[[noreturn]] void runProgram(Program const& program);

// The mouse releases the program had recorded before its latest pass began.
long releasesBeforeLastPass();

}  // namespace toolkit
