#pragma once

#include "toolkit/open_file.h"

namespace toolkit {

// The product's Open dialog: a GTK 3 file chooser over the GLUT window, with the
// filter "Text Files" / *.txt. If GTK cannot start, the dialog counts as cancelled.
class GtkOpenDialog : public OpenDialog {
 public:
  std::optional<std::string> choosePath(OpenRequest const& request) override;
};

}  // namespace toolkit
