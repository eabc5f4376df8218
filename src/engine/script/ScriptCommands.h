#pragma once

#include "engine/object/Error.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Json.h"
#include "engine/script/Playthrough.h"
#include "engine/script/ScriptArguments.h"

namespace engine {

/// A line that is written wrongly, as opposed to one that the game fails. The command's usage is added to the message.
class ScriptUsageError : public Error {
public:
    using Error::Error;
};

/// The vocabulary of scripts, to which any module can add. docs/scenarios.md describes it.
namespace ScriptCommands {

/// Runs one line. Throws when it fails.
void Execute(std::vector<ScriptWord> words, Playthrough& play);
bool Exists(const std::string& command);

/// Throws when there is no value of that name.
Json ReadValue(const std::string& name);

/// The usage of every command, then the names of the values.
std::string Help();

bool AddCommand(const char* name, const char* usage, void (*run)(ScriptArguments&, Playthrough&));
bool AddValue(const char* name, Json (*read)());

}

}

/// Opens the body of a command, which has `arguments` and `play` and throws to fail the run:
/// `SCRIPT_COMMAND("give", "AMOUNT") { AddCoins(arguments.TakeInteger()); }`.
#define SCRIPT_COMMAND(name, usage)                                                                                    \
    static void ENGINE_UNIQUE(RunCommand)(::engine::ScriptArguments&, ::engine::Playthrough&);                         \
    [[maybe_unused]] static const bool ENGINE_UNIQUE(command) =                                                        \
        ::engine::ScriptCommands::AddCommand(name, usage, &ENGINE_UNIQUE(RunCommand));                                 \
    static void ENGINE_UNIQUE(RunCommand)(::engine::ScriptArguments & arguments, ::engine::Playthrough & play)

/// Opens the body of a value that scripts can compare, as in "expect coins > 5":
/// `SCRIPT_VALUE("coins") { return Coins(); }`.
#define SCRIPT_VALUE(name)                                                                                             \
    static ::engine::Json ENGINE_UNIQUE(ReadValue)();                                                                  \
    [[maybe_unused]] static const bool ENGINE_UNIQUE(value) =                                                          \
        ::engine::ScriptCommands::AddValue(name, &ENGINE_UNIQUE(ReadValue));                                           \
    static ::engine::Json ENGINE_UNIQUE(ReadValue)()
