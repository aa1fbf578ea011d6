#pragma once

#include "toolkit/save_file.h"

namespace toolkit {

// The product's Save dialog: a GTK 3 file chooser over the GLUT window. GTK is
// started on first use; if it cannot start, the dialog counts as cancelled.
class GtkSaveDialog : public SaveDialog {
 public:
  std::optional<std::string> choosePath(SaveRequest const& request) override;
  bool confirmReplace(std::string const& path) override;
};

}  // namespace toolkit
