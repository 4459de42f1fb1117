#!/usr/bin/env bash
# Esc closes the Tutorials window whatever holds the focus: the real program on a real display (as
# escritorio.sh, through comun.sh), the window opened from the Help menu with the keyboard, the focus put
# on the list by a click and on the window's first control by opening it, and Esc sent through the X
# server each time. On failure a screenshot is saved beside the build (tutoriales-fallo.png).
# Usage: tutoriales.sh <build folder>
set -euo pipefail

# shellcheck disable=SC2034 # the folders and the screenshot are comun.sh's
CONSTRUCCION=$(cd "$1" && pwd)
ESPERADOS=
CAPTURA="$CONSTRUCCION/tutoriales-fallo.png"
# shellcheck source=comun.sh
source "$(dirname "$0")/comun.sh"
abrir_pantalla

# The Tutorials window of the program, when it is shown.
tutoriales() {
    local w
    for w in $(ventanas "$PID"); do
        [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "Tutoriales existentes" ] && { echo "$w"; return 0; }
    done
    return 1
}
sin_tutoriales() { ! tutoriales >/dev/null; }
abrir_tutoriales() {
    activar
    xdotool key alt+y
    sleep 0.3
    xdotool key t
    esperar "$ESPERA" tutoriales >/dev/null || falla "the Tutorials window did not open"
    T=$(tutoriales)
    xdotool windowactivate --sync "$T" >/dev/null 2>&1 || xdotool windowfocus --sync "$T"
}
esc_cierra() {
    xdotool key Escape
    esperar 5 sin_tutoriales || falla "Esc left the Tutorials window open ($1)"
}

xdotool mousemove 1279 1023
arrancar programa "$CONSTRUCCION/bin/orvelle"

paso "Esc with the focus where the window puts it"
abrir_tutoriales
esc_cierra "first focus"

paso "Esc with the focus in the list of tutorials"
abrir_tutoriales
xdotool mousemove --window "$T" 120 60 click 1
sleep 0.3
esc_cierra "the list"

paso "the program goes on"
activar
kill -0 "$PID" || falla "the program ended"
