/*
 * Shared steps of the GTK dialogs shown over the GLUT window. GTK is started once, on demand. A
 * dialog is made modal and transient for the GLUT drawable, then run until it answers. It is then
 * destroyed, GTK's pending events are handled, and the GLUT input that arrived meanwhile is
 * dropped.
 */
#include "toolkit/gui/gtk_dialog_support.h"

#include <GL/glx.h>
#include <gdk/gdkx.h>

#include <cstdio>

#include "toolkit/gui/queued_input.h"

namespace toolkit {

bool gtkReady() {
  // Kept across calls, so a failed start is reported once and never retried.
  static int state = -1;  // -1 not tried, 0 failed, 1 ready
  if (state < 0) {
    // GTK would otherwise switch the C locale and printf would write "1,5".
    gtk_disable_setlocale();
    state = gtk_init_check(nullptr, nullptr) ? 1 : 0;
    if (state == 0) std::fprintf(stderr, "Dialogs unavailable: GTK could not start\n");
  }
  return state == 1;
}

void makeTransientForGlutWindow(GtkWidget* dialog) {
  // The current GLX drawable is taken as the GLUT window, so the GLUT context must be current;
  // without one the dialog gets no owner.
  Window glutWindow = glXGetCurrentDrawable();
  GdkDisplay* display = gdk_display_get_default();
  if (glutWindow == 0 || display == nullptr || !GDK_IS_X11_DISPLAY(display)) return;
  // Realizing first gives the dialog the GdkWindow that the owner is set on.
  gtk_widget_realize(dialog);
  GdkWindow* owner = gdk_x11_window_foreign_new_for_display(display, glutWindow);
  if (owner != nullptr) {
    gdk_window_set_transient_for(gtk_widget_get_window(dialog), owner);
    g_object_unref(owner);
  }
}

void closeDialog(GtkWidget* dialog) {
  gtk_widget_destroy(dialog);
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  dropQueuedGlutInput();
}

void addTextFileFilter(GtkFileChooser* chooser) {
  GtkFileFilter* filter = gtk_file_filter_new();
  gtk_file_filter_set_name(filter, "Text Files");
  gtk_file_filter_add_pattern(filter, "*.txt");
  gtk_file_chooser_add_filter(chooser, filter);
  gtk_file_chooser_set_filter(chooser, filter);
}

std::optional<std::string> runChooser(GtkWidget* dialog) {
  gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
  makeTransientForGlutWindow(dialog);
  std::optional<std::string> chosen;
  if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
    // A null name after Accept leaves the result empty, as for a cancel.
    if (gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))) {
      chosen = name;
      g_free(name);
    }
  }
  closeDialog(dialog);
  return chosen;
}

}  // namespace toolkit
