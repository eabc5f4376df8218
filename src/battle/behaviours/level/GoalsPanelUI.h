#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Label;
}

namespace game {

class Goal;
class LevelGoals;

/// The HUD's list of the active goals. It stays hidden until a wave with goals starts.
class GoalsPanelUI final : public Component {
public:
    struct GoalWithText {
        Ref<game::Goal> Goal;
        Handle<Label> Text;
    };

    Handle<Label> GoalTextRef;  ///< Cloned for each goal.
    Handle<game::LevelGoals> LevelGoals;
    std::vector<GoalWithText> Goals;

    void Show(game::LevelGoals& levelGoals);

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;

    void RemoveFinishedGoals();
    void AddNextGoal();
};

}
