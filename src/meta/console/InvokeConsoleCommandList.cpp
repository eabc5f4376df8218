#include "meta/console/InvokeConsoleCommandList.h"

#include "core/services/Console.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(InvokeConsoleCommandList, Component) {
    FIELD(Commands);
    FIELD(InAwake);
    METHOD(Run);
}

void InvokeConsoleCommandList::WhenCreated() {
    if (InAwake) {
        Run();
    }
}

void InvokeConsoleCommandList::Run() {
    for (const std::string& command : Commands) {
        Console::Command(command);
    }
}

}
