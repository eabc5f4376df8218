#pragma once

#include "support/EngineTest.h"

namespace game {

/// A clean engine whose game configuration starts players from the game's own start values, over the tests' battle.
class ProfileTest : public EngineTest {
protected:
    ProfileTest() {
        AddContent("configs/GameConfig.json",
                   R"({ "$type": "GameConfig", "InitPlayer": "InitPlayer", "Battle": "Tests/Battle/Config" })");
    }
};

}
