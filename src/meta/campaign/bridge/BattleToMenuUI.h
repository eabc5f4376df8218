#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The developers' overlay of the battle scene: fight the battle again, leave for the main menu, or end the battle
/// with its result screen.
class BattleToMenuUI final : public Component {
public:
    void StartBattle();
    void ToMainMenu();
    void Exit();
};

}
