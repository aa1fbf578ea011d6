#pragma once
// Answers the Open dialog from a script and records what it was asked; installed for
// the lifetime of the object.
#include <optional>
#include <string>
#include <vector>

#include "toolkit/open_file.h"

namespace testing_files {

class ScriptedOpenDialog : public toolkit::OpenDialog {
 public:
  std::optional<std::string> answer;
  std::vector<toolkit::OpenRequest> requests;

  ScriptedOpenDialog() { toolkit::setOpenDialog(this); }
  ~ScriptedOpenDialog() override { toolkit::setOpenDialog(nullptr); }
  ScriptedOpenDialog(const ScriptedOpenDialog&) = delete;
  ScriptedOpenDialog& operator=(const ScriptedOpenDialog&) = delete;

  std::optional<std::string> choosePath(toolkit::OpenRequest const& request) override {
    requests.push_back(request);
    return answer;
  }
};

}  // namespace testing_files
