/*
 * Tests toolkit::saveFile. It asks a SaveDialog for a path and adds ".txt" when the name has none.
 * It asks for confirmation only when that added extension names an existing file, runs the
 * FileWriter on an ofstream and returns saved, cancelled or failed. A failure is reported as a
 * single "Save failed" line on standard error. ScriptedDialog answers from queues and records what
 * it was asked, and the SaveFile fixture gives each test a fresh folder of its own. The
 * parameterised SaveIntoHostilePlace tests build awkward targets through HostileCase::prepare,
 * then save, then compare bytes, permissions, inodes and the message. Some of them need root and
 * are skipped without it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "toolkit/save_file.h"

namespace fs = std::filesystem;
using toolkit::SaveOutcome;

namespace {

// Answers the dialog's questions from a script and remembers what it was asked.
class ScriptedDialog : public toolkit::SaveDialog {
 public:
  // Each choosePath call takes the next answer, so a test must queue one answer per expected call;
  // nullopt stands for Cancel.
  std::deque<std::optional<std::string>> paths;
  std::deque<bool> replaceAnswers;
  std::vector<toolkit::SaveRequest> requests;
  std::vector<std::string> replaceQuestions;

  // The request is recorded before answering, so the tests can check the title and default name
  // the dialog was given.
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

// The CRLF line ends let readBytes comparisons show that the bytes were written unchanged.
toolkit::FileWriter twoLines = [](std::ofstream& out) {
  out << "first\r\n"
      << "second\r\n";
};

class SaveFile : public ::testing::Test {
 protected:
  fs::path folder;
  ScriptedDialog dialog;
  toolkit::SaveRequest request{"Dorvanta", "Save Cube", "cubedrop.txt"};

  // The folder name holds the process id and the test name, keeping runs and tests apart. The '/'
  // in parameterised names would otherwise create a subfolder, and remove_all clears anything left
  // by an earlier run.
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests are "Suite/Case"
    folder = fs::temp_directory_path() / ("save_file_test_" + std::to_string(getpid()) + "_" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // The number of entries shows that no temporary file was left next to the target.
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
  // Mode 0640 is set so the check below can show that replacing the file kept its permissions.
  fs::permissions(folder / "cube.txt",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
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

// Only the name produced by adding ".txt" triggers a question. Answering no sends the user back to
// the chooser, which uses the second queued path, and leaves the old file untouched.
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
  // Cancelling in the chooser returns before the writer runs, so the existing file and the folder
  // stay as they were.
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
    // Setting badbit after some output makes saveFile report failure. The partial bytes never
    // reach cube.txt, and exactly one line is printed.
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
  // The missing folder is not created as a side effect of the failed save.
  EXPECT_FALSE(fs::exists(folder / "missing"));
}

TEST(TextExtension, IsAddedOnlyToNamesWithoutOne) {
  EXPECT_EQ(toolkit::withTextExtension("/tmp/a/cube"), "/tmp/a/cube.txt");
  EXPECT_EQ(toolkit::withTextExtension("/tmp/a/cube.txt"), "/tmp/a/cube.txt");
  EXPECT_EQ(toolkit::withTextExtension("/tmp/a/cube.dat"), "/tmp/a/cube.dat");
  // Only the last path component counts, so a dot in a folder name ("a.b") does not count as an
  // extension.
  EXPECT_EQ(toolkit::withTextExtension("/tmp/a.b/cube"), "/tmp/a.b/cube.txt");
}

// Saving into hostile places: through links, under long names, onto a full disk, into a
// folder the user cannot write. Each case prepares the place, saves `bytes` bytes there
// and checks where they landed, what was said and what stayed as it was.
namespace {

// Used as both user and group id when a save must run as a user without write access.
constexpr uid_t nobody = 65534;

struct Place {
  Place(fs::path chosenPath, fs::path writtenFile, bool asNobody = false)
      : chosen(std::move(chosenPath)), written(std::move(writtenFile)), unprivileged(asNobody) {}
  fs::path chosen;            // the dialog's answer
  fs::path written;           // the file that must get the new bytes (or keep the old ones)
  bool unprivileged = false;  // save as a user who cannot write the folder
  // When non-empty, the test is skipped with this text as the reason.
  std::string skip;           // why the place cannot be made here
};

// Declared early because HostileCase's functions take the fixture, which is defined only after
// them.
class SaveIntoHostilePlace;

struct HostileCase {
  char const* name;
  std::function<Place(SaveIntoHostilePlace&)> prepare;
  std::size_t bytes;  // what the writer writes
  SaveOutcome outcome;
  char const* reason;  // the reason in the standard-error line, "" for none
  // check runs last, only when set, for checks specific to one case.
  std::function<void(SaveIntoHostilePlace const&, Place const&)> check = nullptr;
};

// gtest prints a case by its name instead of dumping its bytes.
void PrintTo(HostileCase const& c, std::ostream* out) { *out << c.name; }

std::string const oldContents = "old contents\r\n";

std::string newContents(std::size_t bytes) {
  std::string text;
  for (int line = 0; text.size() < bytes; ++line) text += "line " + std::to_string(line) + "\r\n";
  text.resize(bytes);
  return text;
}

// Returns 0 when stat fails. Comparing inodes tells a file replaced by rename (new inode) from one
// rewritten in place (same inode).
ino_t inodeOf(fs::path const& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// The using declarations make the protected fixture members public, so the lambdas in hostileCases
// can reach them through the reference they are given.
class SaveIntoHostilePlace : public SaveFile, public ::testing::WithParamInterface<HostileCase> {
 public:
  using SaveFile::filesInFolder;
  using SaveFile::folder;
  std::vector<fs::path> mounts;         // unmounted in TearDown
  std::vector<fs::path> lockedFolders;  // made writable again in TearDown
  ino_t oldInode = 0;                   // of `written` before the save, 0 if there was none

  // A file holding the old contents, with permissions of its own to keep.
  void oldFile(fs::path const& path) {
    writeBytes(path, oldContents);
    // Mode 0640 differs from the usual default, so the test can tell whether the permissions
    // survived the save.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  }

  // A folder on a 64 KiB file system; only root may mount one.
  std::string smallFileSystem(fs::path const& where) {
    // A non-empty return is the reason used to skip the case.
    if (geteuid() != 0) return "mounting a small tmpfs to fill needs root";
    fs::create_directories(where);
    // 64 KiB is far less than the 256 KiB the FullFileSystem case writes, so the write runs out of
    // space.
    if (mount("tmpfs", where.c_str(), "tmpfs", 0, "size=64k") != 0) {
      return std::string("cannot mount a small tmpfs: ") + std::strerror(errno);
    }
    mounts.push_back(where);
    return "";
  }

  // A folder without write permission; as root, the file in it is given to "nobody",
  // who then saves, since permission bits do not stop root.
  void lockedFolder(fs::path const& where, fs::path const& file = {}) {
    fs::create_directories(where);
    // The file goes to nobody so that the unprivileged child can write the file but not create
    // anything in the folder. A failed chown marks the test failed, and the test body stops on
    // that.
    if (!file.empty() && geteuid() == 0 && chown(file.c_str(), nobody, nobody) != 0) {
      ADD_FAILURE() << "chown: " << std::strerror(errno);
    }
    // Mode 0555 on the folder: anyone may list and enter it, but no one except root may create
    // entries in it.
    fs::permissions(where, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    lockedFolders.push_back(where);
  }

  // The save, run by "nobody" in a child process when the test runs as root.
  std::optional<SaveOutcome> save(Place const& place, toolkit::FileWriter const& writer) {
    dialog.paths = {place.chosen.string()};
    if (!place.unprivileged || geteuid() != 0) return toolkit::saveFile(dialog, request, writer);
    // Forking keeps the change of user out of the test process. The child works on its own copy of
    // the fixture, including the dialog.
    pid_t const child = fork();
    if (child == 0) {
      // Supplementary groups and the group id are dropped before the user id, because after setuid
      // to nobody the process may no longer change them. Exit status 100 means the user could not
      // be changed.
      if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0) _exit(100);
      // The outcome's numeric value is passed back as the child's exit status.
      _exit(static_cast<int>(toolkit::saveFile(dialog, request, writer)));
    }
    int status = 0;
    // A failed fork, an abnormal child exit or status 100 gives nullopt, and the test is then
    // skipped.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) == 100) {
      return std::nullopt;
    }
    return static_cast<SaveOutcome>(WEXITSTATUS(status));
  }

  void TearDown() override {
    // Write permission is restored first so that remove_all can delete inside the locked folders.
    // Mounts are detached lazily, which succeeds even if something is still open there.
    for (auto const& where : lockedFolders)
      fs::permissions(where, fs::perms::owner_all, fs::perm_options::add);
    for (auto const& where : mounts) umount2(where.c_str(), MNT_DETACH);
    SaveFile::TearDown();
  }
};

bool isLinkTo(fs::path const& link, fs::path const& target) {
  return fs::is_symlink(link) && fs::read_symlink(link) == target;
}

std::vector<HostileCase> const hostileCases = {
    {"LinkToAFile",
     [](SaveIntoHostilePlace& t) {
       t.oldFile(t.folder / "cube.txt");
       // A relative link; the check confirms that the link itself survives and that its target
       // received the bytes.
       fs::create_symlink("cube.txt", t.folder / "link.txt");
       return Place{t.folder / "link.txt", t.folder / "cube.txt"};
     },
     100, SaveOutcome::saved, "",
     [](SaveIntoHostilePlace const& t, Place const&) {
       EXPECT_TRUE(isLinkTo(t.folder / "link.txt", "cube.txt"));
     }},

    {"ChainOfLinksAcrossFolders",
     [](SaveIntoHostilePlace& t) {
       for (char const* sub : {"a", "b", "c"}) fs::create_directories(t.folder / sub);
       t.oldFile(t.folder / "c" / "cube.txt");
       // The first link is relative and crosses into another folder, and the second is absolute,
       // so the save has to follow both to reach c/cube.txt.
       fs::create_symlink("../b/second.txt", t.folder / "a" / "first.txt");
       fs::create_symlink(t.folder / "c" / "cube.txt", t.folder / "b" / "second.txt");
       return Place{t.folder / "a" / "first.txt", t.folder / "c" / "cube.txt"};
     },
     100, SaveOutcome::saved, "",
     [](SaveIntoHostilePlace const& t, Place const&) {
       EXPECT_TRUE(isLinkTo(t.folder / "a" / "first.txt", "../b/second.txt"));
       EXPECT_TRUE(isLinkTo(t.folder / "b" / "second.txt", t.folder / "c" / "cube.txt"));
     }},

    {"DanglingLink",
     [](SaveIntoHostilePlace& t) {
       // The link points at a file that does not exist yet; the save must create new.txt and keep
       // the link.
       fs::create_symlink("new.txt", t.folder / "link.txt");
       return Place{t.folder / "link.txt", t.folder / "new.txt"};
     },
     100, SaveOutcome::saved, "",
     [](SaveIntoHostilePlace const& t, Place const&) {
       EXPECT_TRUE(isLinkTo(t.folder / "link.txt", "new.txt"));
     }},

    {"NameOf250Characters",
     [](SaveIntoHostilePlace& t) {
       // 246 + ".txt" makes a 250-character name.
       fs::path const file = t.folder / (std::string(246, 'n') + ".txt");
       return Place{file, file};
     },
     100, SaveOutcome::saved, "",
     [](SaveIntoHostilePlace const& t, Place const&) { EXPECT_EQ(t.filesInFolder(), 1u); }},

    {"ExistingNameOf255Characters",
     [](SaveIntoHostilePlace& t) {
       // 251 + ".txt" is 255 characters, the usual NAME_MAX on Linux file systems. The case still
       // expects a single file in the folder after the save.
       fs::path const file = t.folder / (std::string(251, 'n') + ".txt");
       t.oldFile(file);
       return Place{file, file};
     },
     100, SaveOutcome::saved, "",
     [](SaveIntoHostilePlace const& t, Place const&) { EXPECT_EQ(t.filesInFolder(), 1u); }},

    {"FullFileSystem",
     [](SaveIntoHostilePlace& t) {
       Place place{t.folder / "small" / "cube.txt", t.folder / "small" / "cube.txt"};
       place.skip = t.smallFileSystem(t.folder / "small");
       if (place.skip.empty()) t.oldFile(place.written);
       return place;
     },
     256 * 1024, SaveOutcome::failed, "No space left on device"},

    // The file is replaced by a new one renamed over it, so a failed save or a power
    // cut leaves the old one whole...
    {"ExistingFileInAWritableFolderIsReplacedByRename",
     [](SaveIntoHostilePlace& t) {
       t.oldFile(t.folder / "cube.txt");
       return Place{t.folder / "cube.txt", t.folder / "cube.txt"};
     },
     100, SaveOutcome::saved, "",
     [](SaveIntoHostilePlace const& t, Place const& place) {
       // Saving into a writable folder gives the file a new inode.
       EXPECT_NE(inodeOf(place.written), t.oldInode);
     }},

    // ...except where no file can be created beside it: then the file itself is written.
    {"WritableFileInAFolderThatCannotBeWritten",
     [](SaveIntoHostilePlace& t) {
       Place place{t.folder / "locked" / "cube.txt", t.folder / "locked" / "cube.txt", true};
       fs::create_directories(t.folder / "locked");
       t.oldFile(place.written);
       t.lockedFolder(t.folder / "locked", place.written);
       return place;
     },
     100, SaveOutcome::saved, "",
     [](SaveIntoHostilePlace const& t, Place const& place) {
       // The same inode and a single entry show the locked file was rewritten in place, with
       // nothing created beside it.
       EXPECT_EQ(inodeOf(place.written), t.oldInode);
       EXPECT_EQ(std::distance(fs::directory_iterator(t.folder / "locked"), fs::directory_iterator()), 1);
     }},

    {"NewFileInAFolderThatCannotBeWritten",
     [](SaveIntoHostilePlace& t) {
       t.lockedFolder(t.folder / "locked");
       // No file exists and the folder cannot be written, so the unprivileged save fails with
       // EACCES and nothing is created.
       return Place{t.folder / "locked" / "cube.txt", t.folder / "locked" / "cube.txt", true};
     },
     100, SaveOutcome::failed, "Permission denied"},
};

}  // namespace

TEST_P(SaveIntoHostilePlace, LandsWhereItShouldAndSaysWhyNot) {
  HostileCase const& c = GetParam();
  Place const place = c.prepare(*this);
  // A case that could not be prepared, such as a mount without root, is skipped before anything is
  // saved.
  if (!place.skip.empty()) GTEST_SKIP() << place.skip;
  // Stops here if prepare already recorded a failure, for example a chown error.
  ASSERT_FALSE(HasFailure());
  bool const existed = fs::exists(place.written);
  auto const oldPermissions = existed ? fs::status(place.written).permissions() : fs::perms::none;
  // Recorded before the save for the checks that compare inodes afterwards.
  oldInode = inodeOf(place.written);
  std::string const contents = newContents(c.bytes);

  ::testing::internal::CaptureStderr();
  std::optional<SaveOutcome> const outcome = save(place, [&](std::ofstream& out) { out << contents; });
  std::string const message = ::testing::internal::GetCapturedStderr();
  if (!outcome) GTEST_SKIP() << "cannot save as an unprivileged user here";

  EXPECT_EQ(*outcome, c.outcome);
  // An empty reason means stderr must stay empty. Otherwise the line names the path as chosen in
  // the dialog, not the file it leads to: for FullFileSystem it reads "Save failed:
  // .../small/cube.txt: No space left on device".
  EXPECT_EQ(message, *c.reason ? "Save failed: " + place.chosen.string() + ": " + c.reason + "\n" : "");
  if (c.outcome == SaveOutcome::saved) {
    EXPECT_EQ(readBytes(place.written), contents);
  } else if (existed) {
    EXPECT_EQ(readBytes(place.written), oldContents);
  } else {
    EXPECT_FALSE(fs::exists(place.written));
  }
  if (existed) {
    EXPECT_EQ(fs::status(place.written).permissions(), oldPermissions);
  }
  // No temporary file is left beside the file (they are hidden: ".name...").
  for (auto const& entry : fs::directory_iterator(place.written.parent_path())) {
    // Temporary files start with '.', so any entry whose name begins with one was left behind.
    EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
  }
  if (c.check) c.check(*this, place);
}

// Each instantiation is named after its case, for example
// Places/SaveIntoHostilePlace.LandsWhereItShouldAndSaysWhyNot/LinkToAFile.
INSTANTIATE_TEST_SUITE_P(Places, SaveIntoHostilePlace, ::testing::ValuesIn(hostileCases),
                         [](auto const& testCase) { return std::string(testCase.param.name); });
