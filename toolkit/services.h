#pragma once
// What a controller pass needs from outside its state: the platform's dialogs and the
// clock. The product hands it the GTK dialogs and the monotonic clock; tests hand
// scripted dialogs. A pass tells the shell whether the program goes on.
#include "toolkit/clock.h"
#include "toolkit/open_file.h"
#include "toolkit/save_file.h"

namespace toolkit {

struct Services {
  SaveDialog& saveDialog;
  OpenDialog& openDialog;
  double (*clock)() = getTime;
};

enum class PassOutcome { carryOn, quit };

}  // namespace toolkit
