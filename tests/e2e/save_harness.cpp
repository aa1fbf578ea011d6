// A bare GLUT window that saves through the real GTK Save dialog on every click,
// so the end-to-end test can drive the dialog as the programs use it.
#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>

#include "toolkit/gui/gtk_save_dialog.h"
#include "toolkit/gui/queued_input.h"
#include "toolkit/save_file.h"

namespace {

toolkit::GtkSaveDialog dialog;
int clicks = 0;
int saves = 0;
bool savePending = false;

void display() {
  glClearColor(0.225f, 0.35f, 0.45f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glutSwapBuffers();
}

void idle() {
  // Unregisters itself first, so one click leads to one save, since GLUT keeps calling an idle
  // function until it is removed.
  glutIdleFunc(nullptr);
  if (!savePending) return;
  savePending = false;
  int const number = ++saves;
  // saveFile runs the dialog, and the lambda writes the file body, numbered by this save's count
  // and with CRLF line ends.
  auto const outcome = toolkit::saveFile(dialog, {"Harness", "Save Harness Results", "harness.txt"},
                                         [number](std::ofstream& out) {
                                           out << "save " << number << "\r\n"
                                               << "second line\r\n";
                                         });
  std::printf("%s %d\n",
              outcome == toolkit::SaveOutcome::saved       ? "SAVED"
              : outcome == toolkit::SaveOutcome::cancelled ? "CANCELLED"
                                                           : "FAILED",
              number);
  // Flushing lets a test reading stdout see each line at once instead of when the buffer fills.
  std::fflush(stdout);
  glutPostRedisplay();
}

// Only a button release counts, and the save is deferred to idle instead of running inside the
// mouse callback.
void mouse(int, int state, int, int) {
  if (state != GLUT_UP) return;
  std::printf("CLICK %d\n", ++clicks);
  std::fflush(stdout);
  savePending = true;
  glutIdleFunc(idle);
}

void keyboard(unsigned char key, int, int) {
  if (toolkit::keysHeldFromDialog()) return;
  // Escape (27) exits only when keysHeldFromDialog() returned false above.
  if (key == 27) std::exit(0);
}

}  // namespace

int main(int argc, char** argv) {
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH);
  glutInitWindowPosition(0, 0);
  glutInitWindowSize(1024, 640);
  glutCreateWindow("save harness");
  glutDisplayFunc(display);
  glutMouseFunc(mouse);
  glutKeyboardFunc(keyboard);
  glutMainLoop();
}
