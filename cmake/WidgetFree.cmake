# Libraries that must stay free of widgets (the business library, the report engine): they may
# name no Qt Widgets among their links, nor may the libraries of this tree they link, and the
# test "WidgetFreeLibraries" fails when any of their files needs the Qt Widgets library.

set_property(GLOBAL PROPERTY PANTRIO_WIDGET_FREE_TARGETS "")

# pantrio_widget_free(<target>...)
function(pantrio_widget_free)
    set_property(GLOBAL APPEND PROPERTY PANTRIO_WIDGET_FREE_TARGETS ${ARGN})
endfunction()

# The shared libraries of this tree that the widget-free targets link, themselves included.
function(pantrio_widget_free_libraries result)
    get_property(targets GLOBAL PROPERTY PANTRIO_WIDGET_FREE_TARGETS)
    set(libraries)
    foreach(target IN LISTS targets)
        pantrio_own_link_closure(${target} own)
        foreach(library IN LISTS own)
            get_target_property(type ${library} TYPE)
            if(type STREQUAL "SHARED_LIBRARY" AND NOT library IN_LIST libraries)
                list(APPEND libraries ${library})
            endif()
        endforeach()
    endforeach()
    set(${result} ${libraries} PARENT_SCOPE)
endfunction()

function(pantrio_check_widget_free)
    get_property(targets GLOBAL PROPERTY PANTRIO_WIDGET_FREE_TARGETS)
    foreach(target IN LISTS targets)
        pantrio_links_widgets(${target} widgets)
        if(widgets)
            message(FATAL_ERROR "${target} links Qt Widgets, itself or through a library of this "
                "tree; it must stay free of widgets (widget code belongs in a widget library "
                "the program installs or links).")
        endif()
    endforeach()
    pantrio_widget_free_libraries(libraries)
    set(files)
    foreach(library IN LISTS libraries)
        # Qt Print Support names Qt Widgets among its own links: without this every library
        # that prints would need Qt Widgets, used or not.
        target_link_options(${library} PRIVATE LINKER:--as-needed)
        list(APPEND files "$<TARGET_FILE:${library}>")
    endforeach()
    list(JOIN files "|" files)
    add_test(NAME WidgetFreeLibraries COMMAND ${CMAKE_COMMAND} "-DOBJDUMP=${CMAKE_OBJDUMP}"
        "-DLIBRARIES=${files}" -P ${CMAKE_SOURCE_DIR}/cmake/CheckWidgetFree.cmake)
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL pantrio_check_widget_free)
