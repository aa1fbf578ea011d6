#include "toolkit/gui/gtk_save_dialog.h"

#include <GL/glx.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <cstdio>

#include "toolkit/gui/queued_input.h"

namespace toolkit {

namespace {

bool gtkReady() {
  static int state = -1;  // -1 not tried, 0 failed, 1 ready
  if (state < 0) {
    // GTK would otherwise switch the C locale and printf would write "1,5".
    gtk_disable_setlocale();
    state = gtk_init_check(nullptr, nullptr) ? 1 : 0;
    if (state == 0) std::fprintf(stderr, "Save dialog unavailable: GTK could not start\n");
  }
  return state == 1;
}

// Without a window manager this has no visible effect, with one it keeps the
// dialog above the GLUT window.
void makeTransientForGlutWindow(GtkWidget* dialog) {
  Window glutWindow = glXGetCurrentDrawable();
  GdkDisplay* display = gdk_display_get_default();
  if (glutWindow == 0 || display == nullptr || !GDK_IS_X11_DISPLAY(display)) return;
  gtk_widget_realize(dialog);
  GdkWindow* owner = gdk_x11_window_foreign_new_for_display(display, glutWindow);
  if (owner != nullptr) {
    gdk_window_set_transient_for(gtk_widget_get_window(dialog), owner);
    g_object_unref(owner);
  }
}

// Destroying is not enough: the dialog stays on screen until GTK has handled
// the pending events.
void closeDialog(GtkWidget* dialog) {
  gtk_widget_destroy(dialog);
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

}  // namespace

std::optional<std::string> GtkSaveDialog::choosePath(SaveRequest const& request) {
  if (!gtkReady()) return std::nullopt;
  GtkWidget* dialog = gtk_file_chooser_dialog_new(request.title.c_str(), nullptr,
                                                  GTK_FILE_CHOOSER_ACTION_SAVE, "_Cancel",
                                                  GTK_RESPONSE_CANCEL, "_Save",
                                                  GTK_RESPONSE_ACCEPT, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  gtk_file_chooser_set_current_name(chooser, request.defaultFileName.c_str());
  GtkFileFilter* filter = gtk_file_filter_new();
  gtk_file_filter_set_name(filter, "Text Files");
  gtk_file_filter_add_pattern(filter, "*.txt");
  gtk_file_chooser_add_filter(chooser, filter);
  gtk_file_chooser_set_filter(chooser, filter);
  gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
  makeTransientForGlutWindow(dialog);

  std::optional<std::string> chosen;
  if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
    if (gchar* name = gtk_file_chooser_get_filename(chooser)) {
      chosen = name;
      g_free(name);
    }
  }
  closeDialog(dialog);
  dropQueuedGlutInput();
  return chosen;
}

bool GtkSaveDialog::confirmReplace(std::string const& path) {
  if (!gtkReady()) return false;
  gchar* base = g_path_get_basename(path.c_str());
  GtkWidget* question = gtk_message_dialog_new(
      nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE,
      "A file named \xE2\x80\x9C%s\xE2\x80\x9D already exists. Do you want to replace it?", base);
  g_free(base);
  gtk_window_set_title(GTK_WINDOW(question), "Replace file");
  gtk_dialog_add_buttons(GTK_DIALOG(question), "_Cancel", GTK_RESPONSE_CANCEL, "_Replace",
                         GTK_RESPONSE_ACCEPT, nullptr);
  // Return must mean Replace, as in GTK's own question.
  gtk_dialog_set_default_response(GTK_DIALOG(question), GTK_RESPONSE_ACCEPT);
  makeTransientForGlutWindow(question);
  bool const replace = gtk_dialog_run(GTK_DIALOG(question)) == GTK_RESPONSE_ACCEPT;
  closeDialog(question);
  dropQueuedGlutInput();
  return replace;
}

}  // namespace toolkit
