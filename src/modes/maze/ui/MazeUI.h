#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {
class SceneObject;
class Sprite;
}

namespace game {

/// The maze scene's overlay: the quest arrow over a quest's target, which the next touch removes, and the labels
/// that rise where quest items are picked up.
class MazeUI final : public Component {
public:
    Handle<engine::SceneObject> QuestItemFlyEffectTemplate;  ///< A label with an icon.
    float FlyTime = 3.0f;                                    ///< Seconds a label lives.
    Handle<engine::SceneObject> QuestArrowTemplate;          ///< Optional.

    Handle<engine::SceneObject> QuestArrowInstance() const { return _questArrowInstance; }

    /// Replaces any arrow shown.
    void ShowQuestArrow(Vector3 worldPosition);
    void HideQuestArrow();
    /// "+amount" beside the icon at the anchored position; destroyed after FlyTime.
    Handle<engine::SceneObject> ShowQuestItemFlyEffect(Ref<engine::Sprite> icon, std::int32_t amount,
                                                       Vector2 anchoredPosition);
    /// The same, kept over a point of the world.
    Handle<engine::SceneObject> ShowQuestItemFlyEffect(Ref<engine::Sprite> icon, std::int32_t amount,
                                                       Vector3 worldPosition);

private:
    void WhenDestroyed() override;

    Handle<engine::SceneObject> _questArrowInstance;
};

}
