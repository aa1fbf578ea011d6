// The cube program's controller under random input (see tests/fuzz_support.h): moves,
// presses, releases and drags aimed at the controls and cells of each screen, keys, and
// idle passes on a controlled clock. After every event nothing crashed or hung, and a
// finished cube holds every number once with every magic sum of the checker.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>

#include "cube/core/base_lines.h"
#include "cube/core/checker.h"
#include "cube/core/transformations.h"
#include "cube/gui/control_ids.h"
#include "cube/gui/controller.h"
#include "cube/gui/drag_swaps.h"
#include "cube/gui/input.h"
#include "cube/gui/layout.h"
#include "cube/gui/motion.h"
#include "cube/gui/number_reversal.h"
#include "tests/fuzz_support.h"
#include "tests/cube_gui/controller_driver.h"
#include "tests/scripted_open_dialog.h"
#include "toolkit/pointer.h"

namespace {

using dorvanta::DorvantaState;

// The state changes of the display callback, which draws nothing here: the frame's
// clock step and convergence of the model, the end of the view change, the spin, the
// end of a finished inversion, the drags of the build and editor tables, the reversal
// of the numbers and the position sliders (cube_views.cpp, display.cpp, build_screens.cpp,
// conformation_panel.cpp, transformations_panel.cpp).
void frame(DorvantaState& state, double now) {
  toolkit::Pointer& in = state.pointer;
  dorvanta::ControllerState& c = state.control;
  cube::TransformState& v = state.view3d;
  // dt is the time since the previous frame; priorTime is then moved to now so that the next frame
  // measures from here.
  float const dt = static_cast<float>(now - state.animation.priorTime);
  state.animation.priorTime = now;
  // The frame eases back to the identity at 2 units per second of frame time; for example, dt =
  // 0.05 gives a step of 0.1.
  v.currentAxes = cube::axesConverge(v.currentAxes, cube::kIdentityAxes, 2 * dt);

  // The model counts as at rest only when it has no rotation angle and an identity orientation.
  auto atRest = [&] { return v.rotateAngle == 0 && v.cubeOrientation == cube::quaternion(); };
  // The first at-rest frame of a view change stamps starttimer, and backtosquares stops later
  // frames from stamping it again.
  if (c.transform && atRest()) {  // the view change of 1.5 s
    if (!state.animation.backtosquares) {
      c.starttimer = now;
      state.animation.backtosquares = true;
    }
    // The change ends after 1.5 s: with starttimer 1000 and now 1001.6, the ratio 1.07 exceeds 1,
    // so the view change stops, rotation is enabled and the timer is cleared.
    if ((now - c.starttimer) / 1.5 > 1) {
      c.transform = false;
      c.cubeRotate = true;
      c.starttimer = 0;
    }
  }
  dorvanta::spinCube(state, dt, now);
  // spinCube runs before these fields are overwritten, so during the spin they still hold the
  // pointer position of the previous frame.
  state.animation.priorMousex = in.x;
  state.animation.priorMousey = in.y;

  // Operations numbered above 13 are cleared only once the model has stopped turning and its axes
  // are back at the identity; with exceptCentre set, operation 14 is kept.
  auto releaseFinishedSymbol = [&](bool exceptCentre) {
    if (c.freezeSymbol > 13 && !(exceptCentre && c.freezeSymbol == 14) && v.rotateAngle == 0 &&
        cube::equalAxes(v.currentAxes, cube::kIdentityAxes)) {
      c.starttimer = 0;
      c.freezeSymbol = 0;
      c.cubeRotate = true;
    }
  };
  int const big = c.bigCube, transform = c.transform;
  // These flags tell which view is on screen. For example, bigCube 0 during a view change whose
  // model is turned counts as showing numbers.
  bool const numbersShown = (big == 1 && !transform) || (big == 0 && transform && !atRest());
  bool const squaresShown = (big == 0 && !transform) || (big == 1 && transform && v.rotateAngle != 0);
  if (numbersShown) {
    // A running reversal keeps its symbol, so the numbers view does not cancel it.
    if (c.cubShift != cube::kReverseNumbers && c.freezeSymbol != cube::kReverseNumbers)
      releaseFinishedSymbol(true);
    state.animation.backtosquares = false;
  }
  if (c.stage == cube::Stage::building && c.buildMode == dorvanta::BuildMode::baseLineArray) {
    // A held handle raises popDrag. Any held item is advanced by arrayDragStep, which returns the
    // place the item now occupies; storing that place lets the next frame continue from there.
    if (dorvanta::grabs::isHandle(in.held)) c.popDrag = true;
    if (in.held != 0) {
      in.held = dorvanta::arrayDragStep(state.numbers, in.held, in.x, in.y);
    } else {
      c.popDrag = false;
    }
  }
  if (squaresShown) {
    releaseFinishedSymbol(false);
    state.animation.backtosquares = false;
  }
  // The reversal is advanced on every frame of the transformations screen, whatever the view.
  if (c.stage == cube::Stage::transformations) dorvanta::advanceReversal(state, now);
  if (c.stage == cube::Stage::baseLineEditor)
    in.held = dorvanta::editorDragStep(state.numbers, in.held, in.x, in.y);
  if (c.bigCube && !c.transform) {
    // A held knob inside the slider region takes the value (414 - y) / 18, clamped to 0..7; y =
    // 405 gives 0 and y = 288 gives 7.
    bool const inDragRegion = in.x >= 46 && in.x <= 164 && in.y >= 287 && in.y <= 411;
    int* const values[3] = {&c.xCheckSquare, &c.yCheckSquare, &c.zCheckSquare};
    for (int s = 1; s <= 3; ++s)
      if (in.held == dorvanta::grabs::knob(s - 1) && inDragRegion)
        *values[s - 1] = std::clamp((414 - in.y) / 18, 0, 7);
  }
  // The cube's sides are reset at the end of each frame, after every change above.
  cube::resetCubeSides(v);
}

// The model cube on "Transformations" (centred at 512, 572): a name of the asked
// geometry, or none, as a pure function of the point.
int pickOnModel(int x, int y, dorvanta::PickGeometry geometry, double) {
  // Points more than 60 pixels from the model centre, in x or in y, pick nothing.
  if (std::abs(x - 512) > 60 || std::abs(y - 572) > 60) return -1;
  // Because 7x is a multiple of 7, h depends only on y. For the centre, y = 572 gives 7436 % 7 =
  // 2, which picks 17 for single faces, 17 for face pairs and 20 otherwise.
  int const h = (x * 7 + y * 13) % 7;
  if (h == 6) return -1;
  switch (geometry) {
    case dorvanta::PickGeometry::singleFaces: return 15 + h % 6;
    case dorvanta::PickGeometry::facePairs: return 15 + h % 3;
    default: return 18 + h % 6;
  }
}

// A fuzz program wrapping the cube controller. Events go through input; passAndFrame runs a
// controller pass and then the display's state changes; check validates the numbers; the aimed
// targets and actions steer the random person towards live controls.
class CubeProgram : public fuzz::CanvasProgram {
 public:
  explicit CubeProgram(const std::string& folder) : dialog_(folder) {}

  std::string check(bool full) override {
    // While building, the cube is not yet whole, so there is nothing to check.
    if (state_.control.stage == cube::Stage::building) return {};
    const int* cells = state_.numbers.cubArray;
    int seen[cube::kCells] = {};
    for (int k = 0; k < cube::kCells; ++k) {
      if (cells[k] < 0 || cells[k] >= cube::kCells)
        return "cell " + std::to_string(k) + " holds " + std::to_string(cells[k]);
      // Every cell must hold a number in 0..kCells-1, and no number may appear twice.
      if (seen[cells[k]]++) return "the number " + std::to_string(cells[k]) + " occurs twice";
    }
    if (!full) return {};
    // Every pattern at a sample of positions; at the end of the case at every position.
    auto copy = std::make_unique<cube::CubeState>(state_.numbers);
    // Each step of bitCode raises every magic sum by 8.
    int const expected = cube::kMagicConstant + 8 * copy->bitCode;
    // Seeding with the number of full checks samples new positions at each check while keeping
    // runs repeatable.
    std::mt19937 positions(static_cast<unsigned>(++fullChecks_));
    for (int type = 0; type < cube::kCheckTypeCount; ++type)
      for (int sub = 0; sub < cube::subTypeCounts[type]; ++sub)
        for (int n = 0; n < (finished_ ? cube::kCells : 24); ++n) {
          int const k = finished_ ? n : static_cast<int>(positions() % cube::kCells);
          // k splits into x = k % 8, y = (k / 8) % 8 and layer k / 64; for example, k = 200 gives
          // (0, 1, 3).
          cube::updateAdditionSum(*copy, type, sub, k % 8, (k / 8) % 8, k / 64);
          if (copy->additionSum != expected)
            return "type " + std::to_string(type) + " sub " + std::to_string(sub) + " at cell " +
                   std::to_string(k) + " sums to " + std::to_string(copy->additionSum);
        }
    return {};
  }

  // After this, the next full check covers every position instead of 24 samples.
  void finish() override { finished_ = true; }

 protected:
  bool input(const fuzz::Event& e) override {
    return shell_testing::recordEvent<cubegui_test::Dorvanta>(state_, e.kind, e.a, e.b, width, height);
  }

  bool passAndFrame() override {
    // Save requests are counted before the pass, so a save asked for during the pass is recorded
    // below.
    int const saves = dialog_.requests();
    // A quit ends the case; returning false tells the harness that the program has stopped.
    if (dorvanta::controllerPass(state_, now, services_) == toolkit::PassOutcome::quit) {
      reached.insert("quit");
      return false;
    }
    // These names are indexed by the numeric stage, so they follow the enum's order.
    static const char* const screens[] = {"building", "transformations", "editor", "magic-constant"};
    reached.insert(screens[static_cast<int>(state_.control.stage)]);
    if (state_.control.stage == cube::Stage::building)
      reached.insert(std::string("build-mode-") + std::to_string(static_cast<int>(state_.control.buildMode)));
    if (state_.control.bigCube) reached.insert("3-D view");
    if (state_.control.freezeSymbol != 0)
      reached.insert("operation-" + std::to_string(state_.control.freezeSymbol));
    if (state_.control.scantActive != 0 || state_.control.scanpActive != 0) reached.insert("scan");
    if (dialog_.requests() != saves) reached.insert("save");
    // frame runs after each pass, in place of the display callback.
    frame(state_, now);
    return true;
  }

  void aimedTargets(std::mt19937& rng, std::vector<fuzz::Target>& out) override {
    dorvanta::ControllerState const& c = state_.control;
    cube::CubeState const& s = state_.numbers;
    // Each target carries a slack around its point; weight repeats the entry so that it is drawn
    // more often.
    auto add = [&out](int x, int y, int slack = 3, int weight = 1) {
      for (int w = 0; w < weight; ++w) out.push_back({x, y, slack});
    };
    auto centre = [&](const toolkit::rect& r, int weight = 1) {
      // The centre of a text rect, raised by 3 pixels, with a slack of 6.
      add(static_cast<int>((r.left + r.right) / 2), static_cast<int>((r.bottom + r.top) / 2) - 3, 6, weight);
    };
    // The menu now and then: "Restart" starts a new cube, and a cube takes a while to build.
    if (c.stage != cube::Stage::building || fuzz::chance(rng, 0.25))
      for (int item = 1; item <= 3; ++item) centre(dorvanta::buildText[item - 1]);
    auto squares = [&](int top, int count) {
      for (int n = 0; n < count; ++n) {
        int const k = fuzz::uniform(rng, 0, cube::kCells - 1);
        // This is the same layout as squaresCell: cell 200 lies in layer 3, so it is drawn at
        // (796, top - 29).
        add(28 + 256 * (k / 64 % 4) + 29 * (k % 8), top - 256 * (k / 64 / 4) - 29 * (k / 8 % 8), 12);
      }
    };
    auto sliders = [&] {
      int const values[3] = {c.xCheckSquare, c.yCheckSquare, c.zCheckSquare};
      // Each knob is aimed at its current height, 405 - 18 times its value; the wide targets cover
      // the slider area and the 3-D cube.
      for (int k = 0; k < 3; ++k) add(55 + 50 * k, 405 - 18 * values[k], 4, 2);
      add(105, 350, 60);
      add(488, 250, 250, 2);  // the 3-D cube, turned by dragging
    };
    switch (c.stage) {
      case cube::Stage::building:
        if (c.buildMode == dorvanta::BuildMode::baseLines) {
          // Code buttons still on offer are weighted four times as heavily.
          for (int b = 0; b < cube::kCodeCount; ++b) add(195 + 75 * b, 560, 10, s.onoff[b] != 0 ? 4 : 1);
        } else if (c.buildMode == dorvanta::BuildMode::baseLineArray && s.freezeelem == 0) {
          // With no option list open, the targets are the 27 slots, the nine column heads, the row
          // names on the left and the reverse buttons on the right.
          for (int slot = 0; slot < 27; ++slot) add(235 + 80 * (slot / 3), 597 - 37 * (slot % 3), 10, 2);
          for (int col = 0; col < 9; ++col) add(236 + 80 * col, 628, 8);
          for (int r = 0; r < 3; ++r) add(161, 597 - 37 * r, 8), add(927, 597 - 37 * r, 4);
        } else if (c.buildMode == dorvanta::BuildMode::baseLineArray) {
          // While a slot's option list is open, freezeelem holds the slot plus 12, so slot 4 shows
          // as 16.
          int const slot = s.freezeelem - 12;
          for (int o = 0; o < cube::kSlotCount; ++o)
            add(190 + 80 * (slot / 3) + 31 * (o % 4), 626 - 37 * (slot % 3) - 25 * (o / 4), 10,
                s.onoff[o] != 0 ? 6 : 1);
          // A point outside the list closes it without choosing.
          add(100 + 80 * (slot / 3), 300, 90);  // outside the list
        } else {
          for (int i = 0; i < cube::kConformationCount; ++i)
            if (s.onoff[i] != 0) add(183 + 53 * (i % 16), 624 - 21 * (i / 16), 8, 3);
          add(500, 580, 300);
        }
        break;
      case cube::Stage::transformations:
        for (const toolkit::rect& r : dorvanta::endText) centre(r, 2);
        add(512, 572, 60, 4);  // the model cube
        if (!state_.control.bigCube)
          squares(483, 8);
        else
          sliders();
        break;
      case cube::Stage::baseLineEditor:
        // Editor column heads, then for each axis its name, its reverse button and the control at
        // x 640.
        for (int col = 0; col < 9; ++col) add(249 + 29 * col, 603, 6);
        for (int a = 0; a < 3; ++a)
          add(225, 582 - 20 * a, 6), add(527, 580 - 20 * a, 8), add(640, 582 - 20 * a, 8, 2);
        if (!state_.control.bigCube)
          squares(483, 4);
        else
          sliders();
        break;
      case cube::Stage::magicConstant:
        for (const toolkit::rect& r : dorvanta::checkText) centre(r);
        // Only as many orientation entries as the current check type has.
        for (int k = 0; k < cube::subTypeCounts[c.checkType]; ++k) centre(dorvanta::orientationText[k], 2);
        if (!state_.control.bigCube) {
          squares(484, 10);
        } else {
          add(110, 235, 40, 3), add(110, 185, 50, 3);  // the scan buttons
          sliders();
        }
        break;
    }
  }

  // Keys are the digits only.
  int programKey(std::mt19937& rng) override { return '0' + fuzz::uniform(rng, 0, 9); }

  // Building: a click on an offered choice (a cube is finished in a few dozen of them).
  // A complete cube: a choice from the "Modify" list (items 9..12), now and then from
  // the "Restart" list (5..8): press on the menu item, move to the list item, release
  // there (or somewhere else).
  void programAction(fuzz::Person& person) override {
    std::mt19937& rng = person.rng();
    dorvanta::ControllerState const& c = state_.control;
    cube::CubeState const& s = state_.numbers;
    // Outside building, the cube is always complete.
    bool const complete = c.stage != cube::Stage::building || dorvanta::cubeComplete(state_);
    // While incomplete, 97% of actions click a choice on offer, so that a cube gets finished.
    if (!complete && !fuzz::chance(rng, 0.03)) {
      std::vector<int> offered;
      int const count = c.buildMode == dorvanta::BuildMode::baseLines       ? cube::kCodeCount
                        : c.buildMode == dorvanta::BuildMode::baseLineArray ? cube::kSlotCount
                                                                            : cube::kConformationCount;
      for (int i = 0; i < count; ++i)
        if (s.onoff[i] != 0) offered.push_back(i);
      if (c.buildMode == dorvanta::BuildMode::baseLineArray) {
        // If no list is open, a slot (random or not) is clicked to open its list.
        int const slot = s.freezeelem != 0 ? s.freezeelem - 12 : fuzz::uniform(rng, 0, 26);
        if (s.freezeelem == 0) return person.click(235 + 80 * (slot / 3), 597 - 37 * (slot % 3), 8);
        offered.erase(std::remove(offered.begin(), offered.end(), 3), offered.end());  // "?"
        // When nothing besides "?" is on offer, a click outside closes the list.
        if (offered.empty()) return person.click(100, 300, 50);
        int const o =
            offered[static_cast<std::size_t>(fuzz::uniform(rng, 0, static_cast<int>(offered.size()) - 1))];
        return person.click(190 + 80 * (slot / 3) + 31 * (o % 4), 626 - 37 * (slot % 3) - 25 * (o / 4), 8);
      }
      // With nothing on offer, the action is an idle pass.
      if (offered.empty()) return person.pass();
      int const i =
          offered[static_cast<std::size_t>(fuzz::uniform(rng, 0, static_cast<int>(offered.size()) - 1))];
      if (c.buildMode == dorvanta::BuildMode::baseLines) return person.click(195 + 75 * i, 560, 10);
      return person.click(183 + 53 * (i % 16), 624 - 21 * (i / 16), 8);
    }
    // A complete cube picks from "Modify" nine times in ten; otherwise, and in the 3% of
    // incomplete cases, it picks from "Restart".
    bool const modify = complete && fuzz::chance(rng, 0.9);
    int const menu = modify ? 3 : 2;
    int const item = modify ? fuzz::uniform(rng, 9, 12) : fuzz::uniform(rng, 5, 8);
    toolkit::rect const& from = dorvanta::buildText[menu - 1];
    toolkit::rect const& to = dorvanta::buildText[item - 1];
    person.moveTo(80, static_cast<int>(from.bottom + from.top) / 2 - 3);
    // A pass follows each step, so that the controller sees the move, the press and the release
    // separately.
    person.pass();
    person.press();
    person.pass();
    person.moveTo(80 + fuzz::uniform(rng, -20, 20), static_cast<int>(to.bottom + to.top) / 2 - 3);
    person.pass();
    // One time in ten, the release is moved to a random point on the 1024 by 640 canvas,
    // abandoning the menu.
    if (fuzz::chance(rng, 0.1)) person.moveTo(fuzz::uniform(rng, 0, 1023), fuzz::uniform(rng, 0, 639));
    person.release();
    person.pass();
    // "Save" once the cube is finished.
    if (c.stage != cube::Stage::building && fuzz::chance(rng, 0.05)) person.click(80, 614);
  }

 private:
  DorvantaState state_;
  // Its request count shows whether a pass asked to save.
  fuzz::ScriptedSaveDialog dialog_;
  testing_files::ScriptedOpenDialog openDialog_;  // answers nothing: "Open" is cancelled
  // The services are declared after both dialogs, so the dialogs exist before this member is built
  // from them; it also gets a zero clock and the model picking.
  dorvanta::Services services_{{dialog_, openDialog_, [] { return 0.0; }}, pickOnModel};
  bool finished_ = false;
  // Seeds the position sampler of each full check.
  int fullChecks_ = 0;
};

TEST(CubeFuzz, RandomInputNeverCrashesHangsOrBreaksAFinishedCube) {
  std::string const folder = fuzz::ScriptedSaveDialog::makeFolder();
  fuzz::Options options;
  options.casesPerSeed = 15;
  options.eventsPerCase = 2000;
  // A full check of the sums runs every 50 events, besides the plain cell check after each event.
  options.fullCheckEvery = 50;
  fuzz::runFuzz([&folder] { return std::make_unique<CubeProgram>(folder); }, options);
  // The scripted save folder is removed once every case has run.
  std::filesystem::remove_all(folder);
}

}  // namespace
