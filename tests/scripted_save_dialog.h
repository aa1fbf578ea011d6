#pragma once
// Answers the Save dialog from a script and records what it was asked; a test hands it
// to the controller in the Services record. With no answer the dialog is cancelled.
#include <optional>
#include <string>
#include <vector>

#include "toolkit/save_file.h"

namespace testing_files {

class ScriptedSaveDialog : public toolkit::SaveDialog {
 public:
  std::optional<std::string> answer;
  bool replace = true;  // the answer when asked whether an existing file may be replaced
  std::vector<toolkit::SaveRequest> requests;

  ScriptedSaveDialog() = default;
  ScriptedSaveDialog(const ScriptedSaveDialog&) = delete;
  ScriptedSaveDialog& operator=(const ScriptedSaveDialog&) = delete;

  std::optional<std::string> choosePath(toolkit::SaveRequest const& request) override {
    requests.push_back(request);
    return answer;
  }
  bool confirmReplace(std::string const&) override { return replace; }
};

}  // namespace testing_files
