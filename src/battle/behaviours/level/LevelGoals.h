#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace game {

class Goal;
class GoalConfig;

/// Runs the goals of the current wave and reports how it ended. It ticks only while it is enabled.
class LevelGoals final : public Component {
public:
    /// The goal is the one that decided, and may be none.
    using Completion = std::function<void(bool win, Ref<Goal> goal)>;

    /// Made by the first Init of a scene.
    static inline Handle<LevelGoals> Instance;

    std::vector<Ref<Goal>> Goals;  ///< Still waiting.
    std::vector<Ref<Goal>> ActiveGoals;
    std::vector<Ref<Goal>> CompletedGoals;
    std::vector<Ref<Goal>> FailedGoals;
    Completion OnCompleted;

    static void Init(const std::vector<Ref<GoalConfig>>& goals, Completion onCompleted);
    static void BattleTick();
    /// Gives a goal that lost the wave another chance. Does nothing for none.
    static void Revive(const Ref<Goal>& goal);
    /// Forgets every goal; the callback and the enabled flag stay. The tower-defence battle's runtime calls it when it
    /// disposes a fight.
    static void Clear();

private:
    void MoveFirstChanged(std::vector<Ref<Goal>>& goals);
    std::vector<Ref<Goal>>& ListFor(const Goal& goal);
    void EndWaveIfDecided();
    bool AreMainGoalsFinished() const;
};

}
