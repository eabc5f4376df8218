#pragma once

#include "engine/reflect/Asset.h"
#include "presentation/widgets/Button.h"

namespace game {

/// The skins and colour presets that all buttons choose from by index.
class ButtonPresetsConfig final : public Asset {
public:
    std::vector<Button::ButtonSkin> ButtonSkins;
    std::vector<Button::ColorPresetWithName> ButtonColorPresets;

    /// Hands both lists to Button. Start-up calls it once.
    void SetButtonPresets() const;
};

}
