# Fails unless the library's dynamic symbol table defines exactly the four entry points.
# cmake -DBIBLIOTECA=<path> -DNM=<nm> -P ComprobarExportaciones.cmake
execute_process(COMMAND ${NM} -D --defined-only ${BIBLIOTECA}
    OUTPUT_VARIABLE salida RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "nm failed on ${BIBLIOTECA}")
endif()
string(REGEX MATCHALL "[^\n]+" lineas "${salida}")
set(nombres "")
foreach(linea IN LISTS lineas)
    string(REGEX REPLACE "^.* " "" nombre "${linea}")
    list(APPEND nombres ${nombre})
endforeach()
list(SORT nombres)
set(esperados DllCanUnloadNow DllGetClassObject DllRegisterServer DllUnregisterServer)
if(NOT nombres STREQUAL esperados)
    message(FATAL_ERROR "exported: ${nombres}; expected: ${esperados}")
endif()
