#!/usr/bin/env bash
# The real program on a real display, driven with the keyboard alone: no pointer moves and no clicks,
# only keys and typed text sent to whatever holds the focus (xdotool key/type). From the start-up focus on
# the first control of step 1, a numeric job is taken through the four steps to Finish: a field renamed,
# two heads given their values, the project file and a comment, Tab, Enter on buttons, arrows in the
# lists, Alt+letter for the wizard and Return for the message boxes. The merge and project files are
# compared with the expected ones. A private X server and window manager as in escritorio.sh (comun.sh);
# on failure a screenshot is saved beside the build (teclado-fallo.png).
# The number of Tabs between two controls follows the window's tab order (app/principal/DisenoMain.cpp): adjust
# here when it changes.
# Usage: teclado.sh <build folder> <folder of the expected files>
set -euo pipefail

# shellcheck disable=SC2034 # the folders and the screenshot are comun.sh's
CONSTRUCCION=$(cd "$1" && pwd)
ESPERADOS=$(cd "$2" && pwd)
CAPTURA="$CONSTRUCCION/teclado-fallo.png"
# shellcheck source=comun.sh
source "$(dirname "$0")/comun.sh"
abrir_pantalla

# teclas <key...>: each key in turn, the window catching up after each.
teclas() {
    local k antes
    for k in "$@"; do
        antes=$(foto)
        xdotool key "$k"
        quieta "$antes"
    done
}
# tab <n>: n presses of Tab at once (moving the focus waits on nothing), then the window catching up.
tab() {
    local antes teclas=()
    while [ ${#teclas[@]} -lt "$1" ]; do teclas+=(Tab); done
    antes=$(foto)
    xdotool key "${teclas[@]}"
    quieta "$antes"
}
# escribir <text>: selects the whole text of the focused box and types over it ("" empties it).
escribir() {
    local antes
    antes=$(foto)
    xdotool key ctrl+a
    if [ -n "$1" ]; then xdotool type --delay 20 -- "$1"; else xdotool key BackSpace; fi
    quieta "$antes"
}
# The keyboard goes to the main window: the window manager gave it the focus, or gave it back after a
# message box.
activa() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$W" ]; }
con_foco() { esperar "$ESPERA" activa || falla "the main window does not have the keyboard focus"; }

paso "build/bin/orvelle starts by itself, with the focus"
# The pointer rests in a corner the window does not cover: nothing the program shows is under it.
xdotool mousemove 1279 1023
arrancar programa "$CONSTRUCCION/bin/orvelle"
con_foco

paso "step 1: a new numeric job of two heads and three pages, the second field renamed"
teclas space # "Crear uno nuevo"; the focus moves on to the heads count
escribir 2
tab 1
escribir 3
tab 1        # leaving the pages count fills the field list and focuses it
teclas Down  # the second field
tab 4        # "Editar"
teclas Return
escribir Serie
teclas Return
teclas alt+s # Siguiente>

paso "step 2: manual assignment of both heads"
teclas Down Up # the first head, in the list that has the focus
tab 7          # Salto
escribir 2
teclas shift+Tab # Inicio
escribir 1
tab 4 # Texto antes
escribir N
tab 4 # Aplicar
teclas Return
teclas Down # Aplicar left the focus in the list: the second head
tab 6       # Inicio
escribir 20
tab 4 # Texto antes, still holding the first head's text
escribir ""
tab 1 # Texto después
escribir -B
tab 3 # Aplicar
xdotool key Return
responder Return # the number of digits changed: OK
con_foco
teclas alt+s

paso "step 3: the preview"
teclas alt+s

paso "step 4: destination, project file, comment, Finish"
SALIDA="$TRABAJO/salida"
mkdir -p "$SALIDA"
escribir "$SALIDA/teclado.txt" # the destination box has the focus
teclas Return                  # Enter there moves on as Tab does
tab 2                          # "Guardar archivo de configuración"
teclas space
tab 2 # the comment
escribir "solo teclado"
teclas alt+f # Final
terminar_trabajo "$SALIDA" teclado.txt teclado.vqz
echo "passed"
