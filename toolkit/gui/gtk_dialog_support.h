#pragma once
// What the GTK dialogs over the GLUT window share.
#include <gtk/gtk.h>

#include <optional>
#include <string>

namespace toolkit {

// Starts GTK on first use (keeping the C locale); false when it cannot start.
bool gtkReady();

// Without a window manager this has no visible effect, with one it keeps the
// dialog above the GLUT window.
void makeTransientForGlutWindow(GtkWidget* dialog);

// Destroys the dialog and lets GTK handle the pending events: destroying alone
// leaves it on screen. Then drops the input the GLUT window got meanwhile.
void closeDialog(GtkWidget* dialog);

// The one filter of both choosers, "Text Files" (*.txt), chosen.
void addTextFileFilter(GtkFileChooser* chooser);

// Runs a file chooser, modal over the GLUT window, and closes it: the chosen path,
// or nothing when the user cancelled.
std::optional<std::string> runChooser(GtkWidget* dialog);

}  // namespace toolkit
