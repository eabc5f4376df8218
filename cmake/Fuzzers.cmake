# The libFuzzer programs of tests/fuzz, which only the fuzz preset builds. docs/robustness.md says how to run them.

# Only the code that parses reports its coverage. All other objects are those of the sanitize preset, from the cache.
file(GLOB fuzzed_sources CONFIGURE_DEPENDS
    src/core/extensions/StringExtensions.cpp
    src/engine/assets/*.cpp
    src/engine/format/*.cpp
    src/engine/reflect/*.cpp
    src/engine/scene/Template*.cpp
    src/engine/storage/Base64.cpp
    src/engine/storage/Gzip.cpp
    src/engine/text/RichText.cpp
    src/engine/text/TextLayout.cpp
    src/engine/text/Utf8.cpp
    src/meta/profile/PlayerProfilePatcher.cpp
    src/meta/profile/ProfileModel.cpp
    src/meta/promo/PromoCodesComponent.cpp
    src/meta/server_client/HubProtocol.cpp
    src/meta/server_client/SessionManager.cpp
    src/meta/server_client/services/Public*.cpp
    src/presentation/localisation/ProfanityFilterConfig.cpp
    src/server/*.cpp)
set_property(SOURCE ${fuzzed_sources} APPEND PROPERTY COMPILE_OPTIONS
    -fsanitize-coverage=inline-8bit-counters,pc-table,trace-cmp)

function(dustward_fuzzer name)
    cmake_parse_arguments(arg "" "" "SOURCES;DEPENDS" ${ARGN})
    list(TRANSFORM arg_SOURCES PREPEND ../tests/fuzz/)
    dustward_program(fuzz-${name} SOURCES ${arg_SOURCES} DEPENDS ${arg_DEPENDS})
    target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
endfunction()

dustward_fuzzer(assets SOURCES AssetFuzzer.cpp ContentFuzzing.cpp DEPENDS ${whole_game})
dustward_fuzzer(templates SOURCES TemplateFuzzer.cpp ContentFuzzing.cpp DEPENDS ${whole_game})
dustward_fuzzer(rich-text SOURCES RichTextFuzzer.cpp DEPENDS engine_text)
dustward_fuzzer(format SOURCES FormatFuzzer.cpp DEPENDS engine_format engine_math)
dustward_fuzzer(decompress SOURCES DecompressFuzzer.cpp DEPENDS core_extensions)
dustward_fuzzer(profile-record SOURCES ProfileRecordFuzzer.cpp DEPENDS ${whole_game})
dustward_fuzzer(server-replies SOURCES ServerReplyFuzzer.cpp DEPENDS ${whole_game})
dustward_fuzzer(server-requests SOURCES ServerRequestFuzzer.cpp DEPENDS server)
dustward_fuzzer(hub-frames SOURCES HubFrameFuzzer.cpp DEPENDS server meta)
dustward_fuzzer(player-texts SOURCES PlayerTextFuzzer.cpp DEPENDS ${whole_game})
