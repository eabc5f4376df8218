#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>
#include <functional>

namespace engine {
class Image;
}

namespace game {

class Button;
class Text;

/// A tile of one frontier skill: its icon and level, or its maximum reached.
class FrontierSkillItemUI final : public BehaviourWithPlayerProfile {
public:
    Handle<engine::Image> Icon;
    Handle<Text> ValueText;
    Handle<game::Button> SelectButton;
    Handle<SceneObject> MaxLabel;
    Handle<SceneObject> MaxOverlay;
    std::int32_t Index = 0;
    std::function<void(std::int32_t)> OnSelect;

    void SetTo(std::int32_t index, std::function<void(std::int32_t)> onSelect);
    void Select();

private:
    void WhenCreated() override;
};

}
