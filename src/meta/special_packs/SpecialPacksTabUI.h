#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>

namespace engine {

class Image;

}

namespace game {

class Button;
class Text;

/// One tab of the special-packs popup: the category's picture and name plate, its pack's icon and caption, and a badge
/// while its daily reward waits.
class SpecialPacksTabUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::Button> SelectButton;
    Handle<engine::Image> Back;
    Handle<engine::Image> NameBack;
    Handle<engine::Image> Icon;
    Handle<Text> Title;
    Handle<SceneObject> Selected;
    Handle<SceneObject> Notificator;
    int32_t CategoryIndex = 0;
    std::function<void(int)> OnSelectAction;

    void SetTo(int categoryIndex, std::function<void(int)> onSelectAction);
    void SetSelected(bool selected);
    void OnSelect();

private:
    void WhenCreated() override;
};

}
