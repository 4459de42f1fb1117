cmake_minimum_required(VERSION 3.25)
# cmake -DCOMPROBAR=<ComprobarIncludes.cmake> -DTEMPORAL=<scratch folder> -P ComprobarIncludesPrueba.cmake
# Runs the include check on small trees, one per case: a file, the include it writes, and whether the check
# must pass. Every header a case names exists in its tree, so only the rule decides. An include written
# "MACRO x" names x through a macro; a case may add a fourth field, "enlace", for a tree where core/base/W.h
# is a link to widgets/W.h.
set(casos
    "core/base/A.cpp|../../app/frmMain.h|falla"
    "core/base/A.cpp|app/frmMain.h|falla"
    "core/base/A.cpp|B.h|pasa"
    "core/trabajo/A.cpp|../base/B.h|pasa"
    "core/base/A.cpp|tests/support/Apoyo.h|falla"
    "platform/A.cpp|updater/modUpdate.h|falla"
    "platform/A.cpp|../updater/modUpdate.h|falla"
    "updater/A.cpp|app/frmMain.h|falla"
    "updater/A.cpp|../app/ventanas/frmAbout.h|falla"
    "updater/A.cpp|platform/MsgBox.h|pasa"
    "app/paso1/A.cpp|../paso2/Paso2.h|falla"
    "app/paso1/A.cpp|app/paso2/Paso2.h|falla"
    "app/paso2/A.cpp|app/paso1/Paso1.h|falla"
    "app/paso4/A.cpp|../paso3/Paso3.h|falla"
    "app/paso2/A.cpp|app/paso2/cabezas/C.h|pasa"
    "app/look/A.cpp|app/principal/frmMain.h|falla"
    "app/principal/A.cpp|app/look/frmSkin.h|pasa"
    "app/A.cpp|paso4/Paso4.h|pasa"
    "tests/app/A.cpp|app/frmMain.h|pasa"
    "tests/app/A.cpp|support/Apoyo.h|pasa"
    "fuzz/A.cpp|app/frmMain.h|pasa"
    "bench/A.cpp|updater/modUpdate.h|pasa"
    "core/base/A.cpp|<QWidget>|falla"
    "core/base/A.cpp|<QString>|pasa"
    "widgets/A.cpp|<QWidget>|pasa"
    "core/base/A.cpp|W.h|falla|enlace"
    "widgets/A.cpp|W.h|pasa"
    "core/base/A.cpp|<QtGui/QColor>|falla"
    "core/base/A.cpp|<QColor>|falla"
    "core/base/A.cpp|<QtCore/QString>|pasa"
    "core/base/A.cpp|MACRO \"B.h\"|falla"
    "tests/app/A.cpp|MACRO \"support/Apoyo.h\"|pasa")
set(cabeceras widgets/W.h app/frmMain.h app/paso2/Paso2.h app/paso1/Paso1.h app/paso4/Paso4.h app/ventanas/frmAbout.h
    core/base/B.h tests/support/Apoyo.h updater/modUpdate.h platform/MsgBox.h app/paso3/Paso3.h
    app/paso2/cabezas/C.h app/principal/frmMain.h app/look/frmSkin.h)
set(errores "")
set(n 0)
foreach(caso ${casos})
    string(REPLACE "|" ";" partes "${caso}")
    list(GET partes 0 fuente)
    list(GET partes 1 incluido)
    list(GET partes 2 esperado)
    list(LENGTH partes campos)
    set(raiz ${TEMPORAL}/caso${n})
    math(EXPR n "${n} + 1")
    file(REMOVE_RECURSE ${raiz})
    foreach(cabecera ${cabeceras})
        file(WRITE ${raiz}/${cabecera} "#pragma once\n")
    endforeach()
    if(campos GREATER 3)
        file(CREATE_LINK ../../widgets/W.h ${raiz}/core/base/W.h SYMBOLIC)
    endif()
    # Stand-ins for Qt's include folders.
    file(WRITE ${raiz}/qt/QtWidgets/QWidget "")
    file(WRITE ${raiz}/qt/QtGui/QColor "")
    file(WRITE ${raiz}/qt/QtCore/QString "")
    if(incluido MATCHES "^MACRO (.*)$")
        file(WRITE ${raiz}/${fuente} "#define CABECERA ${CMAKE_MATCH_1}\n#include CABECERA\n")
    elseif(incluido MATCHES "^<")
        file(WRITE ${raiz}/${fuente} "#include ${incluido}\n")
    else()
        file(WRITE ${raiz}/${fuente} "#include \"${incluido}\"\n")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -DRAIZ=${raiz} -DQT_RAIZ=${raiz}/qt -DQT_CORE=${raiz}/qt/QtCore
        "-DQT_INCLUDES=${raiz}/qt;${raiz}/qt/QtCore;${raiz}/qt/QtGui;${raiz}/qt/QtWidgets" -P ${COMPROBAR}
        RESULT_VARIABLE codigo OUTPUT_QUIET ERROR_VARIABLE salida)
    # A refusal names the file; anything else is the check breaking down.
    string(FIND "${salida}" "${fuente}: " nombrado)
    if(codigo EQUAL 0)
        set(obtenido pasa)
    elseif(nombrado GREATER_EQUAL 0)
        set(obtenido falla)
    else()
        set(obtenido error)
    endif()
    if(NOT obtenido STREQUAL esperado)
        list(APPEND errores "${fuente} including ${incluido}: expected '${esperado}', got '${obtenido}' ${salida}")
    endif()
    file(REMOVE_RECURSE ${raiz})
endforeach()
if(errores)
    list(JOIN errores "\n" texto)
    message(FATAL_ERROR "${texto}")
endif()
