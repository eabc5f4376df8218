# Writes the build's identity, the source revision and its commit time, for BuildInfo.cpp. It runs at every build but
# rewrites the file only when the revision changed, so that builds of the same sources compile, and hit the compiler
# cache, alike. Outside a checkout both stay empty.
# Usage: cmake -DROOT=<checkout> -DOUT=<file> -P BuildStamp.cmake
set(ENV{TZ} UTC)
execute_process(
    COMMAND git -C "${ROOT}" log -1 --format=%h|%cd --date=format-local:%Y-%m-%dT%H:%M:%SZ
    OUTPUT_VARIABLE identity
    OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE failed
    ERROR_QUIET)
set(revision "")
set(stamp "")
if(NOT failed AND identity MATCHES "^([0-9a-f]+)\\|(.+)$")
    set(revision "${CMAKE_MATCH_1}")
    set(stamp "${CMAKE_MATCH_2}")
endif()
file(WRITE "${OUT}.new" "#define DUSTWARD_REVISION \"${revision}\"\n#define DUSTWARD_TIMESTAMP \"${stamp}\"\n")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
