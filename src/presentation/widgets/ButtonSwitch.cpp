#include "presentation/widgets/ButtonSwitch.h"

#include "core/extensions/SetAllActive.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace game {

DESCRIBE(ButtonSwitch, Button) {
    FIELD(OnImage).Optional();
    FIELD(OffImage).Optional();
    FIELD(ActiveObjects);
    FIELD(InactiveObjects);
    FIELD(IsOn);
    METHOD(TurnOn);
}

void ButtonSwitch::TurnOn(bool value) {
    IsOn = value;
    Refresh();
}

void ButtonSwitch::Refresh() {
    if (_image) {
        _image->SetOverrideSprite(IsOn ? OnImage : OffImage);
    }
    SetAllActive(ActiveObjects, IsOn);
    SetAllActive(InactiveObjects, !IsOn);
}

void ButtonSwitch::WhenCreated() {
    Button::WhenCreated();
    _image = GetComponent<Image>();
    Refresh();
}

}
