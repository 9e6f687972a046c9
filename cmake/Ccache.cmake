# Compiles go through ccache. scripts/build.sh sets the base directory to the source tree, so
# that a fresh clone in another folder reuses what an earlier build compiled.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()
