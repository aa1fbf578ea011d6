/*
 * The GTK side of saving: a Save chooser that starts at the requested file name with the text
 * filter, and a Replace or Cancel question naming the existing file by its base name. Both count
 * as cancelled or declined when GTK cannot start. Both close through closeDialog, so input given
 * during them is dropped.
 */
#include "toolkit/gui/gtk_save_dialog.h"

#include <gtk/gtk.h>

#include "toolkit/gui/gtk_dialog_support.h"

namespace toolkit {

std::optional<std::string> GtkSaveDialog::choosePath(SaveRequest const& request) {
  if (!gtkReady()) return std::nullopt;
  GtkWidget* dialog =
      gtk_file_chooser_dialog_new(request.title.c_str(), nullptr, GTK_FILE_CHOOSER_ACTION_SAVE, "_Cancel",
                                  GTK_RESPONSE_CANCEL, "_Save", GTK_RESPONSE_ACCEPT, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  // GTK then asks its own replace question before it returns Accept.
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  gtk_file_chooser_set_current_name(chooser, request.defaultFileName.c_str());
  addTextFileFilter(chooser);
  return runChooser(dialog);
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
  // Closing the window or pressing Escape gives a response other than Accept, so it counts as
  // declined.
  bool const replace = gtk_dialog_run(GTK_DIALOG(question)) == GTK_RESPONSE_ACCEPT;
  closeDialog(question);
  return replace;
}

}  // namespace toolkit
