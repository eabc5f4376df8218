#include "meta/console/GameConsoleModules.h"

#include "core/services/Console.h"
#include "meta/console/ConsoleErrorButtonUI.h"
#include "meta/console/ConsoleScreen.h"
#include "meta/console/Info.h"
#include "meta/console/Production.h"

namespace game {

void RegisterGameConsoleModules() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    Console::SetScreenFactory(&ConsoleScreen::Create);
    Console::SetErrorButtonFactory(&ConsoleErrorButtonUI::Create);
    Console::RegisterModule({"Meta",
                             "ConsoleModules",
                             "Info",
                             false,
                             false,
                             [] { return Ref<Object>(New<Info>()); },
                             {"i"},
                             Console::AccessGroup::User});
    Console::RegisterModule({"Meta",
                             "ConsoleModules",
                             "Production",
                             false,
                             false,
                             [] { return Ref<Object>(New<Production>()); },
                             {"p"},
                             Console::AccessGroup::Admin});
}

}
