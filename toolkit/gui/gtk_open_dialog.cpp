#include "toolkit/gui/gtk_open_dialog.h"

#include <gtk/gtk.h>

#include "toolkit/gui/gtk_dialog_support.h"

namespace toolkit {

std::optional<std::string> GtkOpenDialog::choosePath(OpenRequest const& request) {
  if (!gtkReady()) return std::nullopt;
  GtkWidget* dialog = gtk_file_chooser_dialog_new(
      request.title.c_str(), nullptr, GTK_FILE_CHOOSER_ACTION_OPEN, "_Cancel", GTK_RESPONSE_CANCEL,
      "_Open", GTK_RESPONSE_ACCEPT, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  GtkFileFilter* filter = gtk_file_filter_new();
  gtk_file_filter_set_name(filter, "Text Files");
  gtk_file_filter_add_pattern(filter, "*.txt");
  gtk_file_chooser_add_filter(chooser, filter);
  gtk_file_chooser_set_filter(chooser, filter);
  // The folder the program was started in, as the Save dialog (not GTK's recent files).
  gchar* folder = g_get_current_dir();
  gtk_file_chooser_set_current_folder(chooser, folder);
  g_free(folder);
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
  return chosen;
}

}  // namespace toolkit
