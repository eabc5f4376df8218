# The language, the warnings, the three build types, the linker and the compiler cache.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ older than 13 destroys a capturing lambda inside a co_yield expression twice. "
                        "Build with clang 19: cmake --preset release")
endif()

# Kept as one list because the precompiled headers must be built with exactly the same options.
set(DUSTWARD_COMPILE_OPTIONS
    -std=c++20 -pthread -fPIE -fwrapv -ffp-contract=off
    -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers
    -Wno-deprecated-declarations  # libstdc++ 12 trips this itself, in std::stable_sort.
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
    -I${PROJECT_SOURCE_DIR}/src)
set(CMAKE_CXX_FLAGS_RELEASE "")

if(CMAKE_BUILD_TYPE STREQUAL "Dev")
    list(APPEND DUSTWARD_COMPILE_OPTIONS -O0 -g1)
    # A module can be tested while a neighbour has only its headers.
    add_link_options(LINKER:--warn-unresolved-symbols)
elseif(CMAKE_BUILD_TYPE STREQUAL "Sanitize")
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    list(APPEND DUSTWARD_COMPILE_OPTIONS -O1 -g1 -fno-omit-frame-pointer ${sanitizers})
    add_link_options(${sanitizers})
    # Every program holds nearly the whole game: compressed, the line tables of the reports take a third of the
    # room on disk (a test program of 319 MB becomes one of 194 MB), for a fifth of a second more of each link.
    add_link_options(LINKER:--compress-debug-sections=zstd)
else()
    list(APPEND DUSTWARD_COMPILE_OPTIONS -O2 -DNDEBUG)
endif()

add_compile_options(${DUSTWARD_COMPILE_OPTIONS})
add_link_options(-pthread -fuse-ld=mold)
add_link_options(-rdynamic)  # So that a logged stack names its functions.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Paths are hashed relative to the checkout, and a precompiled header by its checksum file, so that all checkouts on
# a machine share one cache. The cache keeps its check that no header changed while a source compiled: with several
# checkouts building and editing at once, an object built from a header's old text would otherwise be filed under
# the new text and handed to every other checkout.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_NOHASHDIR=1
        CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros
        CCACHE_MAXSIZE=20G
        ${CCACHE})
endif()
