#pragma once

#include "engine/scene/Component.h"

namespace game {

class UltimateInBattleUI;

/// The collected ultimates on the pause screen.
class BattlePauseUltimateList final : public Component {
public:
    Handle<game::UltimateInBattleUI> UltimateInBattleUI;  ///< The card to copy; it has a ShowUltimateBonusTooltip.
    Handle<SceneObject> Panel;                            ///< Hidden while there are none.

private:
    void WhenCreated() override;
};

}
