#pragma once

#include "engine/scene/Routine.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class Text;

/// The message of a new idle-chest level: the level, and the day's gold and blueprints before it with the gain
/// counted up beside them.
class AfkChestLevelUpUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Text> LevelText;                 ///< Optional.
    float DelayChangeTime = 0.5f;           ///< Real seconds before the gain counts up.
    float ChangeTime = 1.0f;                ///< Real seconds the count takes.
    int Hours = 24;                         ///< The stretch of income shown.
    Handle<SceneObject> GoldIncrease;       ///< Optional.
    Handle<Text> GoldOldAmount;             ///< Optional.
    Handle<Text> GoldNewAmount;             ///< Optional.
    Handle<SceneObject> BlueprintIncrease;  ///< Optional.
    Handle<Text> BlueprintsOldAmount;       ///< Optional.
    Handle<Text> BlueprintsNewAmount;       ///< Optional.

    void Init(int current, int previous);

private:
    void WhenStarted() override;
    void ShowGains(float share);
    static Routine CountUp(Handle<AfkChestLevelUpUI> view);

    int _goldDifference = 0;
    int _blueprintsDifference = 0;
    bool _inited = false;
};

}
