// Sorimath: the order-32 5-D magic hypercube. Start-up; the toolkit's shell records
// the input, runs the controller's passes and draws the screens from the one state
// object.
#include <chrono>
#include <string>
#include <thread>

#include "hypercube/core/generator.h"
#include "hypercube/gui/command_line_help.h"
#include "hypercube/gui/controller.h"
#include "hypercube/gui/input.h"
#include "hypercube/gui/screen_parts.h"
#include "hypercube/gui/searches.h"
#include "toolkit/clock.h"
#include "toolkit/gui/canvas_window.h"
#include "toolkit/gui/gtk_open_dialog.h"
#include "toolkit/gui/gtk_save_dialog.h"
#include "toolkit/gui/program_shell.h"
#include "toolkit/gui/text_log.h"

namespace {

sorimath::SorimathState state;
toolkit::GtkSaveDialog saveDialog;
toolkit::GtkOpenDialog openDialog;
const toolkit::Services services{saveDialog, openDialog};

// While a search runs on its thread, the window is redrawn at most this often,
// so that the drawing leaves the search the rest of the machine.
constexpr double framePeriodWhileSearching = 1.0 / 60;

toolkit::PassOutcome pass(double now) {
  const toolkit::PassOutcome outcome = sorimath::controllerPass(state, now, services);
  if (outcome == toolkit::PassOutcome::carryOn && sorimath::searchRuns(state)) {
    const double rest = framePeriodWhileSearching - (services.clock() - now);
    if (rest > 0) std::this_thread::sleep_for(std::chrono::duration<double>(rest));
  }
  return outcome;
}

bool busy() {
  const bool scanning = state.hyperDone && (state.scantActive != 0 || state.scanpActive != 0);
  return sorimath::searchRuns(state) || scanning;
}

}  // namespace

int main(int argc, char** argv) {
  auto const commandLine = toolkit::readCommandLine(argc, argv, sorimath::about);
  if (commandLine.exitCode) return *commandLine.exitCode;
  hypercube::generatorInitialize();
  toolkit::openCanvasWindow(argc, argv, "Sorimath");
  toolkit::startTextLogFromEnvironment();
  // Sorimath FILE: the saved hypercube is shown as it was saved.
  if (commandLine.file) sorimath::openHypercubeFile(state, *commandLine.file);

  toolkit::Program program;
  program.pointer = &state.pointer;
  program.pass = pass;
  program.draw = [](double) { sorimath::drawScreen(state); };
  program.busy = busy;
  program.pointed = [] { sorimath::pointed(state); };
  program.button = [](bool down) { sorimath::button(state, down); };
  // Escape and EXIT: the search thread stops before the program ends.
  program.atExit = [] { sorimath::stopSearches(state); };
  toolkit::runProgram(program);
}
