#pragma once

#include <Qt>

// The classic controls raise LostFocus and GotFocus when the focus moves from one control of a window to
// another: not when their window is deactivated or activated again, nor when a menu or a popup opens or
// closes over it (the host's handlers ask questions and move the focus, which would fight the menu).
bool FocoEntreControles(Qt::FocusReason razon);
