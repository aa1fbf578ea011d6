#pragma once
// What the GTK dialogs over the GLUT window share.
#include <gtk/gtk.h>

namespace toolkit {

// Starts GTK on first use (keeping the C locale); false when it cannot start.
bool gtkReady();

// Without a window manager this has no visible effect, with one it keeps the
// dialog above the GLUT window.
void makeTransientForGlutWindow(GtkWidget* dialog);

// Destroys the dialog and lets GTK handle the pending events: destroying alone
// leaves it on screen. Then drops the input the GLUT window got meanwhile.
void closeDialog(GtkWidget* dialog);

}  // namespace toolkit
