// The values of scripts that read the developer console.

#include "core/services/Console.h"
#include "engine/script/ScriptCommands.h"

namespace game {

/// Every line of the console's log, filtered or not, one a line; "" without a console.
SCRIPT_VALUE("console-log") {
    const Console* console = Console::Instance();
    std::string text;
    if (console == nullptr) {
        return text;
    }
    for (const Console::LogData& line : console->Logs) {
        text += line.Text + "\n";
    }
    return text;
}

}
