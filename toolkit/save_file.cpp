#include "toolkit/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "toolkit/descriptor_buffer.h"

namespace toolkit {

namespace {

namespace fs = std::filesystem;

std::string latestFailure;

void reportFailure(std::string const& path, std::string const& why) {
  std::fprintf(stderr, "Save failed: %s: %s\n", path.c_str(), why.c_str());
  latestFailure = why;
}

// The mode a new file gets from open(2): 0666 less the umask.
mode_t newFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

// The file a save to `path` must write: the end of its chain of symbolic links, which
// need not exist yet (a dangling link), so that a link stays a link. Nothing is
// normalised: a relative link is joined to the folder of the link, as the kernel does.
bool resolveLinks(fs::path& path, int& error) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return true;
    fs::path const target = fs::read_symlink(path, ec);
    if (ec) {
      error = ec.value();
      return false;
    }
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  error = ELOOP;
  return false;
}

// A pattern for mkstemp beside the file: ".<name>.XXXXXX", the name cut short (never
// inside a UTF-8 character) so that the whole stays within the folder's name limit.
std::string temporaryPattern(fs::path const& folder, std::string const& name) {
  long limit = pathconf(folder.c_str(), _PC_NAME_MAX);
  if (limit <= 0) limit = 255;
  std::size_t const room = static_cast<std::size_t>(std::max(limit - 8, 1L));  // "." and ".XXXXXX"
  std::size_t kept = std::min(name.size(), room);
  while (kept > 0 && kept < name.size() && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80) --kept;
  std::string hidden = ".";
  hidden.append(name, 0, kept);
  hidden += ".XXXXXX";
  return (folder / hidden).string();
}

// Runs the writer on a stream into fd, then flushes it to the disk. Returns 0, the
// errno of the first write or sync that failed, or -1 when the writer itself failed
// the stream. The writer is given a file stream, as the programs' writers expect; its
// buffer is swapped for one on fd so that every write's result is seen.
int writeAndSync(int fd, FileWriter const& writer) {
  DescriptorBuffer buffer(fd);
  std::ofstream out;
  static_cast<std::ios&>(out).rdbuf(&buffer);
  writer(out);
  out.flush();
  if (buffer.error() != 0) return buffer.error();
  if (!out) return -1;
  // A file system that cannot sync (EINVAL) has nothing more to give.
  if (fsync(fd) != 0 && errno != EINVAL) return errno;
  return 0;
}

std::string describe(int error) { return error == -1 ? "could not write the file" : std::strerror(error); }

// Makes the folder's new entry (the rename) last through a power cut. The file is
// already in place by then, so a folder that cannot be synced does not fail the save.
void syncFolder(fs::path const& folder) {
  int const fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Where no file can be created beside the target but the target itself may be
// written (as in a folder the user cannot write): truncate it and write it in place.
// Returns false after the standard-error line; `whyNotBeside` is reported when the
// target is not an existing regular file.
bool writeInPlace(std::string const& path, fs::path const& target, int whyNotBeside,
                  FileWriter const& writer) {
  struct stat existing {};
  if (stat(target.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode)) {
    reportFailure(path, std::strerror(whyNotBeside));
    return false;
  }
  int const fd = open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) {
    reportFailure(path, std::strerror(errno));
    return false;
  }
  int error = writeAndSync(fd, writer);
  if (close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    reportFailure(path, describe(error));
    return false;
  }
  return true;
}

}  // namespace

std::string withTextExtension(std::string const& chosen) {
  std::string const name = fs::path(chosen).filename().string();
  if (name.empty() || name.find('.') != std::string::npos) return chosen;
  return chosen + ".txt";
}

bool writeFileReplacing(std::string const& path, FileWriter const& writer) {
  fs::path target(path);
  int error = 0;
  if (!resolveLinks(target, error)) {
    reportFailure(path, std::strerror(error));
    return false;
  }
  fs::path const folder = target.has_parent_path() ? target.parent_path() : fs::path(".");

  std::string tempPath = temporaryPattern(folder, target.filename().string());
  int const fd = mkstemp(tempPath.data());
  if (fd < 0) {
    error = errno;
    if (error == EACCES || error == EPERM || error == EROFS) return writeInPlace(path, target, error, writer);
    reportFailure(path, std::strerror(error));
    return false;
  }

  // Keep the permissions of the file being replaced; a new file gets the usual ones.
  struct stat existing {};
  fchmod(fd, stat(target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : newFileMode());

  // The new contents reach the disk before the rename, so a power cut leaves the old
  // file or the new one, never an empty one.
  error = writeAndSync(fd, writer);
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(tempPath.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(tempPath.c_str());
    reportFailure(path, describe(error));
    return false;
  }
  syncFolder(folder);
  return true;
}

SaveOutcome saveFile(SaveDialog& dialog, SaveRequest const& request, FileWriter const& writer) {
  for (;;) {
    std::optional<std::string> chosen = dialog.choosePath(request);
    if (!chosen || chosen->empty()) return SaveOutcome::cancelled;
    std::string const path = withTextExtension(*chosen);
    // The chooser only confirmed the name as typed; the extended name is ours to ask about.
    if (path != *chosen && fs::exists(path) && !dialog.confirmReplace(path)) continue;
    return writeFileReplacing(path, writer) ? SaveOutcome::saved : SaveOutcome::failed;
  }
}

std::string notSavedNotice() { return "Not saved: " + latestFailure; }

}  // namespace toolkit
