# The build step of the language and picture resource files.
#
# pantrio_resource_file(<target> OUTPUT <file> FOLDER <folder> [TEXTS <texts source>])
#
# Builds <file>, a Qt binary resource file that Helper reads, from
#   - TEXTS: the texts source ("id<TAB>text" lines), checked and turned into the text table
#     "STRINGS" by ResourceTextTable; a duplicate id or a broken line fails the build;
#   - every file <FOLDER>/<TYPE>/<id>.<extension> of the types ICON, BITMAP, CURSOR, AVI,
#     MENU, MHT, JPEG and GIF, stored as "<TYPE>/#<id>"; a file name that is no id, or an id
#     used twice in one type, fails.
include_guard(GLOBAL)

function(pantrio_resource_file target)
    cmake_parse_arguments(ARG "" "OUTPUT;FOLDER;TEXTS" "" ${ARGN})
    set(types ICON BITMAP CURSOR AVI MENU MHT JPEG GIF)
    set(work ${CMAKE_CURRENT_BINARY_DIR}/${target})
    set(entries "")
    set(inputs "")
    if(ARG_TEXTS)
        add_custom_command(OUTPUT ${work}/STRINGS
            COMMAND ResourceTextTable ${ARG_TEXTS} ${work}/STRINGS
            DEPENDS ${ARG_TEXTS} ResourceTextTable
            COMMENT "Checking the texts of ${target}"
            VERBATIM)
        string(APPEND entries "    <file alias=\"STRINGS\">${work}/STRINGS</file>\n")
        list(APPEND inputs ${work}/STRINGS)
    endif()

    foreach(type IN LISTS types)
        file(GLOB files CONFIGURE_DEPENDS ${ARG_FOLDER}/${type}/*)
        set(ids "")
        foreach(file IN LISTS files)
            get_filename_component(name ${file} NAME)
            if(name MATCHES "^\\.")
                continue()
            endif()
            string(REGEX MATCH "^[^.]*" id "${name}")
            if(NOT id MATCHES "^(0|[1-9][0-9]*)$")
                message(FATAL_ERROR "${file}: a resource file is named by its id (for example 601.avi)")
            endif()
            if(id IN_LIST ids)
                message(FATAL_ERROR "${file}: resource ${type} #${id} is there twice")
            endif()
            list(APPEND ids ${id})
            string(REPLACE "&" "&amp;" path "${file}")
            string(REPLACE "<" "&lt;" path "${path}")
            string(APPEND entries "    <file alias=\"${type}/#${id}\">${path}</file>\n")
            list(APPEND inputs ${file})
        endforeach()
    endforeach()

    file(GENERATE OUTPUT ${work}/${target}.qrc CONTENT
        "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n${entries}</qresource>\n</RCC>\n")
    get_filename_component(output_folder ${ARG_OUTPUT} DIRECTORY)
    file(MAKE_DIRECTORY ${output_folder})
    # Uncompressed, so that the text table is searched where it lies.
    add_custom_command(OUTPUT ${ARG_OUTPUT}
        COMMAND Qt6::rcc --binary --no-compress --output ${ARG_OUTPUT} ${work}/${target}.qrc
        DEPENDS ${work}/${target}.qrc ${inputs}
        COMMENT "Building the resource file ${ARG_OUTPUT}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${ARG_OUTPUT})
endfunction()
