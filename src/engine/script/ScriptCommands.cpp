/*
 * Keeps two tables, from names to commands and from names to values, which AddCommand and AddValue
 * fill. Execute takes the first word as the command's name, lets the command take the others, and
 * then insists that no word is left and no error was logged.
 */
#include "engine/script/ScriptCommands.h"

#include <map>

namespace engine::ScriptCommands {

namespace {

struct Command {
    std::string Usage;
    void (*Run)(ScriptArguments&, Playthrough&) = nullptr;
};

// Created at first use, because the macros register from static initializers in other source
// files, whose order is not fixed.
std::map<std::string, Command>& Commands() {
    static std::map<std::string, Command> commands;
    return commands;
}

std::map<std::string, Json (*)()>& Values() {
    static std::map<std::string, Json (*)()> values;
    return values;
}

}

void Execute(std::vector<ScriptWord> words, Playthrough& play) {
    ScriptArguments arguments(std::move(words));
    const std::string name = arguments.TakeText();
    if (!Exists(name)) {
        Throw("there is no command " + name);
    }
    const Command& command = Commands().at(name);
    try {
        command.Run(arguments, play);
        // Checked after the run, so the command has already taken effect when a surplus word fails
        // the line.
        if (arguments.HasMore()) {
            throw ScriptUsageError("what is " + arguments.TakeText() + " for?");
        }
    } catch (const ScriptUsageError& error) {
        // Only errors of usage get the usage text. Other exceptions pass through unchanged.
        Throw(std::string(error.what()) + "\n  usage: " + command.Usage);
    }
    // Catches errors logged by a command that ran no frame.
    play.CheckLog();
}

bool Exists(const std::string& command) {
    return Commands().contains(command);
}

Json ReadValue(const std::string& name) {
    if (!Values().contains(name)) {
        throw ScriptUsageError("there is no value called " + name);
    }
    return Values().at(name)();
}

std::string Help() {
    std::string help = "Commands:\n";
    for (const auto& [name, command] : Commands()) {
        help += "  " + command.Usage + "\n";
    }
    help += "Values:\n";
    for (const auto& [name, read] : Values()) {
        help += "  " + name + "\n";
    }
    return help;
}

bool AddCommand(const char* name, const char* usage, void (*run)(ScriptArguments&, Playthrough&)) {
    // A name added again replaces the earlier entry. "give" with "AMOUNT" is listed as "give
    // AMOUNT".
    Commands()[name] = {std::string(name) + " " + usage, run};
    return true;
}

bool AddValue(const char* name, Json (*read)()) {
    Values()[name] = read;
    return true;
}

}
