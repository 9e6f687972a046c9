# Helpers shared by every library, program and test of the tree.

set_property(GLOBAL PROPERTY PANTRIO_COMPONENTS "")

function(pantrio_precompile target)
    target_precompile_headers(${target} PRIVATE
        <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant>
        <QtCore/QHash> <QtCore/QList> <QtCore/QMap> <QtCore/QDateTime> <QtCore/QFile>
        <QtCore/QDir> <QtCore/QFileInfo> <memory> <vector> <functional>)
endfunction()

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
target_link_libraries(PantrioQtTest INTERFACE $<TARGET_FILE:Qt6::Test> Qt6::Core Qt6::Gui)
target_include_directories(PantrioQtTest INTERFACE
    $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(PantrioQtTest INTERFACE QT_TESTLIB_LIB)

# pantrio_test(<target> SOURCES ... [LINKS ...]): one GoogleTest program registered in CTest.
# Tests never touch the user's own settings: the registry hives live in the build tree, one folder
# per test program so that programs running side by side do not see each other's settings, and
# each test that writes settings points PANTRIO_REGISTRY at its own temporary folder.
# SHARES_PROGRAM_LOGS: the program writes the logs that live beside the libraries (the trace log,
# the database log); such programs take turns, so that none reads another's lines.
function(pantrio_test target)
    cmake_parse_arguments(ARG "SHARES_PROGRAM_LOGS" "TIMEOUT" "SOURCES;LINKS" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PANTRIO_TEST_DIR})
    target_link_libraries(${target} PRIVATE ${ARG_LINKS} PantrioTestSupport GTest::gtest
        GTest::gmock PantrioQtTest)
    pantrio_precompile(${target})
    add_test(NAME ${target} COMMAND ${target})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 600)
    endif()
    # Each test program keeps its settings hives and its user data (the crash note among them)
    # apart from the user's own and from the other programs'.
    set(test_home ${CMAKE_BINARY_DIR}/test-registry/${target})
    set_tests_properties(${target} PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;PANTRIO_COMPONENTS=${PANTRIO_PROGRAM_DIR}/components.ini;PANTRIO_REGISTRY=${test_home};XDG_DATA_HOME=${test_home}/data;PANTRIO_PROGRAM_DIR=${PANTRIO_PROGRAM_DIR};PANTRIO_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
    if(ARG_SHARES_PROGRAM_LOGS)
        set_tests_properties(${target} PROPERTIES RESOURCE_LOCK pantrio-program-logs)
    endif()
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
