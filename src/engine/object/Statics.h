#pragma once

/// The registry through which all static state is reset, so that tests and a restart of the game begin clean.
namespace engine::Statics {

bool Register(void (*reset)());
/// Runs every ON_RESET block, in no particular order. Use Loop::Restart, which first destroys the scene.
void ResetAll();

}

#define ENGINE_JOIN_TOKENS(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_TOKENS(a, b)
#define ENGINE_UNIQUE(prefix) ENGINE_JOIN(prefix, __LINE__)

/// Opens a block that puts a file's static state back as it is at start-up: `ON_RESET { instance = {}; }`.
#define ON_RESET                                                                                                       \
    static void ENGINE_UNIQUE(Reset)();                                                                                \
    [[maybe_unused]] static const bool ENGINE_UNIQUE(resets) = ::engine::Statics::Register(&ENGINE_UNIQUE(Reset));     \
    static void ENGINE_UNIQUE(Reset)()
