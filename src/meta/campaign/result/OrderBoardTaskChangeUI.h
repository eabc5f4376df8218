#pragma once

#include "battle/runtime/core/BattleStats.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Slider;
}

namespace game {

class Achievement;
class Text;

/// One order-board task on the result screen: where it stood before the battle, what the battle added and whether
/// it is done now.
class OrderBoardTaskChangeUI final : public Component {
public:
    Handle<engine::Image> Icon;        ///< Optional.
    Handle<Text> Description;          ///< Optional.
    Handle<SceneObject> Completed;     ///< Optional.
    Handle<SceneObject> AddContainer;  ///< Optional.
    Handle<Text> AddText;              ///< Optional.
    Handle<engine::Slider> Progress;   ///< Optional.
    Handle<Text> ProgressText;         ///< Optional.
    Handle<SceneObject> FillGreen;     ///< Optional: the part of the bar that this battle gained.

    void Init(const Achievement& task, const BattleStats::OrderBoardTaskInfo& prev);
};

}
