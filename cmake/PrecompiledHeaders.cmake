# Three precompiled headers serve every target of the tree: one on Qt Core for the libraries that
# use no widgets, one on Qt Widgets for the rest, and one for the test programs that adds the test
# frameworks. A target reuses one of them instead of building its own, so a cold build compiles
# the Qt headers three times in all.

set(PANTRIO_PCH_CORE_HEADERS
    <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant> <QtCore/QHash>
    <QtCore/QList> <QtCore/QMap> <QtCore/QSet> <QtCore/QDate> <QtCore/QDateTime>
    <QtCore/QFile> <QtCore/QDir> <QtCore/QFileInfo> <QtCore/QPointer> <QtCore/QByteArray>
    <QtCore/QRegularExpression> <QtCore/QLocale> <QtCore/QUrl> <QtCore/QTimer>
    <QtCore/QCoreApplication> <QtCore/QSaveFile> <QtCore/QStandardPaths>
    <algorithm> <functional> <map> <memory> <optional> <vector>)
set(PANTRIO_PCH_WIDGETS_HEADERS ${PANTRIO_PCH_CORE_HEADERS}
    <QtGui/QPainter> <QtGui/QImage> <QtGui/QPixmap> <QtGui/QIcon> <QtGui/QFont>
    <QtGui/QFontMetrics> <QtGui/QColor> <QtGui/QCursor> <QtGui/QScreen> <QtGui/QMouseEvent>
    <QtGui/QKeyEvent> <QtGui/QAction>
    <QtWidgets/QWidget> <QtWidgets/QApplication> <QtWidgets/QLabel> <QtWidgets/QLineEdit>
    <QtWidgets/QComboBox> <QtWidgets/QCheckBox> <QtWidgets/QMenu> <QtWidgets/QScrollBar>
    <QtWidgets/QFrame> <QtWidgets/QVBoxLayout> <QtWidgets/QAbstractItemView>)
set(PANTRIO_PCH_TESTS_HEADERS ${PANTRIO_PCH_WIDGETS_HEADERS}
    <QtTest/QTest> <QtTest/QSignalSpy> <gtest/gtest.h> <gmock/gmock.h>)

# Test programs are compiled without optimisation: their own code is thin (the work happens in
# the optimised libraries they test), and optimising thousands of expanded test macros would
# cost a third of a cold build. A header is only reused under the same optimisation level, so
# the tests have their own.
set(PANTRIO_TEST_COMPILE_OPTIONS -O0)

set(pch_source ${CMAKE_CURRENT_LIST_DIR}/pch/PrecompiledHeader.cpp)
add_library(PantrioPchCore STATIC ${pch_source})
target_link_libraries(PantrioPchCore PRIVATE Qt6::Core)
target_precompile_headers(PantrioPchCore PRIVATE ${PANTRIO_PCH_CORE_HEADERS})
add_library(PantrioPchWidgets STATIC ${pch_source})
target_link_libraries(PantrioPchWidgets PRIVATE Qt6::Widgets)
target_precompile_headers(PantrioPchWidgets PRIVATE ${PANTRIO_PCH_WIDGETS_HEADERS})
add_library(PantrioPchTests STATIC ${pch_source})
target_link_libraries(PantrioPchTests PRIVATE Qt6::Widgets PantrioQtTest GTest::gtest GTest::gmock)
target_compile_options(PantrioPchTests PRIVATE ${PANTRIO_TEST_COMPILE_OPTIONS})
target_precompile_headers(PantrioPchTests PRIVATE ${PANTRIO_PCH_TESTS_HEADERS})

set_property(GLOBAL PROPERTY PANTRIO_PCH_TARGETS "")

# Marks a target to reuse one of the shared precompiled headers; which one is chosen once every
# target's links are known.
function(pantrio_precompile target)
    set_property(GLOBAL APPEND PROPERTY PANTRIO_PCH_TARGETS ${target})
endfunction()

# Marks a test program to reuse the tests' precompiled header, with the tests' compile options.
# Test files are compiled in unity batches too; GCC then takes each included file for a header
# and warns of fixtures in a file's anonymous namespace, which is where they belong.
function(pantrio_precompile_test target)
    target_compile_options(${target} PRIVATE ${PANTRIO_TEST_COMPILE_OPTIONS} -Winvalid-pch
        -Wno-subobject-linkage)
    set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM PantrioPchTests
        UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
endfunction()

# The links <target> names itself, public and private, without the link-only wrapper.
function(pantrio_direct_links target result)
    get_target_property(links ${target} LINK_LIBRARIES)
    get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
    set(direct)
    foreach(link IN LISTS links interface_links)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        list(APPEND direct "${link}")
    endforeach()
    set(${result} ${direct} PARENT_SCOPE)
endfunction()

# In <result>, <target> and the libraries of this tree it links, itself or through the ones it
# reaches. Qt's libraries are not followed: one that needs widgets underneath (Qt Print
# Support) does not let a widget-free library use them.
function(pantrio_own_link_closure target result)
    set(pending ${target})
    set(seen)
    while(pending)
        list(POP_FRONT pending current)
        if(current IN_LIST seen OR NOT TARGET "${current}")
            continue()
        endif()
        get_target_property(imported ${current} IMPORTED)
        if(imported)
            continue()
        endif()
        list(APPEND seen ${current})
        pantrio_direct_links(${current} links)
        list(APPEND pending ${links})
    endwhile()
    set(${result} ${seen} PARENT_SCOPE)
endfunction()

# True in <result> when <target> names Qt Widgets among its own links or those of the libraries
# of this tree it links.
function(pantrio_links_widgets target result)
    pantrio_own_link_closure(${target} own)
    set(found FALSE)
    foreach(current IN LISTS own)
        pantrio_direct_links(${current} links)
        if("Qt6::Widgets" IN_LIST links OR "Qt::Widgets" IN_LIST links)
            set(found TRUE)
            break()
        endif()
    endforeach()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

function(pantrio_assign_precompiled_headers)
    get_property(targets GLOBAL PROPERTY PANTRIO_PCH_TARGETS)
    foreach(target IN LISTS targets)
        pantrio_links_widgets(${target} widgets)
        # A header built with other flags would be skipped in silence and every file would
        # parse Qt again.
        target_compile_options(${target} PRIVATE -Winvalid-pch)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 12)
        if(widgets)
            set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM
                PantrioPchWidgets)
        else()
            set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM
                PantrioPchCore)
        endif()
    endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL pantrio_assign_precompiled_headers)
