/*
 * Every focus reason except window activation, popup and menu bar counts.
 */
#include "platform/FocoEntreControles.h"

bool FocoEntreControles(Qt::FocusReason razon) {
    return razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason && razon != Qt::MenuBarFocusReason;
}
