#include "toolkit/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace toolkit {

namespace {

SaveDialog* installedDialog = nullptr;

void reportFailure(std::string const& path, std::string const& why) {
  std::fprintf(stderr, "Save failed: %s: %s\n", path.c_str(), why.c_str());
}

// The mode a new file gets from open(2): 0666 less the umask.
mode_t newFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

std::string withTextExtension(std::string const& chosen) {
  std::string const name = std::filesystem::path(chosen).filename().string();
  if (name.empty() || name.find('.') != std::string::npos) return chosen;
  return chosen + ".txt";
}

bool writeFileReplacing(std::string const& path, FileWriter const& writer) {
  namespace fs = std::filesystem;
  fs::path const target(path);
  fs::path const folder = target.has_parent_path() ? target.parent_path() : fs::path(".");

  std::string hiddenName = ".";
  hiddenName += target.filename().string();
  hiddenName += ".XXXXXX";
  std::string const pattern = (folder / hiddenName).string();
  std::vector<char> tempName(pattern.begin(), pattern.end());
  tempName.push_back('\0');
  int fd = mkstemp(tempName.data());
  if (fd < 0) {
    reportFailure(path, std::strerror(errno));
    return false;
  }
  std::string const tempPath(tempName.data());

  // Keep the permissions of the file being replaced; a new file gets the usual ones.
  struct stat existing {};
  mode_t mode = stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : newFileMode();
  fchmod(fd, mode);
  close(fd);

  bool written = false;
  {
    std::ofstream out(tempPath, std::ios::out | std::ios::trunc | std::ios::binary);
    if (out) {
      writer(out);
      out.flush();
      written = static_cast<bool>(out);
      out.close();
      written = written && !out.fail();
    }
  }
  if (!written) {
    std::remove(tempPath.c_str());
    reportFailure(path, "could not write the file");
    return false;
  }
  if (std::rename(tempPath.c_str(), path.c_str()) != 0) {
    int const error = errno;
    std::remove(tempPath.c_str());
    reportFailure(path, std::strerror(error));
    return false;
  }
  return true;
}

SaveOutcome saveFile(SaveDialog& dialog, SaveRequest const& request, FileWriter const& writer) {
  for (;;) {
    std::optional<std::string> chosen = dialog.choosePath(request);
    if (!chosen || chosen->empty()) return SaveOutcome::cancelled;
    std::string const path = withTextExtension(*chosen);
    // The chooser only confirmed the name as typed; the extended name is ours to ask about.
    if (path != *chosen && std::filesystem::exists(path) && !dialog.confirmReplace(path)) continue;
    return writeFileReplacing(path, writer) ? SaveOutcome::saved : SaveOutcome::failed;
  }
}

void setSaveDialog(SaveDialog* dialog) { installedDialog = dialog; }

SaveOutcome saveFile(char const* programName, char const* title, char const* defaultFileName,
                     FileWriter const& writer) {
  if (installedDialog == nullptr) {
    reportFailure(defaultFileName, "no Save dialog is available");
    return SaveOutcome::failed;
  }
  return saveFile(*installedDialog, SaveRequest{programName, title, defaultFileName}, writer);
}

}  // namespace toolkit
