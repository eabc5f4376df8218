/*
 * Creating the component runs a static check that other code can call too: with no GameManagers
 * instance registered, the template is instantiated and renamed to the template's name.
 */
#include "core/services/GameManagerChecker.h"

#include "core/services/GameManagers.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Templates.h"

namespace game {

DESCRIBE(GameManagerChecker, Component) {}

void GameManagerChecker::CreateIfMissing() {
    static constexpr const char* Name = "GameManagers";
    if (!GameManagers::Instance()) {
        Instantiate(Templates::Require(Name))->SetName(Name);
    }
}

void GameManagerChecker::WhenCreated() {
    CreateIfMissing();
}

}
