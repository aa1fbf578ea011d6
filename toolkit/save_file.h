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
// writer's own ("\r\n"). It must not close the stream.
using FileWriter = std::function<void(std::ofstream&)>;

enum class SaveOutcome { saved, cancelled, failed };

// Runs the dialog and writes the chosen file. A name typed without an extension
// gets ".txt"; if that file exists the user is asked before it is replaced (and
// goes back to the chooser on no). The file is written to a temporary file in
// the same folder and renamed over the target only when the writer succeeded,
// so a failed save leaves any old file as it was; a failure is reported with
// one line on standard error.
SaveOutcome saveFile(SaveDialog& dialog, SaveRequest const& request, FileWriter const& writer);

// The program-facing form: uses the dialog installed with setSaveDialog.
SaveOutcome saveFile(char const* programName, char const* title, char const* defaultFileName,
                     FileWriter const& writer);
void setSaveDialog(SaveDialog* dialog);

// The path that is written when the user chose `chosen`: ".txt" added to a
// file name without an extension.
std::string withTextExtension(std::string const& chosen);

// Writes a file atomically as described above; returns false (after the
// standard-error line) when it could not.
bool writeFileReplacing(std::string const& path, FileWriter const& writer);

}  // namespace toolkit
