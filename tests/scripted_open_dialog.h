#pragma once
// Answers the Open dialog from a script and records what it was asked; a test hands it
// to the controller in the Services record.
#include <optional>
#include <string>
#include <vector>

#include "toolkit/open_file.h"

namespace testing_files {

class ScriptedOpenDialog : public toolkit::OpenDialog {
 public:
  std::optional<std::string> answer;
  std::vector<toolkit::OpenRequest> requests;

  ScriptedOpenDialog() = default;
  ScriptedOpenDialog(const ScriptedOpenDialog&) = delete;
  ScriptedOpenDialog& operator=(const ScriptedOpenDialog&) = delete;

  std::optional<std::string> choosePath(toolkit::OpenRequest const& request) override {
    requests.push_back(request);
    return answer;
  }
};

}  // namespace testing_files
