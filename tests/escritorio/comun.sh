# shellcheck shell=bash
# What the real-display tests share, sourced by them: a private X server (Xvfb) with a window manager
# (openbox), the program started as a new user starts it (fresh HOME and XDG folders, no registration,
# from another folder), waiting for it, and the way out: on failure a screenshot beside the build
# ($CAPTURA), and every process started here is ended.
# The sourcing script sets CONSTRUCCION (the build folder), ESPERADOS (the folder of the expected files)
# and CAPTURA first.
set -euo pipefail

AQUI=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
TRABAJO=$(mktemp -d "${TMPDIR:-/tmp}/orv-escritorio.XXXXXX")
ARRANQUE_MAXIMO=10 # seconds from start to the main window
ESPERA=30          # seconds for anything else to happen
PROCESOS=()

paso() { echo "== [$SECONDS s] $*"; }
falla() {
    echo "FAIL: $*" >&2
    exit 1
}

terminar() {
    local estado=$?
    trap - EXIT
    if [ "$estado" -ne 0 ] && [ -n "${DISPLAY:-}" ]; then
        if xwd -root -silent >"$TRABAJO/pantalla.xwd" 2>/dev/null &&
            python3 "$AQUI/captura.py" "$TRABAJO/pantalla.xwd" "$CAPTURA"; then
            echo "screenshot: $CAPTURA" >&2
        fi
        for registro in "$TRABAJO"/*.log; do
            [ -s "$registro" ] && { echo "--- $(basename "$registro")"; tail -n 20 "$registro"; } >&2
        done
    fi
    # Latest first: the programs, then the window manager, then the X server.
    local i pid
    for ((i = ${#PROCESOS[@]} - 1; i >= 0; i--)); do
        pid=${PROCESOS[$i]}
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$TRABAJO"
    exit "$estado"
}
trap terminar EXIT
trap 'exit 124' TERM INT
# The test ends itself, cleaning up, well before ctest's time-out would kill it. The watchdog holds no
# output open, so ctest does not wait for it.
(
    trap - TERM
    sleep 240 &
    trap 'kill $! 2>/dev/null' TERM
    wait $! && kill -TERM $$
) >/dev/null 2>&1 &
PROCESOS+=($!)

# contiene <text> <command...>: the command's output holds the text (read whole: no broken pipe).
contiene() {
    local salida
    salida=$("${@:2}" 2>/dev/null || true)
    [[ $salida == *"$1"* ]]
}

# esperar <seconds> <command...>: runs the command every 0.1 s until it succeeds or the time is up.
esperar() {
    local fin=$(($(date +%s%N) + $1 * 1000000000))
    shift
    until "$@"; do
        [ "$(date +%s%N)" -lt "$fin" ] || return 1
        sleep 0.1
    done
}

# abrir_pantalla <tool...>: checks the tools (beside those every test needs) and the built program, then
# starts the display: a free display number chosen by the server itself, and a window manager.
abrir_pantalla() {
    local herramienta
    for herramienta in Xvfb openbox xdotool xprop xwd python3 "$@"; do
        command -v "$herramienta" >/dev/null || falla "$herramienta is missing: run scripts/deps"
    done
    [ -x "$CONSTRUCCION/bin/orvelle" ] || falla "no $CONSTRUCCION/bin/orvelle: build first"

    paso "X server and window manager"
    Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset 5>"$TRABAJO/pantalla" 2>"$TRABAJO/xvfb.log" &
    PROCESOS+=($!)
    pantalla_lista() { grep -qE '^[0-9]+$' "$TRABAJO/pantalla" 2>/dev/null; }
    esperar "$ESPERA" pantalla_lista || falla "Xvfb did not start"
    DISPLAY=":$(head -n 1 "$TRABAJO/pantalla")"
    export DISPLAY
    mkdir -p "$TRABAJO/casa-wm"
    HOME="$TRABAJO/casa-wm" openbox --sm-disable >"$TRABAJO/openbox.log" 2>&1 &
    PROCESOS+=($!)
    esperar "$ESPERA" contiene 'window id' xprop -root _NET_SUPPORTING_WM_CHECK || falla "openbox did not start"
}

# --- The program as a new user starts it: fresh folders, no registration, from another folder.
# iniciar <name> <command>: starts it in the background; its process id goes to PID.
iniciar() {
    local nombre=$1 casa="$TRABAJO/$1"
    mkdir -p "$casa/config" "$casa/datos" "$casa/cache" "$casa/run" "$casa/cwd"
    chmod 700 "$casa/run"
    local entorno=(PATH=/usr/local/bin:/usr/bin:/bin HOME="$casa" XDG_CONFIG_HOME="$casa/config"
        XDG_DATA_HOME="$casa/datos" XDG_CACHE_HOME="$casa/cache" XDG_RUNTIME_DIR="$casa/run"
        DISPLAY="$DISPLAY" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb)
    # Sanitizer builds keep their options.
    local v
    for v in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
        [ -n "${!v:-}" ] && entorno+=("$v=${!v}")
    done
    (cd "$casa/cwd" && exec env -i "${entorno[@]}" "$2") >"$TRABAJO/$nombre.log" 2>&1 &
    PID=$!
    PROCESOS+=("$PID")
}

# The visible windows of the process.
ventanas() { xdotool search --onlyvisible --pid "$1" 2>/dev/null || true; }
ancho() { xdotool getwindowgeometry --shell "$1" 2>/dev/null | sed -n 's/^WIDTH=//p'; }
alto() { xdotool getwindowgeometry --shell "$1" 2>/dev/null | sed -n 's/^HEIGHT=//p'; }
# The main window: the program's one wide window (the splash is narrow, message boxes are transient).
principal() {
    local w a
    for w in $(ventanas "$1"); do
        a=$(ancho "$w")
        if [ -n "$a" ] && [ "$a" -ge 600 ] && ! contiene 'window id' xprop -id "$w" WM_TRANSIENT_FOR; then
            echo "$w"
            return 0
        fi
    done
    return 1
}

# arrancar <name> <command>: starts it and waits for the main window (W) within the limit.
arrancar() {
    local inicio
    inicio=$(date +%s%N)
    iniciar "$1" "$2"
    if ! esperar "$ARRANQUE_MAXIMO" principal "$PID" >/dev/null; then
        kill -0 "$PID" 2>/dev/null || falla "$2 ended before showing its main window"
        falla "no main window of $2 within $ARRANQUE_MAXIMO s (visible: $(ventanas "$PID" | tr '\n' ' '))"
    fi
    W=$(principal "$PID")
    echo "main window after $((($(date +%s%N) - inicio) / 1000000)) ms"
    # Nothing else is shown: a message box (an unregistered control, say) would stand beside it.
    local otras
    otras=$(ventanas "$PID" | grep -vx "$W" || true)
    [ -z "$otras" ] || falla "other windows beside the main window: $(for o in $otras; do xdotool getwindowname "$o"; done)"
    contiene 'Icon (' xprop -id "$W" _NET_WM_ICON || falla "the main window has no icon"
    grep -qs QuillField "$TRABAJO/$1/config/orvelle/registro.ini" && falla "a registration was written for the user"
    return 0
}

# The main window's picture, as a checksum.
foto() { xwd -id "$W" -silent 2>/dev/null | md5sum; }
# quieta <picture before the input>: waits until the main window shows the input's effect (it differs
# from the picture before), then until it stops changing: the program has caught up. A picture seen one or
# two samples before counts as unchanged, so a blinking text cursor does not keep it waiting. A few
# seconds at most each: the checks that matter come after.
quieta() {
    local antes=$1 previa="" anterior="" ahora fin=$(($(date +%s%N) + 5 * 1000000000))
    while [ "$(date +%s%N)" -lt "$fin" ] && [ "$(foto)" = "$antes" ]; do sleep 0.05; done
    fin=$(($(date +%s%N) + 5 * 1000000000))
    while [ "$(date +%s%N)" -lt "$fin" ]; do
        ahora=$(foto)
        [ "$ahora" = "$anterior" ] || [ "$ahora" = "$previa" ] && return 0
        previa=$anterior
        anterior=$ahora
        sleep 0.05
    done
}
activar() { xdotool windowactivate --sync "$W" >/dev/null 2>&1 || xdotool windowfocus --sync "$W"; }
# responder <key>: waits for the program's message box and answers it with the key.
dialogo() {
    local w
    for w in $(ventanas "$PID"); do
        [ "$w" != "$W" ] && { echo "$w"; return 0; }
    done
    return 1
}
responder() {
    esperar "$ESPERA" dialogo >/dev/null || falla "no message box"
    local caja
    caja=$(dialogo)
    echo "message box \"$(xdotool getwindowname "$caja")\": $1"
    xdotool windowactivate --sync "$caja" >/dev/null 2>&1 || xdotool windowfocus --sync "$caja"
    xdotool key "$1"
    sin_dialogo() { ! dialogo >/dev/null; }
    esperar "$ESPERA" sin_dialogo || falla "the message box stayed"
}

# terminar_trabajo <folder> <file...>: after Finish, the merge and project files appear in the folder, the
# program asks whether to close, Yes ends it, and the files equal the expected ones byte for byte.
terminar_trabajo() {
    local carpeta=$1 archivo
    shift
    escrito() {
        local a
        for a in "$@"; do [ -s "$carpeta/$a" ] || return 1; done
    }
    esperar "$ESPERA" escrito "$@" || falla "no $* in $carpeta: $(ls "$carpeta")"
    responder Return # close the program: Yes
    termino() { ! kill -0 "$PID" 2>/dev/null; }
    esperar "$ESPERA" termino || falla "the program did not end after Yes"
    for archivo in "$@"; do
        cmp "$ESPERADOS/$archivo" "$carpeta/$archivo" || falla "$archivo differs from $ESPERADOS/$archivo"
    done
}
