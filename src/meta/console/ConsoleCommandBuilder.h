#pragma once

#include "core/services/SubModuleBase.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

/// Writes the method table entries of the game's console commands.
namespace ConsoleCommandBuilder {

/// A parameterless command that always succeeds.
Console::Method Command(std::string name, std::string help, std::function<void()> action);
/// A command with parameters, handed the converted values.
Console::Method Command(std::string name, std::string help, std::vector<Console::Parameter> parameters,
                        std::function<void(const std::vector<Console::Value>&)> action);
Console::Parameter Parameter(std::string name, Console::ParameterKind kind);

}

}
