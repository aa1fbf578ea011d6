#pragma once

#include <functional>
#include <string>

#include "cube/gui/dorvanta_state.h"
#include "toolkit/services.h"

namespace dorvanta {

// The pick geometry of the small model cube on "Transformations": each face
// alone (names 15..20), the pairs of opposite faces (15..17), the edge lines (18..23).
enum class PickGeometry { singleFaces, facePairs, edgeLines };

// What the controller needs from outside the state: the dialogs and the clock, and
// picking on the OpenGL model. Tests stand in for all of them.
struct Services : toolkit::Services {
  // The pick name under canvas point (x, y) within a size x size square, -1 for none.
  std::function<int(int x, int y, PickGeometry geometry, double size)> pickSymbol;
};

// One pass of the controller (the idle callback): acts on the input recorded
// since the last pass, then clears its one-shot events. `now` is the clock
// reading for the timed scans and animations. "Quit" ends the program.
toolkit::PassOutcome controllerPass(DorvantaState& state, double now, const Services& services);

// Opens a saved cube file ("Open" in the menu asks services.openDialog for it): its
// cube appears finished on the Base Line Editor; a file that does not read leaves
// everything as it was and sets message.
void openCubeFile(DorvantaState& state, const std::string& path);

// The cube may be finished: nine base cubes, no open slot, or already finished.
bool cubeComplete(const DorvantaState& state);

// A press belongs to the first control that claims it in the pass that sees the
// press (control_ids.h). releasedOn tells whether this pass has a release over
// `control` (the caller's hit test found it under the mouse) whose press landed
// on it too; a release that ends a drag of a column, a row or a slider is no click.
void claimPress(DorvantaState& state, int control);
bool releasedOn(const DorvantaState& state, int control);

// The squares view is shown, not the 3-D view or a change between the two.
bool squaresShown(const DorvantaState& state);
// The position sliders are shown: the 3-D view of a finished cube, its view change ended.
bool slidersShown(const DorvantaState& state);

// The parts of a pass, in the order the pass runs them.
toolkit::PassOutcome menuPass(DorvantaState& state, const Services& services);
void buildScreenPass(DorvantaState& state);
void finishedScreenPass(DorvantaState& state, double now, const Services& services);
void magicConstantPass(DorvantaState& state, double now);

}  // namespace dorvanta
