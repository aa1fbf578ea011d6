#include "toolkit/gui/gtk_open_dialog.h"

#include <gtk/gtk.h>

#include "toolkit/gui/gtk_dialog_support.h"

namespace toolkit {

std::optional<std::string> GtkOpenDialog::choosePath(OpenRequest const& request) {
  if (!gtkReady()) return std::nullopt;
  GtkWidget* dialog =
      gtk_file_chooser_dialog_new(request.title.c_str(), nullptr, GTK_FILE_CHOOSER_ACTION_OPEN, "_Cancel",
                                  GTK_RESPONSE_CANCEL, "_Open", GTK_RESPONSE_ACCEPT, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  addTextFileFilter(chooser);
  // The folder the program was started in, as the Save dialog (not GTK's recent files).
  gchar* folder = g_get_current_dir();
  gtk_file_chooser_set_current_folder(chooser, folder);
  g_free(folder);
  return runChooser(dialog);
}

}  // namespace toolkit
