#pragma once
// Controller fuzzing shared by the three programs: seeded random sequences of what a
// person does (pointer moves, presses, releases, keys, window resizes and idle passes
// on a controlled clock), run case by case in a child process so that a crash, a
// sanitizer report or a hang is caught as surely as a broken invariant. A failing case
// is shrunk (chunks of events removed while the same failure persists) and reported
// with its seed and the short event list, which FUZZ_REPLAY runs again in-process.
//
// Environment: FUZZ_SCALE multiplies the cases per seed (longer local runs), FUZZ_SEEDS
// ("1,2,3") replaces the fixed seeds, FUZZ_REPLAY="M512,300 D P16 U P16" replays a list.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "toolkit/save_file.h"

namespace fuzz {

// One thing a person (or the clock) does.
//   M x,y  the pointer moves to window pixel (x, y), y downwards, maybe outside the window
//   D / U  a button goes down / up
//   K n    key byte n
//   P ms   the clock advances ms milliseconds, then a controller pass and a frame
//   R wxh  the window is resized
//   W ms   real time passes, at most ms milliseconds, for work on another thread
struct Event {
  char kind = 'P';
  int a = 0, b = 0;
};

inline std::string toText(const Event& e) {
  char text[32];
  switch (e.kind) {
    case 'M': std::snprintf(text, sizeof text, "M%d,%d", e.a, e.b); break;
    case 'R': std::snprintf(text, sizeof text, "R%dx%d", e.a, e.b); break;
    case 'K':
    case 'P':
    case 'W': std::snprintf(text, sizeof text, "%c%d", e.kind, e.a); break;
    default: std::snprintf(text, sizeof text, "%c", e.kind); break;
  }
  return text;
}

// Sixteen events a line.
inline std::string toText(const std::vector<Event>& events) {
  std::string text;
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (i > 0) text.push_back(i % 16 == 0 ? '\n' : ' ');
    text.append(toText(events[i]));
  }
  return text;
}

inline std::vector<Event> parseEvents(const std::string& text) {
  std::vector<Event> events;
  std::istringstream in(text);
  std::string token;
  while (in >> token) {
    Event e;
    e.kind = token[0];
    std::sscanf(token.c_str() + 1, "%d%*c%d", &e.a, &e.b);
    events.push_back(e);
  }
  return events;
}

// A program under test, fresh for every case: performs events on its controller (and
// on the parts of the frame that change its state) and checks its invariant.
class Program {
 public:
  virtual ~Program() = default;
  // Performs one event; false once the program has ended (it was told to quit).
  virtual bool apply(const Event& e) = 0;
  // Empty while the invariant holds, else what is wrong. `full`: the complete, slower check.
  virtual std::string check(bool full) = 0;
  // Appends the events of the next thing a person does, biased by what the screen shows.
  virtual void nextAction(std::mt19937& rng, std::vector<Event>& out) = 0;
  // The end of a case: background work is stopped.
  virtual void finish() {}
  // What the case reached (screens, completions, saves), for the coverage summary.
  std::set<std::string> reached;
};

using Maker = std::function<std::unique_ptr<Program>()>;

struct Options {
  std::vector<unsigned> seeds{11, 22, 33, 44};
  int casesPerSeed = 25;
  int eventsPerCase = 1000;
  int cheapCheckEvery = 1;  // the cheap invariant after every this many events
  int fullCheckEvery = 64;  // the full invariant after every this many events, and at the end
  double stepBound = 10;    // seconds one event may take on a busy machine
  int shrinkTrials = 400;   // at most this many replays while shrinking
};

inline int uniform(std::mt19937& rng, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(rng);
}
inline bool chance(std::mt19937& rng, double p) {
  return std::uniform_real_distribution<double>(0, 1)(rng) < p;
}

// Builds the events of an action at canvas points (1024 x 640, y upwards), for the
// window size the program has now.
class Person {
 public:
  Person(std::mt19937& rng, std::vector<Event>& out, int width, int height)
      : rng_(rng), out_(out), width_(width), height_(height) {}
  std::mt19937& rng() { return rng_; }

  void moveTo(int x, int y) {
    out_.push_back(
        {'M', static_cast<int>(x * (width_ / 1024.0)), static_cast<int>((640 - y) * (height_ / 640.0))});
  }
  void moveWindow(int wx, int wy) { out_.push_back({'M', wx, wy}); }
  void press() { out_.push_back({'D'}); }
  void release() { out_.push_back({'U'}); }
  void key(int byte) { out_.push_back({'K', byte}); }
  void pass(int ms = 16) { out_.push_back({'P', ms}); }
  void resize(int w, int h) { out_.push_back({'R', w, h}); }
  void wait(int ms) { out_.push_back({'W', ms}); }
  // Usually a pass; sometimes input comes faster than the passes.
  void maybePass() {
    if (!chance(rng_, 0.15)) pass(uniform(rng_, 0, 40));
  }

  // A click within `slack` pixels of (x, y).
  void click(int x, int y, int slack = 3) {
    moveTo(x + uniform(rng_, -slack, slack), y + uniform(rng_, -slack, slack));
    maybePass();
    press();
    maybePass();
    if (chance(rng_, 0.1)) moveTo(x + uniform(rng_, -slack, slack), y + uniform(rng_, -slack, slack));
    release();
    pass();
  }
  // Press at (x0, y0), move in `steps` jumps to (x1, y1) (passes between most), release
  // there unless `hold`.
  void drag(int x0, int y0, int x1, int y1, int steps, bool hold = false) {
    moveTo(x0, y0);
    maybePass();
    press();
    maybePass();
    for (int k = 1; k <= steps; ++k) {
      moveTo(x0 + (x1 - x0) * k / steps, y0 + (y1 - y0) * k / steps);
      maybePass();
    }
    if (!hold) release();
    pass();
  }

 private:
  std::mt19937& rng_;
  std::vector<Event>& out_;
  int width_, height_;
};

// A point a person aims at, and how far a click on it may stray.
struct Target {
  int x, y, slack = 3;
};

// What all three programs share: the window size, the clock, and the mix of actions,
// with the program's own targets and actions.
class CanvasProgram : public Program {
 public:
  double now = 1000.0;  // the controlled clock, seconds
  int width = 1024, height = 640;

  bool apply(const Event& e) override {
    switch (e.kind) {
      case 'R':
        if (e.a > 0 && e.b > 0) width = e.a, height = e.b;
        return true;
      case 'P': now += e.a / 1000.0; return passAndFrame();
      default: return input(e);
    }
  }

  void nextAction(std::mt19937& rng, std::vector<Event>& out) override {
    Person person(rng, out, width, height);
    std::vector<Target> targets;
    aimedTargets(rng, targets);
    int const roll = uniform(rng, 0, 99);
    if (roll < 30 && !targets.empty()) {
      Target const t =
          targets[static_cast<std::size_t>(uniform(rng, 0, static_cast<int>(targets.size()) - 1))];
      person.click(t.x, t.y, t.slack);
    } else if (roll < 36 && !targets.empty()) {
      Target const t =
          targets[static_cast<std::size_t>(uniform(rng, 0, static_cast<int>(targets.size()) - 1))];
      person.moveTo(t.x + uniform(rng, -t.slack, t.slack), t.y + uniform(rng, -t.slack, t.slack));
      person.pass();
    } else if (roll < 48 && !targets.empty()) {
      // A drag from a control to another, or far away (outside the window, even).
      Target const a =
          targets[static_cast<std::size_t>(uniform(rng, 0, static_cast<int>(targets.size()) - 1))];
      Target const b =
          targets[static_cast<std::size_t>(uniform(rng, 0, static_cast<int>(targets.size()) - 1))];
      bool const far = chance(rng, 0.25);
      person.drag(a.x, a.y, far ? uniform(rng, -300, 1324) : b.x, far ? uniform(rng, -300, 940) : b.y,
                  chance(rng, 0.3) ? 1 : uniform(rng, 2, 12), chance(rng, 0.05));
    } else if (roll < 55) {
      person.moveWindow(uniform(rng, -60, width + 60), uniform(rng, -60, height + 60));
      person.maybePass();
    } else if (roll < 63) {
      int const k = uniform(rng, 0, 9);
      int byte = k < 4 ? programKey(rng) : k < 8 ? uniform(rng, 32, 126) : uniform(rng, 0, 255);
      if (byte == 27 && !chance(rng, 0.05)) byte = 26;  // Escape ends the program: seldom
      person.key(byte);
      person.maybePass();
    } else if (roll < 72) {
      static const int steps[] = {0, 1, 16, 50, 100, 300, 1000, 2600, 10000};
      for (int n = uniform(rng, 1, 20); n > 0; --n) person.pass(steps[uniform(rng, 0, 8)]);
    } else if (roll < 75) {
      if (chance(rng, 0.5))
        person.press();
      else
        person.release();
      person.maybePass();
    } else if (roll < 76) {
      static const int sizes[][2] = {{1024, 640}, {800, 500}, {1280, 1000}, {333, 777}, {1, 1}};
      auto const& s = sizes[uniform(rng, 0, 4)];
      person.resize(s[0], s[1]);
      person.pass();
    } else {
      programAction(person);
    }
  }

 protected:
  // Moves, presses, releases, keys and waits.
  virtual bool input(const Event& e) = 0;
  // A controller pass at `now` and what the frame changes; false once the program quit.
  virtual bool passAndFrame() = 0;
  // The controls and cells drawn on the screen shown, weighted by repetition.
  virtual void aimedTargets(std::mt19937& rng, std::vector<Target>& out) = 0;
  // A key the program acts on.
  virtual int programKey(std::mt19937& rng) = 0;
  // The program's own longer actions (choosing from a menu, typing a table, ...).
  virtual void programAction(Person& person) = 0;
};

// The Save dialog of the fuzz: cancels, writes into a private folder, or gives a path
// that cannot be written; asked to replace, it answers yes or no. A few files per case.
class ScriptedSaveDialog : public toolkit::SaveDialog {
 public:
  explicit ScriptedSaveDialog(std::string folder) : folder_(std::move(folder)) {}
  std::optional<std::string> choosePath(toolkit::SaveRequest const&) override {
    int const k = requests_++;
    if (refused_ || writes_ >= 2) {
      refused_ = false;
      return std::nullopt;
    }
    switch (k % 4) {
      case 0: return std::nullopt;
      case 1: ++writes_; return folder_ + "/saved" + std::to_string(k % 3);  // ".txt" is added
      case 2: return folder_ + "/not-a-folder/saved.txt";                    // fails: a file
      default: ++writes_; return folder_ + "/saved.txt";
    }
  }
  bool confirmReplace(std::string const&) override {
    refused_ = requests_ % 2 == 0;
    return !refused_;
  }
  int requests() const { return requests_; }
  // The folder of a test run, with the plain file that makes a path fail.
  static std::string makeFolder() {
    char pattern[] = "/tmp/controller-fuzz-XXXXXX";
    char const* made = mkdtemp(pattern);
    if (made == nullptr) return "/tmp";
    std::ofstream(std::string(made) + "/not-a-folder") << "a file\n";
    return made;
  }

 private:
  std::string folder_;
  int requests_ = 0, writes_ = 0;
  bool refused_ = false;
};

// ---- Running cases -------------------------------------------------------------------

enum ExitCode { kPassed = 0, kBroken = 10, kSlow = 11 };

// How a case ended: kind 0 passed, kBroken, kSlow, 100 + signal, 200 + other exit code.
struct Outcome {
  int kind = 0;
  std::string message;
  std::vector<Event> events;  // as generated (a generated case only)
  std::set<std::string> reached;
};

inline std::string describeKind(int kind) {
  if (kind == kBroken) return "invariant broken";
  if (kind == kSlow) return "a step ran over the time bound";
  if (kind == 100 + SIGALRM) return "hung (a step never ended)";
  if (kind >= 200) return "exited with status " + std::to_string(kind - 200) + " (a sanitizer report?)";
  if (kind >= 100) return std::string("killed by signal ") + strsignal(kind - 100);
  return "passed";
}

// Runs a case in this process: the given events, or `count` events drawn from `rng`,
// each written to `eventFd` (when >= 0) before it is performed, so a crash loses none.
// Returns the exit code and what went wrong.
inline std::pair<int, std::string> runCase(const Maker& make, const Options& o,
                                           const std::vector<Event>* given, std::mt19937* rng, int count,
                                           int eventFd, std::set<std::string>* reached = nullptr) {
  std::unique_ptr<Program> program = make();
  struct Report {
    Program& program;
    std::set<std::string>* reached;
    ~Report() {
      if (reached != nullptr) *reached = program.reached;
    }
  } const report{*program, reached};
  std::vector<Event> pending;
  std::size_t next = 0, index = 0;
  int const hangSeconds = static_cast<int>(o.stepBound * 3) + 1;
  for (int step = 0;; ++step) {
    Event e;
    if (given != nullptr) {
      if (index == given->size()) break;
      e = (*given)[index++];
    } else {
      if (step >= count) break;
      if (next == pending.size()) {
        pending.clear();
        next = 0;
        while (pending.empty()) program->nextAction(*rng, pending);
        if (eventFd >= 0) {
          std::string line;
          for (const Event& p : pending) line += "E " + toText(p) + "\n";
          [[maybe_unused]] auto written = write(eventFd, line.data(), line.size());
        }
      }
      e = pending[next++];
    }
    alarm(static_cast<unsigned>(hangSeconds));
    auto const start = std::chrono::steady_clock::now();
    bool const alive = program->apply(e);
    double const took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    alarm(0);
    std::string const at = "event " + std::to_string(step) + " (" + toText(e) + ")";
    if (took > o.stepBound) {
      program->finish();
      return {kSlow, at + " took " + std::to_string(took) + " s"};
    }
    if (!alive) break;
    bool const full = (step + 1) % o.fullCheckEvery == 0;
    if (full || (step + 1) % o.cheapCheckEvery == 0) {
      std::string const wrong = program->check(full);
      if (!wrong.empty()) {
        program->finish();
        return {kBroken, "after " + at + ": " + wrong};
      }
    }
  }
  program->finish();
  std::string const wrong = program->check(true);
  if (!wrong.empty()) return {kBroken, "at the end: " + wrong};
  return {kPassed, ""};
}

// Runs a case in a child process (generated from `seed`/`caseIndex`, or the given events);
// its standard error goes to `logPath`.
inline Outcome runInChild(const Maker& make, const Options& o, const std::vector<Event>* given, unsigned seed,
                          int caseIndex, const std::string& logPath) {
  int fds[2];
  if (pipe(fds) != 0) return {300, "pipe failed", {}, {}};
  std::fflush(nullptr);
  pid_t const pid = fork();
  if (pid == 0) {
    close(fds[0]);
    int const log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (log >= 0) {
      dup2(log, 1);
      dup2(log, 2);
    }
    std::seed_seq seq{seed, static_cast<unsigned>(caseIndex)};
    std::mt19937 rng(seq);
    std::set<std::string> reached;
    auto const [code, message] =
        runCase(make, o, given, given ? nullptr : &rng, o.eventsPerCase, given ? -1 : fds[1], &reached);
    std::string line = "F " + message + "\n";
    for (const std::string& r : reached) line += "C " + r + "\n";
    [[maybe_unused]] auto written = write(fds[1], line.data(), line.size());
    std::fflush(nullptr);
    _exit(code);
  }
  close(fds[1]);
  Outcome outcome;
  std::string received;
  char buffer[65536];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    received.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  std::istringstream lines(received);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("E ", 0) == 0) outcome.events.push_back(parseEvents(line.substr(2)).at(0));
    if (line.rfind("F ", 0) == 0) outcome.message = line.substr(2);
    if (line.rfind("C ", 0) == 0) outcome.reached.insert(line.substr(2));
  }
  if (WIFSIGNALED(status))
    outcome.kind = 100 + WTERMSIG(status);
  else if (WEXITSTATUS(status) == kBroken || WEXITSTATUS(status) == kSlow || WEXITSTATUS(status) == 0)
    outcome.kind = WEXITSTATUS(status);
  else
    outcome.kind = 200 + WEXITSTATUS(status);
  return outcome;
}

// Removes chunks of events, largest first, while the failure of the same kind persists.
inline std::vector<Event> shrink(const Maker& make, const Options& o, std::vector<Event> events, int kind,
                                 const std::string& logPath) {
  int trials = 0;
  for (bool shorter = true; shorter && trials < o.shrinkTrials;) {
    shorter = false;
    for (std::size_t chunk = std::max<std::size_t>(1, events.size() / 2);
         chunk >= 1 && trials < o.shrinkTrials; chunk /= 2) {
      for (std::size_t at = 0; at < events.size() && trials < o.shrinkTrials;) {
        std::vector<Event> candidate(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(at));
        candidate.insert(candidate.end(),
                         events.begin() + static_cast<std::ptrdiff_t>(std::min(events.size(), at + chunk)),
                         events.end());
        ++trials;
        if (runInChild(make, o, &candidate, 0, 0, logPath).kind == kind) {
          events = candidate;
          shorter = true;
        } else {
          at += chunk;
        }
      }
    }
  }
  return events;
}

inline std::string lastLines(const std::string& path, int count) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::string text;
  for (std::size_t i = lines.size() > static_cast<std::size_t>(count) ? lines.size() - count : 0;
       i < lines.size(); ++i)
    text += lines[i] + "\n";
  return text;
}

// The fuzz test: every case of every seed in a child process; the first failure is shrunk
// and reported with its seed and a list that FUZZ_REPLAY runs again.
inline void runFuzz(const Maker& make, Options o) {
  if (char const* replay = std::getenv("FUZZ_REPLAY")) {
    std::vector<Event> const events = parseEvents(replay);
    auto const [code, message] = runCase(make, o, &events, nullptr, 0, -1);
    EXPECT_EQ(code, kPassed) << describeKind(code) << ": " << message;
    return;
  }
  if (char const* scale = std::getenv("FUZZ_SCALE"))
    o.casesPerSeed = std::max(1, static_cast<int>(o.casesPerSeed * std::atof(scale)));
  if (char const* seeds = std::getenv("FUZZ_SEEDS")) {
    o.seeds.clear();
    std::istringstream in(seeds);
    for (std::string s; std::getline(in, s, ',');) o.seeds.push_back(static_cast<unsigned>(std::stoul(s)));
  }
  std::string const logPath =
      std::filesystem::temp_directory_path() / ("controller-fuzz-" + std::to_string(getpid()) + ".log");
  ::testing::TestInfo const* test = ::testing::UnitTest::GetInstance()->current_test_info();
  long long events = 0;
  std::map<std::string, int> reached;
  for (unsigned const seed : o.seeds)
    for (int c = 0; c < o.casesPerSeed; ++c) {
      Outcome const outcome = runInChild(make, o, nullptr, seed, c, logPath);
      events +=
          std::min(static_cast<long long>(outcome.events.size()), static_cast<long long>(o.eventsPerCase));
      for (const std::string& r : outcome.reached) ++reached[r];
      if (outcome.kind == kPassed) continue;
      std::string const firstLog = lastLines(logPath, 40);
      std::vector<Event> const shrunk = shrink(make, o, outcome.events, outcome.kind, logPath);
      Outcome const again = runInChild(make, o, &shrunk, 0, 0, logPath);
      ADD_FAILURE() << "seed " << seed << ", case " << c << ": " << describeKind(outcome.kind) << "\n  "
                    << outcome.message << "\n"
                    << firstLog << "Shrunk to " << shrunk.size() << " of " << outcome.events.size()
                    << " events (replayed: " << describeKind(again.kind) << ", " << again.message << "):\n"
                    << lastLines(logPath, 40) << "Replay with\nFUZZ_REPLAY='" << toText(shrunk) << "' "
                    << "<test binary> --gtest_filter=" << test->test_suite_name() << "." << test->name()
                    << "\n";
      std::remove(logPath.c_str());
      return;
    }
  std::remove(logPath.c_str());
  std::printf("%lld events in %zu seeds x %d cases; cases that reached:", events, o.seeds.size(),
              o.casesPerSeed);
  for (auto const& [what, cases] : reached) std::printf(" %s %d,", what.c_str(), cases);
  std::printf("\n");
}

}  // namespace fuzz
