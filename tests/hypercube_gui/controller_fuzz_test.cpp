// Sorimath's controller under random input (see tests/fuzz_support.h): moves, presses,
// releases and drags aimed at the controls and table cells, keys typed into the table
// (rows of a valid table among them), searches started and stopped on the worker thread,
// and idle passes on a controlled clock. After every event nothing crashed or hung, and a
// finished hypercube holds every number once with its magic sums.
#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "hypercube/core/baselines.h"
#include "hypercube/core/checker.h"
#include "hypercube/core/generator.h"
#include "hypercube/gui/controller.h"
#include "hypercube/gui/input.h"
#include "hypercube/gui/searches.h"
#include "hypercube/gui/sliders.h"
#include "tests/fuzz_support.h"
#include "tests/hypercube_gui/sorimath_driver.h"
#include "tests/hypercube/fixtures.h"
#include "toolkit/open_file.h"
#include "toolkit/pointer.h"
#include "toolkit/services.h"

namespace {

using sorimath::SorimathState;

const std::vector<std::vector<std::string>>& validRows() {
  static const auto rows = [] {
    std::vector<std::vector<std::string>> all;
    std::istringstream table(hypercube::testing::validTable);
    for (std::string row; std::getline(table, row, '/');) {
      std::istringstream cells(row);
      all.emplace_back();
      for (std::string cell; cells >> cell;) all.back().push_back(cell);
    }
    return all;
  }();
  return rows;
}

// OPEN's dialog: in turn it cancels, names a file that is not there (the message shows
// until the next click), and names the file the Save dialog writes last (once a save
// has written it, the saved hypercube opens on the checker screen).
class FuzzOpenDialog : public toolkit::OpenDialog {
 public:
  explicit FuzzOpenDialog(std::string folder) : folder_(std::move(folder)) {}
  std::optional<std::string> choosePath(toolkit::OpenRequest const&) override {
    switch (requests_++ % 3) {
      case 0: return std::nullopt;
      case 1: return folder_ + "/missing.txt";
      default: return folder_ + "/saved.txt";
    }
  }

 private:
  std::string folder_;
  int requests_ = 0;
};

class SorimathProgram : public fuzz::CanvasProgram {
 public:
  explicit SorimathProgram(const std::string& folder)
      : state_(std::make_unique<SorimathState>()), dialog_(folder), openDialog_(folder) {}

  // The finished hypercube (its five magic lines) is checked in full whenever it differs
  // from the one checked last: every number once, the magic lines the checker reads the
  // same, and every line along an axis at sampled starts summing to the magic constant.
  std::string check(bool) override {
    SorimathState const& s = *state_;
    if (!s.hyperDone) return {};
    std::vector<int> shown(&s.showHypercube[0][0], &s.showHypercube[0][0] + 160);
    if (shown == checked_) return {};  // checked in full already
    for (int t = 0; t < 32; ++t)
      for (int d = 0; d < 5; ++d)
        if (hypercube::magicLine(s, d)[t] != s.showHypercube[t][d])
          return "the magic lines differ from the shown ones";
    constexpr std::uint32_t count = std::uint32_t{1} << 25;
    std::vector<std::uint64_t> seen(count / 64);
    for (int v = 0; v < 32; ++v)
      for (int w = 0; w < 32; ++w)
        for (int x = 0; x < 32; ++x)
          for (int y = 0; y < 32; ++y) {
            int const part =
                s.showHypercube[v][0] ^ s.showHypercube[w][1] ^ s.showHypercube[x][2] ^ s.showHypercube[y][3];
            for (int z = 0; z < 32; ++z) {
              auto const value = static_cast<std::uint32_t>(part ^ s.showHypercube[z][4]);
              if (value >= count) return "a cell holds " + std::to_string(value);
              std::uint64_t const bit = std::uint64_t{1} << (value % 64);
              if (seen[value / 64] & bit) return "the number " + std::to_string(value) + " occurs twice";
              seen[value / 64] |= bit;
            }
          }
    hypercube::HypercubeState copy = s;
    std::mt19937 starts(7);
    for (int n = 0; n < 64; ++n) {
      for (int& p : copy.slide) p = static_cast<int>(starts() % 32);
      copy.type = 0;
      for (copy.subType = 0; copy.subType < 5; ++copy.subType) {
        hypercube::addCheck(copy);
        if (copy.sumNums[32] != hypercube::magicConstant)
          return "a line along axis " + std::to_string(copy.subType) + " sums to " +
                 std::to_string(copy.sumNums[32]);
      }
    }
    checked_ = shown;
    return {};
  }

  void finish() override { sorimath::stopSearches(*state_); }

 protected:
  bool input(const fuzz::Event& e) override {
    if (e.kind == 'W') {
      // Real time for the search thread, bounded.
      if (sorimath::searchRuns(*state_))
        state_->searchThread->waitUntilEnded(std::chrono::milliseconds(std::clamp(e.a, 0, 200)));
      return true;
    }
    if (shell_testing::recordEvent<sorimath::testing::Sorimath>(*state_, e.kind, e.a, e.b, width, height))
      return true;
    reached.insert("quit");  // Escape: the shell's atExit stops the search
    sorimath::stopSearches(*state_);
    return false;
  }

  bool passAndFrame() override {
    int const saves = dialog_.requests();
    if (sorimath::controllerPass(*state_, now, toolkit::Services{dialog_, openDialog_}) ==
        toolkit::PassOutcome::quit) {
      reached.insert("quit");
      sorimath::stopSearches(*state_);
      return false;
    }
    if (state_->hyperDone) {  // the checker screen's frame moves the dragged slider
      sorimath::Knob knobs[sorimath::knobCount];
      sorimath::dragSliders(*state_, knobs);
    }
    reached.insert(state_->hyperDone ? "checker" : "edit");
    if (state_->order >= 20) reached.insert("20-rows");
    if (state_->doSearch) reached.insert("row-search");
    if (state_->scand) reached.insert("d-scan");
    if (state_->scane) reached.insert("e-scan");
    if (state_->eSet) reached.insert("e-group");
    if (state_->hits > 0 && state_->hits < 1000) reached.insert("found");
    if (state_->pointer.held != 0) reached.insert("slider-drag");
    if (!state_->message.empty()) reached.insert("message");
    if (state_->scantActive != 0 || state_->scanpActive != 0) reached.insert("scan");
    if (dialog_.requests() != saves) reached.insert("save");
    return true;
  }

  void aimedTargets(std::mt19937& rng, std::vector<fuzz::Target>& out) override {
    SorimathState const& s = *state_;
    auto add = [&out](int x, int y, int slack = 3, int weight = 1) {
      for (int w = 0; w < weight; ++w) out.push_back({x, y, slack});
    };
    if (fuzz::chance(rng, 0.02)) add(512, 557, 10);  // EXIT
    if (!s.hyperDone) {
      add(512, 507, 20, 2), add(512, 457, 20, 2), add(512, 407, 20, 2), add(512, 357, 20, 2),
          add(512, 307, 20, 2);
      for (int n = 0; n < 8; ++n)
        add(111 + 50 * fuzz::uniform(rng, 0, 4), 565 - 20 * fuzz::uniform(rng, 0, 25), 12);
      for (int n = 0; n < 2; ++n)
        add(743 + 50 * fuzz::uniform(rng, 0, 4), 565 - 20 * fuzz::uniform(rng, 0, 25), 12);
      return;
    }
    for (int t = 0; t < 8; ++t) add(715, 574 - 18 * t, 8);
    add(412, 555, 20, 2), add(612, 555, 20, 2), add(512, 57, 10);
    for (int k = 0; k < 5; ++k) add(392 + 50 * k, 460 - 12 * s.slide[k], 3, 3);
    add(653, 396 - 16 * s.subType, 3, 3);
    add(500, 280, 150);
  }

  int programKey(std::mt19937& rng) override {
    static const char keys[] = "ABCDEabcde0123456789\x7f";
    return static_cast<unsigned char>(keys[fuzz::uniform(rng, 0, static_cast<int>(sizeof keys) - 2)]);
  }

  // Editing: rows of the valid table typed where they belong (sometimes the whole rest
  // of it and VERIFY, which finishes the hypercube), cells typed or deleted at random,
  // and searches started, given real time to run, and stopped.
  void programAction(fuzz::Person& person) override {
    std::mt19937& rng = person.rng();
    if (state_->hyperDone) return person.pass(fuzz::uniform(rng, 0, 1000));
    auto typeCell = [&](int row, int column, const std::string& text) {
      person.moveTo(111 + 50 * column + fuzz::uniform(rng, -20, 20),
                    565 - 20 * row + fuzz::uniform(rng, -7, 7));
      if (fuzz::chance(rng, 0.3)) person.key(127);
      for (char key : text) person.key(static_cast<unsigned char>(key));
    };
    auto typeRow = [&](int row) {
      for (int column = 0; column < 5; ++column)
        typeCell(row, column, validRows()[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
      person.pass();
    };
    // The first row that is not yet the valid table's: where a person typing it goes on.
    int next = 0;
    while (next < 25 && rowTyped(next)) ++next;
    int const roll = fuzz::uniform(rng, 0, 99);
    if (roll < 45) {
      typeRow(next < 25 && fuzz::chance(rng, 0.8) ? next : fuzz::uniform(rng, 0, 24));
    } else if (roll < 48) {
      for (int row = next; row < 25; ++row) typeRow(row);
      person.click(512, 507, 20);
    } else if (roll < 56) {
      static const char letters[] = "ABCDE";
      std::string text(1, letters[fuzz::uniform(rng, 0, 4)]);
      for (int n = fuzz::uniform(rng, 0, 6); n > 0; --n)
        text += static_cast<char>('0' + fuzz::uniform(rng, 0, 9));
      typeCell(fuzz::uniform(rng, 0, 25), fuzz::uniform(rng, 0, 4), text);
      person.pass();
    } else if (roll < 62) {
      typeCell(fuzz::uniform(rng, 0, 25), fuzz::uniform(rng, 0, 4), "\x7f");
      person.pass();
    } else {
      // A search: SEARCH for the next row, or a scan of the next row typed without its D
      // (SCAN D's) or E line (SCAN E's, E GROUP).
      int const button = fuzz::uniform(rng, 0, 3);
      if (button > 0 && next < 25) {
        char const wanted = button == 1 ? 'D' : 'E';
        auto const& row = validRows()[static_cast<std::size_t>(next)];
        for (int column = 0; column < 5; ++column)
          typeCell(next, column,
                   row[static_cast<std::size_t>(column)][0] == wanted
                       ? "\x7f"
                       : row[static_cast<std::size_t>(column)]);
        person.pass();
      }
      person.click(512, 457 - 50 * button, 20);  // SEARCH, SCAN D's, SCAN E's, E GROUP
      for (int n = fuzz::uniform(rng, 0, 4); n > 0; --n) {
        person.wait(fuzz::uniform(rng, 1, 60));
        person.pass();
      }
    }
  }

  bool rowTyped(int row) const {
    for (int column = 0; column < 5; ++column)
      if (state_->alphaBaseLines[row][column] !=
          validRows()[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)])
        return false;
    return true;
  }

 private:
  std::unique_ptr<SorimathState> state_;
  fuzz::ScriptedSaveDialog dialog_;
  FuzzOpenDialog openDialog_;
  std::vector<int> checked_;
};

TEST(SorimathFuzz, RandomInputNeverCrashesHangsOrBreaksAFinishedHypercube) {
  std::string const folder = fuzz::ScriptedSaveDialog::makeFolder();
  hypercube::generatorInitialize();  // once, before the cases are forked
  fuzz::Options options;
  options.casesPerSeed = 10;
  options.eventsPerCase = 3000;
  fuzz::runFuzz([&folder] { return std::make_unique<SorimathProgram>(folder); }, options);
  std::filesystem::remove_all(folder);
}

}  // namespace
