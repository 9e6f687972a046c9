# Helpers shared by every library, program and test of the tree.

set_property(GLOBAL PROPERTY PANTRIO_COMPONENTS "")

include(${CMAKE_CURRENT_LIST_DIR}/PrecompiledHeaders.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/WidgetFree.cmake)

# pantrio_library(<target> [COMPONENT <name>] [VERSION <x.y.z>] SOURCES ... [LINKS ...])
# A shared library of the program folder. COMPONENT names it in the component registration
# file so that "<Component>.<Class>" creates its classes at run time.
function(pantrio_library target)
    cmake_parse_arguments(ARG "" "COMPONENT;VERSION" "SOURCES;LINKS;PUBLIC_LINKS" ${ARGN})
    add_library(${target} SHARED ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PRIVATE ${ARG_LINKS} PUBLIC ${ARG_PUBLIC_LINKS})
    pantrio_precompile(${target})
    if(ARG_VERSION)
        target_compile_definitions(${target} PRIVATE PANTRIO_LIBRARY_VERSION="${ARG_VERSION}")
    endif()
    if(ARG_COMPONENT)
        set_property(GLOBAL APPEND PROPERTY PANTRIO_COMPONENTS
            "${ARG_COMPONENT}=$<TARGET_FILE_NAME:${target}>")
    endif()
endfunction()

# Qt's test library without the absolute source and build paths it defines for every user: those
# would make each clone's compile commands differ and defeat ccache. The tests do not use them.
add_library(PantrioQtTest INTERFACE)
# Qt Network is named too: the test header reads QT_NETWORK_LIB, and one definition for every
# test lets all of them reuse one precompiled header.
target_link_libraries(PantrioQtTest INTERFACE $<TARGET_FILE:Qt6::Test> Qt6::Core Qt6::Gui
    Qt6::Network)
target_include_directories(PantrioQtTest INTERFACE
    $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(PantrioQtTest INTERFACE QT_TESTLIB_LIB)

# pantrio_test(<target> SOURCES ... [LINKS ...] [SHARDS n]): one GoogleTest program registered
# in CTest. SHARDS splits its cases over n CTest tests (GoogleTest's own sharding), so that
# `ctest -j` runs one large program on several cores. Tests never touch the user's own settings
# or files: each test process keeps its settings hives, user data, logs and runtime files in a
# private temporary folder of its own (see TestMain.cpp), so processes run side by side.
# Tests copy their databases from the pristine folder, never from the program folder, which the
# program changes when it runs.
function(pantrio_test target)
    cmake_parse_arguments(ARG "" "TIMEOUT;SHARDS" "SOURCES;LINKS;ENVIRONMENT" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PANTRIO_TEST_DIR})
    target_link_libraries(${target} PRIVATE ${ARG_LINKS} PantrioTestSupport GTest::gtest
        GTest::gmock PantrioQtTest)
    pantrio_precompile_test(${target})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 600)
    endif()
    if(NOT ARG_SHARDS)
        set(ARG_SHARDS 1)
    endif()
    set(environment
        "QT_QPA_PLATFORM=offscreen"
        "PANTRIO_COMPONENTS=${PANTRIO_PROGRAM_DIR}/components.ini"
        "PANTRIO_PROGRAM_DIR=${PANTRIO_PROGRAM_DIR}"
        "PANTRIO_PRISTINE_DIR=${PANTRIO_PRISTINE_DIR}"
        "PANTRIO_SOURCE_DIR=${CMAKE_SOURCE_DIR}" ${ARG_ENVIRONMENT})
    if(ARG_SHARDS EQUAL 1)
        add_test(NAME ${target} COMMAND ${target})
        set_tests_properties(${target} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
            ENVIRONMENT "${environment}")
        return()
    endif()
    math(EXPR last_shard "${ARG_SHARDS} - 1")
    foreach(shard RANGE ${last_shard})
        add_test(NAME ${target}.${shard} COMMAND ${target})
        set_tests_properties(${target}.${shard} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
            ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
    endforeach()
endfunction()

# The component registration file beside the programs: one "Component=library file" line
# per component library.
function(pantrio_write_component_registration)
    get_property(entries GLOBAL PROPERTY PANTRIO_COMPONENTS)
    list(JOIN entries "\n" body)
    file(GENERATE OUTPUT ${PANTRIO_PROGRAM_DIR}/components.ini
        CONTENT "[Components]\n${body}\n")
endfunction()

# The company name in settings keys ("Software\<company>\<title>\<version>").
set(PANTRIO_COMPANY_NAME "Pantrio" CACHE STRING "Company name in settings keys")
add_compile_definitions(PANTRIO_COMPANY_NAME="${PANTRIO_COMPANY_NAME}")
