#pragma once

#include "core/pools/BehavioursPoolList.h"
#include "engine/scene/Component.h"

namespace game {

class BattleStats;
class CascadeChangeUI;
class OrderBoardTaskChangeUI;

/// What a won battle did to the order board's tasks, shown on the result screen: the tasks it moved, completed ones
/// first, as many as fit.
class OrderBoardChangeUI final : public Component {
public:
    Handle<SceneObject> OrderBoardChangeContainer;
    Handle<SceneObject> TasksContainer;
    Handle<game::CascadeChangeUI> CascadeChangeUI;  ///< Optional.
    int MaxTasksToShow = 4;
    int MaxTasksToShowDC = 2;
    BehavioursPoolList<OrderBoardTaskChangeUI> Tasks;

    void Init(const BattleStats& stats);

private:
    /// Whether the cascade event has something to tell after this battle: rewards that wait, or score it gained.
    static bool ShowsCascade(const BattleStats& stats);
};

}
