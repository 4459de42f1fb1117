# The libraries in layers, bottom to top. A library links only libraries of lower layers, and the
# widget-free core links Qt Core alone; configuration stops at the first link that breaks the rule as written, and
# the build (orv_vigilar_capas) on links that break it once generator expressions are evaluated.
set(ORV_CAPAS orv_base orv_trabajo orv_proyecto orv_numeracion orv_fusion orv_platform orv_widgets orv_quillfield
    orv_paso1 orv_paso2 orv_paso3 orv_paso4 orv_ventanas orv_app)
set(ORV_SOLO_QT_CORE orv_base orv_trabajo orv_proyecto orv_numeracion orv_fusion)

# Every library a target links, directly or through the libraries it links.
function(orv_enlaces_de objetivo salida)
    set(vistos "")
    set(pendientes ${objetivo})
    while(pendientes)
        list(POP_FRONT pendientes actual)
        if(NOT TARGET ${actual})
            continue()
        endif()
        get_target_property(tipo ${actual} TYPE)
        set(propiedades INTERFACE_LINK_LIBRARIES)
        if(NOT tipo STREQUAL "INTERFACE_LIBRARY")
            list(APPEND propiedades LINK_LIBRARIES)
        endif()
        foreach(propiedad ${propiedades})
            get_target_property(enlaces ${actual} ${propiedad})
            if(NOT enlaces)
                continue()
            endif()
            foreach(enlace ${enlaces})
                string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" enlace "${enlace}")
                if(NOT enlace IN_LIST vistos)
                    list(APPEND vistos ${enlace})
                    # Qt's own dependencies are Qt's business.
                    if(NOT enlace MATCHES "^Qt6?::")
                        list(APPEND pendientes ${enlace})
                    endif()
                endif()
            endforeach()
        endforeach()
    endwhile()
    set(${salida} ${vistos} PARENT_SCOPE)
endfunction()

function(orv_comprobar_capas)
    list(LENGTH ORV_CAPAS cantidad)
    foreach(lib ${ORV_CAPAS})
        if(NOT TARGET ${lib})
            continue()
        endif()
        list(FIND ORV_CAPAS ${lib} nivel)
        orv_enlaces_de(${lib} enlaces)
        foreach(enlace ${enlaces})
            list(FIND ORV_CAPAS ${enlace} nivelEnlace)
            if(nivelEnlace GREATER_EQUAL 0 AND nivelEnlace GREATER nivel)
                message(FATAL_ERROR "${lib} links ${enlace}, a library of a higher layer")
            endif()
            if(lib IN_LIST ORV_SOLO_QT_CORE AND enlace MATCHES "^Qt6?::" AND NOT enlace MATCHES "^Qt6?::Core$")
                message(FATAL_ERROR "${lib} links ${enlace}; it may link Qt Core only")
            endif()
        endforeach()
    endforeach()
endfunction()

# Every target defined in a folder and the folders below it.
function(orv_objetivos_de carpeta salida)
    get_property(objetivos DIRECTORY ${carpeta} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subcarpetas DIRECTORY ${carpeta} PROPERTY SUBDIRECTORIES)
    foreach(sub ${subcarpetas})
        orv_objetivos_de(${sub} deSub)
        list(APPEND objetivos ${deSub})
    endforeach()
    set(${salida} ${objetivos} PARENT_SCOPE)
endfunction()

# The same rules checked on what the build really does, once every target is built: the links each target has
# once generator expressions are evaluated (cmake/ComprobarCompilado.cmake, MODO enlaces), and the headers the
# compiler read for each object, as its dependency files record them (MODO includes). Either breaks the build.
# ORV_QT_RAIZ and ORV_QT_CORE name Qt's include folder and Qt Core's.
function(orv_vigilar_capas)
    set(carpeta ${CMAKE_BINARY_DIR}/capas)
    set(manifiesto ${carpeta}/objetivos.cmake)
    set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ComprobarCompilado.cmake)
    set(reglas ${script} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ReglaCapas.cmake)
    orv_objetivos_de(${PROJECT_SOURCE_DIR} objetivos)
    set(contenido "")
    set(compilados "")
    foreach(objetivo ${objetivos})
        get_target_property(tipo ${objetivo} TYPE)
        if(NOT tipo MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
           AND NOT tipo STREQUAL "INTERFACE_LIBRARY")
            continue()
        endif()
        get_target_property(fuente ${objetivo} SOURCE_DIR)
        file(RELATIVE_PATH enCarpeta ${PROJECT_SOURCE_DIR} ${fuente})
        # A property of the target with its generator expressions evaluated for it.
        set(evaluada "$<TARGET_GENEX_EVAL:${objetivo},$<TARGET_PROPERTY:${objetivo},")
        string(APPEND contenido "list(APPEND objetivos \"${objetivo}\")\n"
            "set(\"carpeta_${objetivo}\" \"${enCarpeta}/\")\n"
            "set(\"enlaces_${objetivo}\" \"${evaluada}INTERFACE_LINK_LIBRARIES>>\")\n")
        if(NOT tipo STREQUAL "INTERFACE_LIBRARY")
            list(APPEND compilados ${objetivo})
            string(APPEND contenido
                "list(APPEND \"enlaces_${objetivo}\" \"${evaluada}LINK_LIBRARIES>>\")\n"
                "set(\"objetos_${objetivo}\" \"$<TARGET_OBJECTS:${objetivo}>\")\n")
            if(NOT tipo STREQUAL "OBJECT_LIBRARY")
                string(APPEND contenido "set(\"archivo_${objetivo}\" \"$<TARGET_FILE:${objetivo}>\")\n")
            endif()
        endif()
    endforeach()
    file(GENERATE OUTPUT ${manifiesto} CONTENT "${contenido}")

    set(argumentos -DMANIFIESTO=${manifiesto} -DRAIZ=${PROJECT_SOURCE_DIR} -DBINARIO=${CMAKE_BINARY_DIR}
        -DQT_RAIZ=${ORV_QT_RAIZ} -DQT_CORE=${ORV_QT_CORE} -DSELLOS=${carpeta})
    add_custom_command(OUTPUT ${carpeta}/enlaces.ok
        COMMAND ${CMAKE_COMMAND} ${argumentos} -DMODO=enlaces -P ${script}
        DEPENDS ${manifiesto} ${reglas}
        COMMENT "Checking the links against the layers" VERBATIM)
    if(CMAKE_GENERATOR MATCHES "Ninja")
        list(APPEND argumentos -DNINJA=${CMAKE_MAKE_PROGRAM})
    endif()
    # After every target that compiles anything, so the dependency records it reads are complete and nothing
    # writes them meanwhile.
    add_custom_command(OUTPUT ${carpeta}/includes.ok
        COMMAND ${CMAKE_COMMAND} ${argumentos} -DMODO=includes -P ${script}
        DEPENDS ${manifiesto} ${reglas} ${compilados}
        COMMENT "Checking the headers the compiler read against the layers" VERBATIM)
    add_custom_target(orv_capas ALL DEPENDS ${carpeta}/enlaces.ok ${carpeta}/includes.ok)
endfunction()
