#include "presentation/widgets/ButtonPresetsConfig.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ButtonPresetsConfig, Asset) {
    FIELD(ButtonSkins);
    FIELD(ButtonColorPresets);
}

void ButtonPresetsConfig::SetButtonPresets() const {
    Button::Skins = ButtonSkins;
    Button::ColorPresets = ButtonColorPresets;
}

}
