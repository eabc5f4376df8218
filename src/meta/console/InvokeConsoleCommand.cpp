#include "meta/console/InvokeConsoleCommand.h"

#include "core/services/Console.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(InvokeConsoleCommand, Component) {
    FIELD(ConsoleCommand);
    FIELD(InAwake);
    METHOD(Run);
}

void InvokeConsoleCommand::WhenCreated() {
    if (InAwake) {
        Run();
    }
}

void InvokeConsoleCommand::Run() {
    Console::Command(ConsoleCommand);
}

}
