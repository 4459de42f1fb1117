cmake_minimum_required(VERSION 3.25)
# cmake -DFUENTES=<source root> -DTEMPORAL=<scratch folder> -DGENERADOR=<generator>
#       [-DCONSTRUCTOR=<the make program>] [-DCOMPILADOR=<C++ compiler>] -P ConfiguracionCapasPrueba.cmake
# The include rule as a user of the build meets it: a copy of the tree, with a core header that includes Qt Gui
# (spelt with its folder, then by class name), is configured as the real one is; configuration must stop with
# the rule's message naming that header. The copy leaves out the build folders and the dot folders, as the
# check does, and is removed afterwards so no other check reads its planted header.
set(casos "QtGui/QColor" "QColor")
set(plantado core/base/CapaPlantada.h)

set(copia ${TEMPORAL}/arbol)
file(REMOVE_RECURSE ${TEMPORAL})
file(GLOB entradas RELATIVE ${FUENTES} ${FUENTES}/*)
foreach(entrada ${entradas})
    if(NOT entrada MATCHES "^(\\.|build)")
        file(COPY ${FUENTES}/${entrada} DESTINATION ${copia})
    endif()
endforeach()

set(opciones -G ${GENERADOR})
if(CONSTRUCTOR)
    list(APPEND opciones -DCMAKE_MAKE_PROGRAM=${CONSTRUCTOR})
endif()
if(COMPILADOR)
    list(APPEND opciones -DCMAKE_CXX_COMPILER=${COMPILADOR})
endif()

set(errores "")
foreach(incluido ${casos})
    file(WRITE ${copia}/${plantado} "#pragma once\n\n#include <${incluido}>\n")
    # One build folder for every case: what configuration found once (the compiler, Qt) is not sought again.
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${copia} -B ${copia}/build ${opciones}
        RESULT_VARIABLE codigo OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
    # CMake wraps its messages at blanks.
    string(REGEX REPLACE "[ \t\r\n]+" " " plano "${salida}")
    set(esperado "${plantado}: ${incluido}: ")
    string(FIND "${plano}" "Includes across the layers" regla)
    string(FIND "${plano}" "${esperado}" nombrado)
    string(FIND "${plano}" "is a Qt header outside Qt Core" motivo)
    if(codigo EQUAL 0)
        list(APPEND errores "#include <${incluido}> in ${plantado}: configuration passed")
    elseif(regla LESS 0 OR nombrado LESS 0 OR motivo LESS 0)
        list(APPEND errores "#include <${incluido}> in ${plantado}: configuration failed, but not with the rule's "
            "message naming it ('${esperado}'):\n${salida}")
    endif()
endforeach()
file(REMOVE_RECURSE ${TEMPORAL})

if(errores)
    list(JOIN errores "\n" texto)
    message(FATAL_ERROR "${texto}")
endif()
