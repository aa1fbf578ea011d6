#pragma once

#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace toolkit {

// What the program asks the Save dialog for.
struct SaveRequest {
  std::string programName;      // the calling program's name; not shown
  std::string title;            // dialog title, e.g. "Save Cube"
  std::string defaultFileName;  // proposed name, e.g. "cubedrop.txt"
};

// The platform's Save dialog. The product uses the GTK file chooser; tests use
// a stand-in that answers from a script.
class SaveDialog {
 public:
  virtual ~SaveDialog() = default;
  // Runs the chooser (filter "Text Files" / *.txt, asking before it replaces a
  // file it was given by name). Returns the chosen path, or nothing on cancel.
  virtual std::optional<std::string> choosePath(SaveRequest const& request) = 0;
  // Asks whether the existing file at path may be replaced.
  virtual bool confirmReplace(std::string const& path) = 0;
};

// Writes the whole file on a stream opened in binary mode; line ends are the
// writer's own ("\r\n"). It only inserts into the stream: it must not close it
// or use its file buffer (the save routine writes through a buffer of its own).
using FileWriter = std::function<void(std::ofstream&)>;

enum class SaveOutcome { saved, cancelled, failed };

// Runs the dialog and writes the chosen file. A name typed without an extension
// gets ".txt"; if that file exists the user is asked before it is replaced (and
// goes back to the chooser on no). A symbolic link is followed to the file it
// names (which need not exist), and the link is kept. The file is written to a
// temporary file in the same folder, synced, and renamed over the target only when
// all of that succeeded, so a failed save or a power cut leaves any old file as it
// was; only where no file can be created in the folder is the target truncated and
// written in place. A failure is reported with one line on standard error,
// "Save failed: PATH: reason", the reason being the system's (errno) text.
SaveOutcome saveFile(SaveDialog& dialog, SaveRequest const& request, FileWriter const& writer);

// The one line a program shows after a failed save, besides the standard-error
// line: "Not saved: " and the latest failure's reason (the system's text).
std::string notSavedNotice();

// The path that is written when the user chose `chosen`: ".txt" added to a
// file name without an extension.
std::string withTextExtension(std::string const& chosen);

// Writes a file atomically as described above; returns false (after the
// standard-error line) when it could not.
bool writeFileReplacing(std::string const& path, FileWriter const& writer);

}  // namespace toolkit
