#pragma once

namespace toolkit {

// Drops the mouse and key events that reached the GLUT window while a modal
// dialog ran, so that a click given during the dialog is not acted on later.
void dropQueuedGlutInput();

}  // namespace toolkit
