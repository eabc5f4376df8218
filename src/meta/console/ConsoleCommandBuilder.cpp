/*
 * Builds console method entries from a name, a help text, a parameter list and a callback, each
 * moved into place. The parameterless version wraps its action in a callback that drops the values
 * and hands it to the full version, which fills in the entry.
 */
#include "meta/console/ConsoleCommandBuilder.h"

namespace game::ConsoleCommandBuilder {

Console::Method Command(std::string name, std::string help, std::function<void()> action) {
    return Command(std::move(name), std::move(help), {},
                   [action = std::move(action)](const std::vector<Console::Value>&) { action(); });
}

Console::Method Command(std::string name, std::string help, std::vector<Console::Parameter> parameters,
                        std::function<void(const std::vector<Console::Value>&)> action) {
    Console::Method method;
    method.Name = std::move(name);
    method.Help = std::move(help);
    method.Parameters = std::move(parameters);
    method.Executable = true;
    // The submodule is not passed on, so an action has to capture whatever it works on.
    method.Invoke = [action = std::move(action)](Console::SubModuleBase&, const std::vector<Console::Value>& values) {
        action(values);
        return std::optional<std::string>();
    };
    return method;
}

Console::Parameter Parameter(std::string name, Console::ParameterKind kind) {
    Console::Parameter parameter;
    parameter.Name = std::move(name);
    parameter.Kind = kind;
    return parameter;
}

}
