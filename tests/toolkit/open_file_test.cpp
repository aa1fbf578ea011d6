// The Open routine: the chosen file's text reaches the program's reader; a file that
// cannot be read or that the reader refuses comes back as a message naming the file.
#include "toolkit/open_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tests/scripted_open_dialog.h"
#include "toolkit/saved_text.h"

namespace toolkit {
namespace {

// All cases reuse one name in the gtest temporary folder, so each write replaces the previous
// case's file.
std::string writeFile(const std::string& name, const std::string& bytes) {
  const std::string path = ::testing::TempDir() + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

TEST(OpenFile, TheReaderGetsTheTextOrTheMessageSaysWhy) {
  std::string seen;
  // The reader accepts text that starts with "ok", signalled by an empty string. Otherwise its
  // message is prefixed by openPath with the file's base name and ": ".
  const FileReader reader = [&seen](std::string_view text) {
    seen = std::string(text);
    return text.substr(0, 2) == "ok" ? std::string() : std::string("line 1: not ok");
  };
  struct Case {
    std::string bytes;
    OpenOutcome outcome;
    std::string message;
  };
  const Case cases[] = {
      {"ok\r\n", OpenOutcome::opened, ""},
      {"no\r\n", OpenOutcome::failed, "open_test.txt: line 1: not ok"},
      {std::string(kSavedFileLimit + 1, 'x'), OpenOutcome::failed,
       "open_test.txt: the file holds more than 1048576 bytes, more than any saved array"},
  };
  for (const auto& c : cases) {
    seen.clear();
    const OpenResult result = openPath(writeFile("open_test.txt", c.bytes), reader);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.message, c.message);
    EXPECT_EQ(seen.size(), c.bytes.size() > kSavedFileLimit ? 0 : c.bytes.size());
  }
  // A missing file gives the same "name: reason" form, with the reason supplied by openPath.
  const OpenResult missing = openPath(::testing::TempDir() + "no_such_file.txt", reader);
  EXPECT_EQ(missing.outcome, OpenOutcome::failed);
  EXPECT_EQ(missing.message, "no_such_file.txt: cannot open the file");
}

TEST(OpenFile, TheDialogIsAskedAndCancelReadsNothing) {
  int reads = 0;
  const FileReader reader = [&reads](std::string_view) {
    ++reads;
    return std::string();
  };
  // Until `answer` is set the scripted dialog cancels. The reader must not run then, and the
  // request passed on must reach the dialog unchanged.
  testing_files::ScriptedOpenDialog dialog;
  const OpenRequest request{"Prog", "Open Thing"};
  EXPECT_EQ(openFile(dialog, request, reader).outcome, OpenOutcome::cancelled);
  ASSERT_EQ(dialog.requests.size(), 1u);
  EXPECT_EQ(dialog.requests[0].programName, "Prog");
  EXPECT_EQ(dialog.requests[0].title, "Open Thing");
  EXPECT_EQ(reads, 0);
  dialog.answer = writeFile("open_chosen.txt", "x\n");
  EXPECT_EQ(openFile(dialog, request, reader).outcome, OpenOutcome::opened);
  EXPECT_EQ(reads, 1);
}

}  // namespace
}  // namespace toolkit
