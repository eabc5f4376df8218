#pragma once

#include "engine/math/Color.h"
#include "engine/reflect/TypeInfo.h"

#include <string>
#include <vector>

namespace game {

/// How a tower-defence base speaks: the least time between two bubbles of a kind, how long they stay, their colours
/// and the text keys of each kind. Times are seconds of game time.
class TurrholdBaseTooltipConfig final : public virtual Object {
public:
    float DamageCooldown = 5.0f;
    float IdleCooldown = 8.0f;    ///< The hero comes near in peace.
    float BattleCooldown = 8.0f;  ///< The hero comes near in a fight.
    float BubbleShowDuration = 3.0f;
    float DeathBubbleDuration = 3.0f;
    Color TextColor = Color(0.0f, 0.0f, 0.0f, 1.0f);
    Color DeathTextColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
    std::vector<std::string> DamageTexts;
    std::vector<std::string> IdleTexts;
    std::vector<std::string> BattleTexts;
    std::vector<std::string> DeathTexts;

    void CheckContent() const;
};

}
