# cmake -DCLANG_FORMAT=<clang-format> -DSOURCE_DIR=<tree> -P CheckFormat.cmake
# Fails when a tracked C++ file is not formatted by the committed .clang-format; clang-format
# names each file and line that differ. Files are checked in parallel batches to stay quick.
if(NOT CLANG_FORMAT)
    message(FATAL_ERROR "clang-format is not installed (scripts/install-deps.sh installs it).")
endif()
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
execute_process(
    COMMAND git -C "${SOURCE_DIR}" ls-files -z "*.cpp" "*.h"
    COMMAND xargs -0 -P ${cores} -n 64 "${CLANG_FORMAT}" --dry-run --Werror
    WORKING_DIRECTORY "${SOURCE_DIR}"
    RESULTS_VARIABLE statuses ERROR_VARIABLE report)
string(REGEX MATCHALL "[^\n]+: error: code should be clang-formatted" offences "${report}")
set(files)
foreach(offence IN LISTS offences)
    string(REGEX REPLACE ":[0-9]+:[0-9]+: error:.*" "" file "${offence}")
    list(APPEND files "${file}")
endforeach()
list(REMOVE_DUPLICATES files)
list(LENGTH files unclean)
foreach(status IN LISTS statuses)
    if(NOT status EQUAL 0 OR unclean GREATER 0)
        message("${report}")
        message(FATAL_ERROR "${unclean} files are not format-clean: ${files}\n"
            "Run clang-format -i on them.")
    endif()
endforeach()
message("Every tracked C++ file is format-clean.")
