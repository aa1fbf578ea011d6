/*
 * Opens a file. The dialog's answer, or a given path, is read with readSavedFile and passed to the
 * program's reader. A read error or a reader error becomes a failed result whose message starts
 * with the file's base name.
 */
#include "toolkit/open_file.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "toolkit/saved_text.h"

namespace toolkit {

namespace {

OpenResult failure(std::string const& path, std::string const& why) {
  std::fprintf(stderr, "Open failed: %s: %s\n", path.c_str(), why.c_str());
  return {OpenOutcome::failed, std::filesystem::path(path).filename().string() + ": " + why};
}

}  // namespace

OpenResult openPath(std::string const& path, FileReader const& reader) {
  std::string text, error;
  if (!readSavedFile(path, text, error)) return failure(path, error);
  error = reader(text);
  if (!error.empty()) return failure(path, error);
  return {OpenOutcome::opened, ""};
}

OpenResult openFile(OpenDialog& dialog, OpenRequest const& request, FileReader const& reader) {
  std::optional<std::string> const chosen = dialog.choosePath(request);
  // An empty path counts as a cancel, just as no answer does.
  if (!chosen || chosen->empty()) return {OpenOutcome::cancelled, ""};
  return openPath(*chosen, reader);
}

}  // namespace toolkit
