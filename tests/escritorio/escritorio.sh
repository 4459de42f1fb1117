#!/usr/bin/env bash
# The real program on a real display. A private X server (Xvfb) with a window manager (openbox), a fresh
# HOME and XDG folders, no registration step and no input until the main window is up:
#   1. build/bin/orvelle, started from another folder, shows its main window within 10 s by itself;
#   2. one numeric job is driven through the four steps to Finish from outside (xdotool: mouse and
#      keyboard), and the merge and project files are compared with the expected ones;
#   3. a copy installed into a temporary prefix starts the same way, with its desktop entry and icon.
# On failure a screenshot is saved beside the build (escritorio-fallo.png). Every process started here
# is ended on the way out (comun.sh). teclado.sh drives another job with the keyboard alone.
# Usage: escritorio.sh <build folder> <folder of the expected files>
set -euo pipefail

# shellcheck disable=SC2034 # the folders and the screenshot are comun.sh's
CONSTRUCCION=$(cd "$1" && pwd)
ESPERADOS=$(cd "$2" && pwd)
CAPTURA="$CONSTRUCCION/escritorio-fallo.png"
# shellcheck source=comun.sh
source "$(dirname "$0")/comun.sh"
abrir_pantalla desktop-file-validate cmake

# --- Driving: positions inside the main window's client area below the menu bar, in pixels. They come
# from the window's design (app/principal/DisenoMain.cpp), and where the program places a control itself at run
# time, from where it puts it. Adjust here when the window's layout changes.
declare -A LUGAR=(
    [nuevo]="37 67"          # step 1, Option1(0) "Crear uno nuevo"
    [cabezas]="183 198"      # step 1, upCabezas
    [paginas]="183 230"      # step 1, upPag
    [pestanaManual]="614 52" # step 2, TabStrip1 tab 2
    [cabeza0]="80 64"        # step 2, lista2 row 0
    [cabeza1]="80 87"        # step 2, lista2 row 1
    [inicio]="516 82"        # step 2, upMin
    [salto]="530 138"        # step 2, Text3
    [antes]="628 212"        # step 2, txAntes
    [despues]="628 239"      # step 2, txDespues
    [aplicar]="630 402"      # step 2, btAplicar
    [destino]="303 83"       # step 4, txPath
    [guardarProyecto]="33 109" # step 4, Check3
)
# The design's client area is 497 pixels high; the menu bar takes the rest of the window.
ALTO_CLIENTE=497

pulsar() {
    local x y antes
    read -r x y <<<"${LUGAR[$1]}"
    antes=$(foto)
    xdotool mousemove --window "$W" "$x" $((y + MENU)) click 1
    quieta "$antes"
}
# escribir <place> <text>: clicks the box, selects its text and types over it ("" empties it).
escribir() {
    pulsar "$1"
    local antes
    antes=$(foto)
    xdotool key ctrl+a
    if [ -n "$2" ]; then xdotool type --delay 20 -- "$2"; else xdotool key Delete; fi
    quieta "$antes"
}
tecla() {
    activar
    local antes
    antes=$(foto)
    xdotool key "$@"
    quieta "$antes"
}

paso "build/bin/orvelle starts by itself"
arrancar programa "$CONSTRUCCION/bin/orvelle"
MENU=$(($(alto "$W") - ALTO_CLIENTE))
[ "$MENU" -ge 0 ] && [ "$MENU" -le 80 ] || falla "unexpected main window height $(alto "$W")"
activar

paso "step 1: a new numeric job of two heads and four pages"
pulsar nuevo
escribir cabezas 2
escribir paginas 4
tecla Tab
tecla alt+s # Siguiente>

paso "step 2: manual assignment of both heads"
pulsar pestanaManual
pulsar cabeza0
escribir salto 3
escribir inicio 5
escribir antes A-
escribir despues -Z
pulsar aplicar
pulsar cabeza1
escribir inicio 100
escribir antes B
escribir despues ""
pulsar aplicar
responder Return # the number of digits changed: OK
tecla alt+s

paso "step 3: the preview"
tecla alt+s

paso "step 4: destination, project file, Finish"
SALIDA="$TRABAJO/salida"
mkdir -p "$SALIDA"
escribir destino "$SALIDA/manual.txt"
pulsar guardarProyecto
tecla alt+f # Final
terminar_trabajo "$SALIDA" manual.txt manual.vqz

paso "an installed copy starts the same way"
PREFIJO="$TRABAJO/prefijo"
cmake --install "$CONSTRUCCION" --prefix "$PREFIJO" >"$TRABAJO/install.log" 2>&1 || falla "cmake --install failed"
for archivo in bin/orvelle lib/orvelle/orvelle lib/orvelle/orvrenew lib/orvelle/libQuillField.so \
    lib/orvelle/registro-maquina.ini lib/orvelle/licencia.txt lib/orvelle/Language/vqzEsp.ini \
    lib/orvelle/Diseno/frmMain.ini lib/orvelle/util/tutoriales.ini share/applications/orvelle.desktop \
    share/icons/hicolor/48x48/apps/orvelle.png share/icons/hicolor/scalable/apps/orvelle.svg; do
    [ -e "$PREFIJO/$archivo" ] || falla "not installed: $archivo"
done
desktop-file-validate "$PREFIJO/share/applications/orvelle.desktop" || falla "the desktop entry is not valid"
grep -qx "Exec=\"$PREFIJO/bin/orvelle\"" "$PREFIJO/share/applications/orvelle.desktop" ||
    falla "the desktop entry does not start the installed command"
arrancar instalado "$PREFIJO/bin/orvelle"
echo "passed"
