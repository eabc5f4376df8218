/*
 * Applies the setting that SetTo of the config template picked for a rarity, a sprite to an image
 * or a colour to a text, and does nothing when the target is not set.
 */
#include "meta/evolve/EvolveRaritySwitcher.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(EvolveRaritySwitcher, Component) {
    FIELD(Rarity);
}

DESCRIBE(EvolveRarityImageSwitcher, EvolveRaritySwitcher) {
    FIELD(RaritySettings);
    FIELD(Image).Optional();
}

DESCRIBE(EvolveRarityTextColorSwitcher, EvolveRaritySwitcher) {
    FIELD(RaritySettings);
    FIELD(Text).Optional();
}

void EvolveRarityImageSwitcher::SetVisuals(const Ref<engine::Sprite>& value) {
    if (Image) {
        Image->SetSprite(value);
    }
}

void EvolveRarityTextColorSwitcher::SetVisuals(const Color& value) {
    if (Text) {
        Text->SetColor(value);
    }
}

// Reached when the colour list is empty; zero alpha hides the text.
void EvolveRarityTextColorSwitcher::WithoutSetting() {
    SetVisuals(Color{0.0f, 0.0f, 0.0f, 0.0f});
}

}
