// Quelvarin's controller under random input (see tests/fuzz_support.h): moves, presses,
// releases and drags aimed at the controls of each screen, keys, and idle passes on a
// controlled clock. After every event nothing crashed or hung, and a completed tesseract
// holds every number once with its magic sums.
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "tesseract/core/checker.h"
#include "tesseract/gui/controller.h"
#include "tesseract/gui/drags.h"
#include "tesseract/gui/input.h"
#include "tesseract/gui/quelvarin_state.h"
#include "tests/fuzz_support.h"
#include "tests/tesseract_gui/quelvarin_driver.h"
#include "toolkit/open_file.h"
#include "toolkit/pointer.h"
#include "toolkit/services.h"

namespace {

using quelvarin::QuelvarinState;
using quelvarin::Screen;

// The state changes of the display callback, which draws nothing here: the drags the
// screens apply once a frame (drawBaseLineEditor, drawPlaneView, drawCheckerScreen).
void frame(QuelvarinState& s) {
  // The screen as drawn, from shownScreen, decides which drags run; the build screen applies none.
  switch (quelvarin::shownScreen(s)) {
    case Screen::editor:
      quelvarin::applyConformationDrag(s);
      quelvarin::applyPositionSliders(s);
      break;
    case Screen::planeView: quelvarin::applyLetterDrag(s); break;
    case Screen::checker:
      quelvarin::applyPositionSliders(s);
      quelvarin::applySubTypeSlider(s);
      break;
    default: break;
  }
}

// A start state built once; every case starts from a copy.
const QuelvarinState& startState() {
  // Built on the first call and kept for the whole run; each program copies it in its constructor.
  static const auto start = std::make_unique<QuelvarinState>();
  return *start;
}

// Answers every open request with the same path, whatever the request asks.
class FailingOpenDialog : public toolkit::OpenDialog {
 public:
  std::string answer;
  std::optional<std::string> choosePath(toolkit::OpenRequest const&) override { return answer; }
};

class QuelvarinProgram : public fuzz::CanvasProgram {
 public:
  explicit QuelvarinProgram(const std::string& folder)
      : state_(std::make_unique<QuelvarinState>(startState())), dialog_(folder) {
    // A path in the fuzz folder that nothing creates, so every OPEN fails.
    openDialog_.answer = folder + "/no-such-file.txt";
  }

  // Cheap: every number once in the shown tesseract. Full: also every line along each
  // axis and every figure of the checker at a few positions, on a copy of the state.
  std::string check(bool full) override {
    QuelvarinState const& s = *state_;
    // Nothing is checked until the tesseract is completed.
    if (!s.completed) return {};
    constexpr int n = tesseract::order;
    // Cheap checks run only on every 8th call, when the counter reaches 8, 16, 24 and so on.
    if (!full && ++cheapChecks_ % 8 != 0) return {};
    std::vector<char> seen(n * n * n * n, 0);
    for (int z = 0; z < n; ++z)
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
          for (int w = 0; w < n; ++w) {
            int const v = s.showTesseract[z][y][x][w];
            // The range is checked first, since v indexes seen.
            if (v < 0 || v >= n * n * n * n) return "a cell holds " + std::to_string(v);
            // Post-increment yields the old count, so a nonzero value means v was met before.
            if (seen[static_cast<std::size_t>(v)]++)
              return "the number " + std::to_string(v) + " occurs twice";
          }
    if (!full) return {};
    int const line = tesseract::magicConstant;
    for (int a = 0; a < n; ++a)
      for (int b = 0; b < n; ++b)
        for (int c = 0; c < n; ++c) {
          // For each fixed triple (a, b, c), t walks one index slot per sum. Over all triples,
          // every line along every axis is summed exactly once.
          long sums[4] = {};
          for (int t = 0; t < n; ++t) {
            sums[0] += s.showTesseract[a][b][c][t];
            sums[1] += s.showTesseract[a][b][t][c];
            sums[2] += s.showTesseract[a][t][b][c];
            sums[3] += s.showTesseract[t][a][b][c];
          }
          for (long sum : sums)
            if (sum != line) return "a line sums to " + std::to_string(sum);
        }
    // addCheck and sumFigure change the state they are given (maxSubType, additionSum), so they
    // work on a copy and the program's own state stays as it was.
    auto copy = std::make_unique<QuelvarinState>(s);
    // Seeded with the count of full checks, so the positions differ from check to check yet repeat
    // in a rerun.
    std::mt19937 positions(static_cast<unsigned>(++fullChecks_));
    // One position per check while events run; eight after finish.
    for (int p = 0; p < (finished_ ? 8 : 1); ++p) {
      int const w = static_cast<int>(positions() % n), x = static_cast<int>(positions() % n);
      int const y = static_cast<int>(positions() % n), z = static_cast<int>(positions() % n);
      for (int type = 0; type < tesseract::typeCount; ++type) {
        // A first call with sub type 0 sets maxSubType for this type, which bounds the inner loop;
        // type 4, for instance, has 8.
        tesseract::addCheck(*copy, type, 0, w, x, y, z);
        for (int sub = 0; sub < copy->maxSubType; ++sub) {
          tesseract::addCheck(*copy, type, sub, w, x, y, z);
          // Counting from 1 adds one to each of a figure's 16 cells, so the sum rises by 16.
          int const expected = line + 16 * copy->traditional;
          if (tesseract::sumFigure(*copy) != expected)
            return "figure " + std::to_string(type) + "/" + std::to_string(sub) + " sums to " +
                   std::to_string(copy->additionSum);
        }
      }
    }
    return {};
  }

  void finish() override { finished_ = true; }

 protected:
  bool input(const fuzz::Event& e) override {
    // Events go through the same recording path as the real program, with the canvas size.
    return shell_testing::recordEvent<quelvarin::testing::Quelvarin>(*state_, e.kind, e.a, e.b, width,
                                                                     height);
  }

  bool passAndFrame() override {
    // Save requests are counted before the pass, to tell afterwards whether this pass asked for a
    // save.
    int const saves = dialog_.requests();
    // Quit ends the case; returning false stops further events.
    if (quelvarin::controllerPass(*state_, now, {dialog_, openDialog_}) == toolkit::PassOutcome::quit) {
      reached.insert("quit");
      return false;
    }
    frame(*state_);
    // Names are indexed by the value of the shown screen. The reached set records which screens
    // and states a run got to.
    static const char* const screens[] = {"build", "editor", "plane-view", "checker"};
    reached.insert(screens[static_cast<int>(quelvarin::shownScreen(*state_))]);
    if (state_->completed) reached.insert("completed");
    // Each held item gets its own label, such as drag-17 while row w is dragged in the editor.
    if (state_->pointer.held != 0) reached.insert("drag-" + std::to_string(state_->pointer.held));
    if (state_->scantActive != 0 || state_->scanpActive != 0) reached.insert("scan");
    if (dialog_.requests() != saves) reached.insert("save");
    return true;
  }

  void aimedTargets(std::mt19937& rng, std::vector<fuzz::Target>& out) override {
    QuelvarinState const& s = *state_;
    // A weight pushes the same target several times, raising its odds; slack is how far the aim
    // may miss.
    auto add = [&out](int x, int y, int slack = 3, int weight = 1) {
      for (int w = 0; w < weight; ++w) out.push_back({x, y, slack});
    };
    auto sliders = [&] {
      int const positions[4] = {s.wPos, s.xPos, s.yPos, s.zPos};
      // Slider handles sit 50 px apart from x 650 and move 12 px down per position, so wPos 3 aims
      // at y 545 - 36 = 509.
      for (int k = 0; k < 4; ++k) add(650 + 50 * k, 545 - 12 * positions[k], 3, 3);
      add(750, 450, 120);
    };
    switch (quelvarin::shownScreen(s)) {
      case Screen::build:
        add(932, 45, 10);                               // CHANGE?
        // BACK, and above all EXIT, are aimed at rarely, since EXIT ends the case at once.
        if (fuzz::chance(rng, 0.1)) add(569, 607, 10);  // BACK
        if (fuzz::chance(rng, 0.02)) add(625, 94, 10);  // EXIT
        add(300, 300, 300);                             // the big square
        for (int n = 0; n < 6; ++n)
          add(fuzz::uniform(rng, 608, 1040), fuzz::uniform(rng, 112, 580), 5);  // codes
        break;
      case Screen::editor:
        // Editor buttons: CHANGE?, BACK, SAVE and MAGIC CONSTANT, then RESET, RESTART and
        // TRADITIONAL on the next line.
        add(932, 45, 10), add(569, 607, 10), add(745, 94, 10, 2), add(925, 94, 20, 2);
        add(939, 470, 10), add(939, 430, 10), add(939, 390, 20, 2);
        if (fuzz::chance(rng, 0.02)) add(625, 94, 10);
        // The four reverse buttons, 25 px apart from y 579.
        for (int a = 0; a < 4; ++a) add(940, 579 - 25 * a, 30, 2);
        // Column handles of the 16 base tesseracts, 26 px apart.
        for (int i = 0; i < 16; ++i) add(605 + 26 * i, 310, 6, 2);
        // Row handles w to z, 18 px apart, hit anywhere along the row.
        for (int k = 0; k < 4; ++k) add(fuzz::uniform(rng, 600, 1000), 291 - 18 * k, 3, 2);
        sliders();
        break;
      case Screen::planeView:
        add(932, 45, 10), add(625, 607, 10), add(625, 543, 10, 2);
        if (fuzz::chance(rng, 0.02)) add(625, 567, 10);
        // Plane squares, 24 px apart in a 16 by 16 grid.
        for (int n = 0; n < 12; ++n)
          add(615 + 24 * fuzz::uniform(rng, 0, 15), 490 - 24 * fuzz::uniform(rng, 0, 15), 10);
        // The four axis letters, 20 px apart, weighted to start letter drags.
        for (int k = 0; k < 4; ++k) add(680, 604 - 20 * k, 8, 3);
        break;
      case Screen::checker:
        for (int n = 0; n < 10; ++n)
          add(679 + 80 * fuzz::uniform(rng, 0, 2), 284 - 20 * fuzz::uniform(rng, 0, 12), 30);
        add(670, 325, 20, 2), add(770, 325, 30, 2), add(870, 325, 30);
        if (fuzz::chance(rng, 0.02)) add(970, 328, 20);
        // The sub type slider's handle moves 14 px a step and carries the heaviest weight.
        add(920, 264 - 14 * s.subType, 3, 4);
        sliders();
        break;
    }
  }

  int programKey(std::mt19937& rng) override {
    // Half the keys are 'a'; the rest are any byte value.
    return fuzz::chance(rng, 0.5) ? 'a' : fuzz::uniform(rng, 0, 255);
  }

  // Building: a click on an offered code (64 of them complete the tesseract).
  void programAction(fuzz::Person& person) override {
    QuelvarinState const& s = *state_;
    std::mt19937& rng = person.rng();
    // Off the build screen, the plane view always clicks (932, 45). Elsewhere a fifth of calls
    // click there, and the rest pass idly with a random argument up to 400.
    if (quelvarin::shownScreen(s) != Screen::build) {
      if (quelvarin::shownScreen(s) == Screen::planeView || fuzz::chance(rng, 0.2))
        return person.click(932, 45, 10);
      return person.pass(fuzz::uniform(rng, 0, 400));
    }
    std::vector<int> offered;
    for (int i = 0; i < tesseract::codeCount; ++i)
      if (s.onoff[static_cast<std::size_t>(i)]) offered.push_back(i);
    // With no offer left, the only way on is BACK.
    if (offered.empty()) return person.click(569, 607, 10);  // a dead end: BACK
    int const i =
        offered[static_cast<std::size_t>(fuzz::uniform(rng, 0, static_cast<int>(offered.size()) - 1))];
    // Codes 0 to 10 stand in one column at x 625, 43 px apart; code 10 is at y 138.
    if (i < 11) return person.click(625, 568 - 43 * i, 8);
    // The remaining codes go 8 a row, 43 px by 32 px; code 13 is at (764, 569).
    return person.click(678 + 43 * ((i - 11) % 8), 569 - 32 * ((i - 11) / 8), 8);
  }

 private:
  std::unique_ptr<QuelvarinState> state_;
  fuzz::ScriptedSaveDialog dialog_;
  // OPEN names a file that is not there: the message it shows takes the next click.
  FailingOpenDialog openDialog_;
  // Set by finish; full checks then test eight positions.
  bool finished_ = false;
  // cheapChecks_ spaces the cheap checks; fullChecks_ seeds the checker positions.
  int cheapChecks_ = 0, fullChecks_ = 0;
};

TEST(QuelvarinFuzz, RandomInputNeverCrashesHangsOrBreaksACompletedTesseract) {
  // A folder for the save dialog's files, removed after the run.
  std::string const folder = fuzz::ScriptedSaveDialog::makeFolder();
  startState();  // built before the cases are forked
  fuzz::Options options;
  options.casesPerSeed = 12;
  options.eventsPerCase = 2500;
  options.fullCheckEvery = 200;
  fuzz::runFuzz([&folder] { return std::make_unique<QuelvarinProgram>(folder); }, options);
  std::filesystem::remove_all(folder);
}

}  // namespace
