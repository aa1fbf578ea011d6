// magic-check's reports and exit status, on files written as the programs save them.
#include "tools/magic_check/command_line.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cube/saved_cube_files.h"
#include "tests/hypercube/saved_hypercube_files.h"
#include "tests/saved_file_edits.h"
#include "tests/tesseract/saved_tesseract_files.h"

namespace magic_check {
namespace {

using testing_files::field;
using testing_files::joined;
using testing_files::linesOf;
using testing_files::withField;

// A folder of files for one test, removed afterwards.
class Files : public ::testing::Test {
 protected:
  // Named after the process id, so two test processes running at once get different folders; SetUp
  // creates it before each test and TearDown removes it with every file a test wrote.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("magic_check_test_" + std::to_string(::getpid()));
  void SetUp() override { std::filesystem::create_directories(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Writes in binary mode so the CR LF line ends of the saved files reach disk unchanged; the
  // stream is a temporary, so it is flushed and closed at the end of the statement, before the
  // returned path is read.
  std::string write(const std::string& name, const std::string& bytes) {
    const std::string path = (folder / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // Runs magic-check; returns the exit status, the output in `out`.
  int check(const std::vector<std::string>& arguments, std::string& out, std::string& err) {
    std::ostringstream o, e;
    const int status = run(arguments, o, e);
    out = o.str();
    err = e.str();
    return status;
  }
};

// The example cube with the first two numbers of line 40 swapped: every number still
// once, a column no longer magic.
std::string swappedCube() {
  auto lines = linesOf(cube::testing::savedCubeFiles().front().bytes);
  const std::string a = field(lines[39], 0), b = field(lines[39], 1);
  lines[39] = withField(withField(lines[39], 0, b), 1, a);
  return joined(lines);
}

TEST_F(Files, OneLinePerFile) {
  const auto cubes = cube::testing::savedCubeFiles();
  const std::string cubedrop = write("cubedrop.txt", cubes[0].bytes);
  const std::string fromOne = write("from-one.txt", cubes[1].bytes);
  const std::string tesseractdrop =
      write("tesseractdrop.txt", tesseract::testing::savedTesseractFiles()[1].bytes);
  const std::string hypercubedrop =
      write("hypercubedrop.txt", hypercube::testing::savedHypercubeFiles()[0].bytes);
  std::string out, err;
  // One report line per file in argument order; each magic constant is the number of cells along a
  // line times the sum of the first and last value over two: 8 x (1 + 512) / 2 = 2052 for the cube
  // counted from 1, 16 x (1 + 65536) / 2 = 524296, and 32 x 33554431 / 2 = 536870896.
  EXPECT_EQ(check({cubedrop, fromOne, tesseractdrop, hypercubedrop}, out, err), 0);
  EXPECT_EQ(out, cubedrop + ": 8x8x8 magic cube, 0..511 once, 20 sum types at 512 positions: all 2044\n" +
                     fromOne + ": 8x8x8 magic cube, 1..512 once, 20 sum types at 512 positions: all 2052\n" +
                     tesseractdrop +
                     ": 16x16x16x16 magic tesseract, 1..65536 once, 39 sum types at 65536 "
                     "positions: all 524296\n" +
                     hypercubedrop +
                     ": 32x32x32x32x32 magic hypercube, 0..33554431 once, 8 sum types at 33554432 "
                     "positions: all "
                     "536870896\n");
  EXPECT_EQ(err, "");
}

TEST_F(Files, FailuresAndEditedPlanes) {
  const std::string good = cube::testing::savedCubeFiles().front().bytes;
  auto lines = linesOf(good);
  const std::string a = field(lines[39], 0), b = field(lines[39], 1);
  // Planes edited by hand so that they still form a magic cube: the x planes turned
  // round by one (each plane row moved one cell along x).
  for (int line = 20; line <= 97; ++line) {
    std::string& l = lines[static_cast<std::size_t>(line - 1)];
    if (l.empty() || l[0] == 'x') continue;
    // Field 7 goes to the front and the text after the last tab is dropped, so fields a0..a7
    // become a7 a0..a6; the cube stays magic but no longer matches its codes.
    l = field(l, 7) + "\t" + l.substr(0, l.rfind('\t'));
  }
  const std::string moved = write("moved.txt", joined(lines));
  const std::string swapped = write("swapped.txt", swappedCube());
  const std::string unknown = write("unknown.txt", "hello\n");
  const std::string cut = write("cut.txt", good.substr(0, 500));

  std::string out, err;
  // Status 1 because three of the five files fail or cannot be read, even though the moved cube
  // passes.
  EXPECT_EQ(check({moved, swapped, unknown, cut, (folder / "absent.txt").string()}, out, err), 1);
  const std::string expectedSwap =
      "line 40: value " + b + " does not match the array built from the codes (expected " + a + ")";
  // The column at (1,1,3) loses a and gains b, so it sums to 2044 - a + b, e.g. a = 10, b = 25
  // gives 2059. For the cut file the reported line is one plus the line ends in the first 500
  // bytes, the line left without its end.
  EXPECT_EQ(out, moved +
                     ": 8x8x8 magic cube checked from its planes, as the codes no longer match "
                     "(line 8: the planes are "
                     "those of \"Zero offset by vector (1,0,0)\"), 0..511 once, 20 sum types at "
                     "512 positions: all 2044\n" +
                     swapped + ": 8x8x8 cube checked from its planes, as the codes no longer match (" +
                     expectedSwap +
                     "), 0..511 once, 20 sum types at 512 positions: FAILED: \"1-D lines\" column "
                     "at (1,1,3) sums to " +
                     std::to_string(2044 - std::stoi(a) + std::stoi(b)) + ", not 2044\n" + unknown +
                     ": not read: not a file saved by dorvanta, Quelvarin or Sorimath (they begin "
                     "with an empty line, "
                     "\"Magic lines \" and a line of magic line values)\n" +
                     cut + ": not read: line " +
                     std::to_string(std::count(good.begin(), good.begin() + 500, '\n') + 1) +
                     ": the last line has no line end (the file is cut short)\n" +
                     (folder / "absent.txt").string() + ": not read: cannot open the file\n");
}

TEST_F(Files, JsonReport) {
  const std::string cubedrop = write("cubedrop.txt", cube::testing::savedCubeFiles().front().bytes);
  const std::string swapped = write("swapped.txt", swappedCube());
  // The quote in the name checks escaping: it must come out as \" inside the "file" string.
  const std::string unknown = write("un\"known.txt", "hello\n");
  std::string out, err;
  EXPECT_EQ(check({"--json", cubedrop, swapped, unknown}, out, err), 1);
  // The array opens with "[\n", each file is one object on its own line, every one but the last
  // ends in ",\n", and the last is followed by "\n]\n".
  EXPECT_EQ(out.substr(0, 2), "[\n");
  EXPECT_NE(out.find("  {\"file\": \"" + cubedrop +
                     "\", \"kind\": \"cube\", \"passed\": true, \"error\": null, \"codesMatch\": true, "
                     "\"codesMismatch\": null, \"numbers\": {\"first\": 0, \"last\": 511, \"once\": true, "
                     "\"problem\": null}, \"sums\": {\"types\": 20, \"positions\": 512, \"magicConstant\": "
                     "2044, "
                     "\"checked\": true, \"failure\": null}},\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("\"passed\": false, \"error\": null, \"codesMatch\": false, "
                     "\"codesMismatch\": \"line 40: value "),
            std::string::npos);
  EXPECT_NE(out.find("\"failure\": {\"type\": \"1-D lines\", \"subType\": \"column\", \"place\": "
                     "[1,1,3], \"sum\": "),
            std::string::npos);
  EXPECT_NE(out.find("{\"file\": \"" + (folder / "un\\\"known.txt").string() +
                     "\", \"kind\": \"unknown\", \"passed\": false, \"error\": \"not a file saved "
                     "by dorvanta, "
                     "Quelvarin or Sorimath (they begin with an empty line, \\\"Magic lines \\\" "
                     "and a line of magic "
                     "line values)\"}\n]\n"),
            std::string::npos)
      << out;
}

TEST_F(Files, UsageHelpAndVersion) {
  const std::string cubedrop = write("cubedrop.txt", cube::testing::savedCubeFiles().front().bytes);
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string outStart;
    std::string err;
  };
  const std::string usage = "usage: magic-check [--json] FILE...\n";
  // Usage errors give status 2, a message plus usage on err and nothing on out; "--" ends the
  // options, so the following argument is read as a file.
  const Case cases[] = {
      {{}, 2, "", "magic-check: no file given\n" + usage},
      {{"--json"}, 2, "", "magic-check: no file given\n" + usage},
      {{"--color", cubedrop}, 2, "", "magic-check: unknown option --color\n" + usage},
      {{"--version"}, 0, std::string("magic-check ") + PROJECT_VERSION_TEXT + "\n", ""},
      {{"--help", cubedrop}, 0, usage + "\nChecks magic arrays saved by dorvanta", ""},
      {{"--", cubedrop}, 0, cubedrop + ": 8x8x8 magic cube", ""},
  };
  for (const auto& c : cases) {
    std::string out, err;
    EXPECT_EQ(check(c.arguments, out, err), c.status);
    EXPECT_EQ(out.substr(0, c.outStart.size()), c.outStart);
    // A prefix check alone would pass for any output when the expected start is empty, so the
    // whole output must then be empty.
    if (c.outStart.empty()) {
      EXPECT_EQ(out, "");
    }
    EXPECT_EQ(err, c.err);
  }
}

// The program itself: its exit status and lines.
TEST_F(Files, TheProgramReportsAndExits) {
  const std::string cubedrop = write("cubedrop.txt", cube::testing::savedCubeFiles().front().bytes);
  const std::string swapped = write("swapped.txt", swappedCube());
  auto runProgram = [](const std::string& arguments, std::string& out) {
    // Runs the built program through the shell with its error stream merged into the output;
    // pclose gives the wait status, decoded here, and -1 when the program did not exit normally.
    FILE* pipe = ::popen((std::string(MAGIC_CHECK_PROGRAM) + " " + arguments + " 2>&1").c_str(), "r");
    out.clear();
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  std::string out;
  EXPECT_EQ(runProgram(cubedrop, out), 0);
  EXPECT_EQ(out, cubedrop + ": 8x8x8 magic cube, 0..511 once, 20 sum types at 512 positions: all 2044\n");
  EXPECT_EQ(runProgram(cubedrop + " " + swapped, out), 1);
  // One line per file: the passing cube and the failing swapped one.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2);
  EXPECT_EQ(runProgram("", out), 2);
  EXPECT_EQ(runProgram("--version", out), 0);
  EXPECT_EQ(out, std::string("magic-check ") + PROJECT_VERSION_TEXT + "\n");
}

}  // namespace
}  // namespace magic_check
