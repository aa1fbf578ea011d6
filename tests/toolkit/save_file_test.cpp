#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "toolkit/save_file.h"

namespace fs = std::filesystem;
using toolkit::SaveOutcome;

namespace {

// Answers the dialog's questions from a script and remembers what it was asked.
class ScriptedDialog : public toolkit::SaveDialog {
 public:
  std::deque<std::optional<std::string>> paths;
  std::deque<bool> replaceAnswers;
  std::vector<toolkit::SaveRequest> requests;
  std::vector<std::string> replaceQuestions;

  std::optional<std::string> choosePath(toolkit::SaveRequest const& request) override {
    requests.push_back(request);
    auto answer = paths.front();
    paths.pop_front();
    return answer;
  }
  bool confirmReplace(std::string const& path) override {
    replaceQuestions.push_back(path);
    bool answer = replaceAnswers.front();
    replaceAnswers.pop_front();
    return answer;
  }
};

std::string readBytes(fs::path const& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void writeBytes(fs::path const& path, std::string const& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

toolkit::FileWriter twoLines = [](std::ofstream& out) { out << "first\r\n" << "second\r\n"; };

class SaveFile : public ::testing::Test {
 protected:
  fs::path folder;
  ScriptedDialog dialog;
  toolkit::SaveRequest request{"Dorvanta", "Save Cube", "cubedrop.txt"};

  void SetUp() override {
    folder = fs::temp_directory_path() / ("save_file_test_" + std::to_string(getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  std::size_t filesInFolder() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
  }
};

}  // namespace

TEST_F(SaveFile, WritesTheWritersBytesExactlyToANewFile) {
  dialog.paths = {(folder / "cube.txt").string()};
  EXPECT_EQ(toolkit::saveFile(dialog, request, twoLines), SaveOutcome::saved);
  EXPECT_EQ(readBytes(folder / "cube.txt"), "first\r\nsecond\r\n");
  EXPECT_EQ(filesInFolder(), 1u);  // no temporary file left behind
  ASSERT_EQ(dialog.requests.size(), 1u);
  EXPECT_EQ(dialog.requests[0].title, "Save Cube");
  EXPECT_EQ(dialog.requests[0].defaultFileName, "cubedrop.txt");
  EXPECT_TRUE(dialog.replaceQuestions.empty());
}

TEST_F(SaveFile, ReplacesAnExistingFileEntirely) {
  writeBytes(folder / "cube.txt", std::string(5000, 'x'));
  fs::permissions(folder / "cube.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  dialog.paths = {(folder / "cube.txt").string()};  // the chooser itself confirmed this name
  EXPECT_EQ(toolkit::saveFile(dialog, request, twoLines), SaveOutcome::saved);
  EXPECT_EQ(readBytes(folder / "cube.txt"), "first\r\nsecond\r\n");
  EXPECT_EQ(fs::status(folder / "cube.txt").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(SaveFile, AddsTextExtensionToANameTypedWithoutOne) {
  dialog.paths = {(folder / "mycube").string()};
  EXPECT_EQ(toolkit::saveFile(dialog, request, twoLines), SaveOutcome::saved);
  EXPECT_EQ(readBytes(folder / "mycube.txt"), "first\r\nsecond\r\n");
  EXPECT_FALSE(fs::exists(folder / "mycube"));
}

TEST_F(SaveFile, AsksBeforeReplacingTheExtendedName) {
  writeBytes(folder / "mycube.txt", "old");
  // No: back to the chooser, then a different name.
  dialog.paths = {(folder / "mycube").string(), (folder / "other.txt").string()};
  dialog.replaceAnswers = {false};
  EXPECT_EQ(toolkit::saveFile(dialog, request, twoLines), SaveOutcome::saved);
  EXPECT_EQ(dialog.replaceQuestions, std::vector<std::string>{(folder / "mycube.txt").string()});
  EXPECT_EQ(readBytes(folder / "mycube.txt"), "old");
  EXPECT_EQ(readBytes(folder / "other.txt"), "first\r\nsecond\r\n");

  // Yes: replaced.
  dialog.paths = {(folder / "mycube").string()};
  dialog.replaceAnswers = {true};
  EXPECT_EQ(toolkit::saveFile(dialog, request, twoLines), SaveOutcome::saved);
  EXPECT_EQ(readBytes(folder / "mycube.txt"), "first\r\nsecond\r\n");
}

TEST_F(SaveFile, CancelWritesNothing) {
  writeBytes(folder / "cube.txt", "old");
  dialog.paths = {std::nullopt};
  bool writerCalled = false;
  EXPECT_EQ(toolkit::saveFile(dialog, request, [&](std::ofstream&) { writerCalled = true; }),
            SaveOutcome::cancelled);
  EXPECT_FALSE(writerCalled);
  EXPECT_EQ(readBytes(folder / "cube.txt"), "old");
  EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(SaveFile, AFailedWriteKeepsTheOldFileAndSaysSo) {
  writeBytes(folder / "cube.txt", "old contents\r\n");
  dialog.paths = {(folder / "cube.txt").string()};
  auto failingWriter = [](std::ofstream& out) {
    out << "partial";
    out.setstate(std::ios::badbit);  // as a full disk would
  };
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(toolkit::saveFile(dialog, request, failingWriter), SaveOutcome::failed);
  std::string const message = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(readBytes(folder / "cube.txt"), "old contents\r\n");
  EXPECT_EQ(filesInFolder(), 1u);
  EXPECT_NE(message.find("Save failed"), std::string::npos);
  EXPECT_NE(message.find("cube.txt"), std::string::npos);
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);
}

TEST_F(SaveFile, AFolderThatCannotBeWrittenIsReportedNotCrashed) {
  dialog.paths = {(folder / "missing" / "cube.txt").string()};
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(toolkit::saveFile(dialog, request, twoLines), SaveOutcome::failed);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("Save failed"), std::string::npos);
  EXPECT_FALSE(fs::exists(folder / "missing"));
}

TEST(TextExtension, IsAddedOnlyToNamesWithoutOne) {
  EXPECT_EQ(toolkit::withTextExtension("/tmp/a/cube"), "/tmp/a/cube.txt");
  EXPECT_EQ(toolkit::withTextExtension("/tmp/a/cube.txt"), "/tmp/a/cube.txt");
  EXPECT_EQ(toolkit::withTextExtension("/tmp/a/cube.dat"), "/tmp/a/cube.dat");
  EXPECT_EQ(toolkit::withTextExtension("/tmp/a.b/cube"), "/tmp/a.b/cube.txt");
}
