cmake_minimum_required(VERSION 3.25)
# cmake -DCAPAS=<cmake/Capas.cmake> -DTEMPORAL=<scratch folder> -DGENERADOR=<generator>
#       [-DCONSTRUCTOR=<the make program>] [-DCOMPILADOR=<C++ compiler>] -P CapasCompiladasPrueba.cmake
# Builds a small project per case, with the layer checks the real build runs, and looks at whether the build
# passes; a refused case must fail for the layers' reason (its message), not for a compile error. The cases
# are the ways around a check that reads the sources: a link to a header of a higher layer, a Qt Gui header
# spelt with its folder or found through Qt's include folders, an include through a macro, and links hidden in
# generator expressions or behind an interface library. One project serves every case, so the compiler is
# found once.
#
# Each case: name | core/base/A.cpp (@ for a semicolon) | the link line of orv_base | what it must print ("" when
# it must pass).
set(casos
    "allowed|#include <QString>\n#include \"B.h\"\n#include \"../B2.h\"\nint a() { return 0@ }\n||"
    "link to a header of widgets|#include \"W.h\"\nint a() { return w()@ }\n||core/base/W.h: a link to"
    "Qt Gui with its folder|#include <QtGui/QColor>\nint a() { return 0@ }\n||: a Qt header outside Qt Core"
    "Qt Gui by class name|#include <QColor>\nint a() { return 0@ }\n||: a Qt header outside Qt Core"
    "include through a macro|#define CABECERA \"../../widgets/W.h\"\n#include CABECERA\nint a() { return w()@ }\n||widgets/W.h belongs to a higher layer"
    "link in a generator expression|int a() { return 0@ }\n|target_link_libraries(orv_base PRIVATE $<$<BOOL:1>:orv_widgets>)|orv_base links orv_widgets: widgets/ belongs to a higher layer"
    "link through an interface library|int a() { return 0@ }\n|add_library(puente INTERFACE)\ntarget_link_libraries(puente INTERFACE $<1:orv_widgets>)\ntarget_link_libraries(orv_base PRIVATE puente)|puente links orv_widgets: widgets/ belongs to a higher layer"
    "Qt Gui linked in a generator expression|int a() { return 0@ }\n|target_link_libraries(orv_base PRIVATE $<$<BOOL:1>:Qt6::Gui>)|orv_base links Qt6::Gui: the core links Qt Core only")

set(fuente ${TEMPORAL}/fuente)
set(binario ${TEMPORAL}/binario)
file(REMOVE_RECURSE ${TEMPORAL})
set(errores "")
foreach(caso ${casos})
    string(REPLACE "|" ";" partes "${caso}")
    list(GET partes 0 nombre)
    list(GET partes 1 codigo)
    list(GET partes 2 enlace)
    list(GET partes 3 esperado)
    string(REPLACE "@" ";" codigo "${codigo}")

    file(REMOVE_RECURSE ${fuente})
    file(WRITE ${fuente}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)\nproject(caso CXX)\n"
        "add_library(Qt6::Core INTERFACE IMPORTED)\nadd_library(Qt6::Gui INTERFACE IMPORTED)\n"
        "set(ORV_QT_RAIZ \${CMAKE_SOURCE_DIR}/qt)\nset(ORV_QT_CORE \${CMAKE_SOURCE_DIR}/qt/QtCore)\n"
        "include(${CAPAS})\nadd_subdirectory(widgets)\nadd_subdirectory(core/base)\n"
        "orv_comprobar_capas()\norv_vigilar_capas()\n")
    file(WRITE ${fuente}/core/base/CMakeLists.txt "add_library(orv_base STATIC A.cpp)\n"
        "target_include_directories(orv_base PRIVATE \${CMAKE_SOURCE_DIR} \${CMAKE_SOURCE_DIR}/qt "
        "\${CMAKE_SOURCE_DIR}/qt/QtCore \${CMAKE_SOURCE_DIR}/qt/QtGui)\n"
        "target_link_libraries(orv_base PUBLIC Qt6::Core)\n${enlace}\n")
    file(WRITE ${fuente}/core/base/A.cpp "${codigo}")
    file(WRITE ${fuente}/core/base/B.h "#pragma once\n")
    file(WRITE ${fuente}/core/B2.h "#pragma once\n")
    file(CREATE_LINK ../../widgets/W.h ${fuente}/core/base/W.h SYMBOLIC)
    file(WRITE ${fuente}/widgets/CMakeLists.txt "add_library(orv_widgets STATIC W.cpp)\n"
        "target_include_directories(orv_widgets PRIVATE \${CMAKE_SOURCE_DIR})\n")
    file(WRITE ${fuente}/widgets/W.h "#pragma once\ninline int w() { return 1; }\n")
    file(WRITE ${fuente}/widgets/W.cpp "#include \"W.h\"\n#include \"core/base/B.h\"\nint v() { return w(); }\n")
    # Stand-ins for Qt's include folders.
    file(WRITE ${fuente}/qt/QtCore/QString "#pragma once\n")
    file(WRITE ${fuente}/qt/QtGui/QColor "#pragma once\n")

    set(opciones "")
    if(CONSTRUCTOR)
        list(APPEND opciones -DCMAKE_MAKE_PROGRAM=${CONSTRUCTOR})
    endif()
    if(COMPILADOR)
        list(APPEND opciones -DCMAKE_CXX_COMPILER=${COMPILADOR})
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${fuente} -B ${binario} -G ${GENERADOR} ${opciones}
        RESULT_VARIABLE codigoConfigurar OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
    if(codigoConfigurar EQUAL 0)
        execute_process(COMMAND ${CMAKE_COMMAND} --build ${binario}
            RESULT_VARIABLE codigoConstruir OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
    else()
        set(codigoConstruir ${codigoConfigurar})
    endif()
    if(esperado STREQUAL "")
        if(NOT codigoConstruir EQUAL 0)
            list(APPEND errores "${nombre}: expected to build, failed:\n${salida}")
        endif()
    elseif(codigoConstruir EQUAL 0)
        list(APPEND errores "${nombre}: expected the build to fail with '${esperado}', it passed")
    else()
        # Messages may wrap; compare them on one line.
        string(REGEX REPLACE "[ \t\n]+" " " unaLinea "${salida}")
        string(FIND "${unaLinea}" "${esperado}" en)
        if(en LESS 0)
            list(APPEND errores "${nombre}: expected '${esperado}', got:\n${salida}")
        endif()
    endif()
endforeach()
file(REMOVE_RECURSE ${TEMPORAL})
if(errores)
    list(JOIN errores "\n\n" texto)
    message(FATAL_ERROR "${texto}")
endif()
