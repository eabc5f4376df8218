#pragma once

#include "meta/menu/RefreshableUI.h"

namespace game {

class Text;

/// The power of the player's archer or of the stage's enemies; the enemy's is coloured by who has the advantage.
class ArcherPowerLabel final : public RefreshableUI {
public:
    Handle<Text> Value;
    bool IsEnemy = false;

    void Refresh() override;
};

}
