#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace engine {
class Image;
class Sprite;
}

namespace game {

class Button;

/// One skin in the skin popup's list: its picture, and marks for locked, selected, worn and new.
class EquipmentItemSkinElementUI final : public Component {
public:
    Handle<engine::Image> Icon;        ///< Optional.
    Handle<SceneObject> Locked;        ///< Optional.
    Handle<SceneObject> Selected;      ///< Optional.
    Handle<SceneObject> Applied;       ///< Optional.
    Handle<SceneObject> Notification;  ///< Optional.
    Handle<game::Button> SelectButton;

    void Init(const Ref<engine::Sprite>& icon, std::function<void()> onSelect);
    void SetState(bool locked, bool selected, bool applied, bool isNew);
};

}
