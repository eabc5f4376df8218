#pragma once

#include "presentation/widgets/Button.h"

namespace game {

/// A button that looks on or off. It does not flip by itself: its owner calls TurnOn with the value that it shows.
/// Give it a TargetGraphic other than its own image, or the button's states replace the switch's sprite.
class ButtonSwitch final : public Button {
public:
    Ref<Sprite> OnImage;
    Ref<Sprite> OffImage;
    std::vector<Handle<SceneObject>> ActiveObjects;    ///< Shown while it is on.
    std::vector<Handle<SceneObject>> InactiveObjects;  ///< Shown while it is off.
    bool IsOn = true;

    void TurnOn(bool value);
    void Refresh();

private:
    void WhenCreated() override;

    Handle<Image> _image;
};

}
