#pragma once

namespace toolkit {

// Drops the mouse and key events that reached the GLUT window while a modal
// dialog ran, so that a click given during the dialog is not acted on later.
// Keys still held when the dialog closed (Escape held to close it, say) keep sending
// repeats to the window: they are dropped too, until every such key is released.
void dropQueuedGlutInput();

// True while the keys held at the close of a dialog are still down: the keyboard
// callback drops the key it was given.
bool keysHeldFromDialog();

}  // namespace toolkit
