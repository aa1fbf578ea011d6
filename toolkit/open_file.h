#pragma once
// The Open routine: the program asks for a file in an Open dialog (or was started
// with one), the file is read within the size limit of saved files, and the
// program's reader takes its text or says why it cannot.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace toolkit {

// What the program asks the Open dialog for.
struct OpenRequest {
  std::string programName;  // the calling program's name; not shown
  std::string title;        // dialog title, e.g. "Open Cube"
};

// The platform's Open dialog. The product uses the GTK file chooser; tests use a
// stand-in that answers from a script.
class OpenDialog {
 public:
  virtual ~OpenDialog() = default;
  // Runs the chooser (filter "Text Files" / *.txt). Returns the chosen path, or
  // nothing on cancel.
  virtual std::optional<std::string> choosePath(OpenRequest const& request) = 0;
};

// The program's side: takes the file's text and returns "", or returns why the
// text is not a file it can show ("line 12: unknown code C9") and changes nothing.
using FileReader = std::function<std::string(std::string_view text)>;

enum class OpenOutcome { opened, cancelled, failed };

struct OpenResult {
  OpenOutcome outcome = OpenOutcome::cancelled;
  // For a failure: the file's name and why, "cubedrop.txt: line 12: unknown code C9".
  std::string message;
};

// Reads the file at `path` and hands its text to the reader. A failure is also
// reported with one line on standard error, "Open failed: PATH: reason".
OpenResult openPath(std::string const& path, FileReader const& reader);
// Runs the dialog, then openPath on the chosen file.
OpenResult openFile(OpenDialog& dialog, OpenRequest const& request, FileReader const& reader);

}  // namespace toolkit
