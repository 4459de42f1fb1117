# The layer rule by folder, shared by the include checks (what the sources say and what the compiler read) and
# the link check. Paths are relative to the source root; a folder is written with its trailing slash.
#
# The libraries, bottom to top: each may use only its own layer and those below it; the step pages
# (app/paso1 ... app/paso4) use none of the others.
set(capas core/base core/trabajo core/proyecto core/numeracion core/fusion platform widgets quillfield app/paso1 app/paso2
    app/paso3 app/paso4 app/ventanas app/look app)
# The update program is a program of its own beside the window: it uses the libraries up to the text box,
# never the window's.
set(techoUpdater quillfield)
# Users of the libraries: they may use any library (and, for tests, the updater); no library or program uses
# them.
set(usuarios tests fuzz bench)

# The layer index of a path relative to the root; -1 when it is in no library.
function(capa_de ruta salida)
    set(resultado -1)
    set(i 0)
    foreach(capa ${capas})
        if(ruta MATCHES "^${capa}/")
            set(resultado ${i})
            break()
        endif()
        math(EXPR i "${i} + 1")
    endforeach()
    set(${salida} ${resultado} PARENT_SCOPE)
endfunction()

# The first folder of a path relative to the root.
function(raiz_de ruta salida)
    string(REGEX REPLACE "/.*" "" primera "${ruta}")
    set(${salida} ${primera} PARENT_SCOPE)
endfunction()

# Why code at one path may not use code at another (both relative to the root), or empty when it may.
function(motivo fuente incluido salida)
    set(${salida} "" PARENT_SCOPE)
    raiz_de("${fuente}" deFuente)
    raiz_de("${incluido}" deIncluido)
    if(deFuente IN_LIST usuarios)
        return()
    endif()
    if(deIncluido IN_LIST usuarios)
        set(${salida} "${incluido} is test or tool code" PARENT_SCOPE)
        return()
    endif()
    capa_de("${incluido}" nivelIncluido)
    if(deFuente STREQUAL "updater")
        list(FIND capas ${techoUpdater} techo)
        if(nivelIncluido GREATER techo)
            set(${salida} "${incluido} belongs to the main window, not the update program" PARENT_SCOPE)
        endif()
        return()
    endif()
    if(deIncluido STREQUAL "updater")
        set(${salida} "${incluido} belongs to the update program" PARENT_SCOPE)
        return()
    endif()
    capa_de("${fuente}" nivel)
    if(nivelIncluido GREATER nivel)
        set(${salida} "${incluido} belongs to a higher layer" PARENT_SCOPE)
        return()
    endif()
    # The step pages stand side by side: a page reads what another decided from the job state, not from it.
    if(fuente MATCHES "^(app/paso[0-9]+)/")
        set(pagina ${CMAKE_MATCH_1})
        if(incluido MATCHES "^(app/paso[0-9]+)/" AND NOT CMAKE_MATCH_1 STREQUAL pagina)
            set(${salida} "${incluido} belongs to another step's page" PARENT_SCOPE)
        endif()
    endif()
endfunction()

# Whether code at a path (relative to the root) is the widget-free core, which uses Qt Core alone.
function(solo_qt_core ruta salida)
    raiz_de("${ruta}" primera)
    if(primera STREQUAL "core")
        set(${salida} TRUE PARENT_SCOPE)
    else()
        set(${salida} FALSE PARENT_SCOPE)
    endif()
endfunction()

# Where a real (link-free) absolute path lies: "tree" with its path relative to the root, "qt" with whether it
# is a Qt Core header, or "otro" (the system, a generated file in the build folder). RAIZ, BINARIO (may be
# empty), QT_RAIZ and QT_CORE are real paths ending in a slash.
function(lugar_de real salidaLugar salidaRuta)
    set(${salidaRuta} "" PARENT_SCOPE)
    if(BINARIO AND real MATCHES "^${BINARIO_RE}")
        set(${salidaLugar} otro PARENT_SCOPE)
    elseif(QT_RAIZ AND real MATCHES "^${QT_RAIZ_RE}")
        set(${salidaLugar} qt PARENT_SCOPE)
        if(real MATCHES "^${QT_CORE_RE}")
            set(${salidaRuta} core PARENT_SCOPE)
        endif()
    elseif(real MATCHES "^${RAIZ_RE}(.*)$")
        set(${salidaLugar} tree PARENT_SCOPE)
        set(${salidaRuta} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    else()
        set(${salidaLugar} otro PARENT_SCOPE)
    endif()
endfunction()

# RAIZ, BINARIO, QT_RAIZ and QT_CORE as real paths ending in a slash, and each as a regular expression.
macro(preparar_lugares)
    foreach(_var RAIZ BINARIO QT_RAIZ QT_CORE)
        if(${_var})
            file(REAL_PATH "${${_var}}" ${_var})
            if(NOT ${_var} MATCHES "/$")
                string(APPEND ${_var} "/")
            endif()
            string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" ${_var}_RE "${${_var}}")
        endif()
    endforeach()
endmacro()
