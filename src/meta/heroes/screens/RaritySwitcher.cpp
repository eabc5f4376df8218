/*
 * Applies the look chosen for a rarity to images and labels. RaritySwitcherByConfig::SetTo stores
 * the rarity, picks the entry and calls SetVisuals of the concrete switcher, which here only
 * writes to its targets. Null sprites and materials are dropped by IsEmpty before they get here.
 */
#include "meta/heroes/screens/RaritySwitcher.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"

namespace game {

DESCRIBE(RaritySwitcher, Component) {
    FIELD(Rarity);
}

DESCRIBE(RarityColorSwitcher, RaritySwitcher) {
    FIELD(RaritySettings);
    FIELD(Image).Optional();
}

DESCRIBE(RarityImageSwitcher, RaritySwitcher) {
    FIELD(RaritySettings);
    FIELD(Image).Optional();
}

DESCRIBE(RarityMaterialSwitcher, RaritySwitcher) {
    FIELD(RaritySettings);
}

DESCRIBE(RarityLabelConfig) {
    FIELD(BorderColor);
    FIELD(BackColor);
    FIELD(AccentColor);
    FIELD(TextColor);
}

DESCRIBE(RarityLabel, RaritySwitcher) {
    FIELD(RaritySettings);
    FIELD(Text).Optional();
    FIELD(Back).Optional();
    FIELD(Accent).Optional();
    FIELD(Border).Optional();
}

void RarityColorSwitcher::SetVisuals(const Color& value) {
    if (Image) {
        Image->SetColor(value);
    }
}

// Reached only when RaritySettings is empty, since a rarity past the end falls back to the first
// entry.
void RarityColorSwitcher::WithoutEntry() {
    SetVisuals(Color{0.0f, 0.0f, 0.0f, 0.0f});
}

void RarityImageSwitcher::SetVisuals(const Ref<Sprite>& value) {
    if (Image) {
        Image->SetSprite(value);
    }
}

void RarityMaterialSwitcher::SetVisuals(const Ref<Material>& value) {
    // The image is looked up on each call instead of being held in a field; an object without one
    // is left alone.
    if (const Handle<engine::Image> image = GetComponent<engine::Image>()) {
        image->SetMaterial(value);
    }
}

void RarityLabel::SetVisuals(const Config& value) {
    if (Back) {
        Back->SetColor(value.BackColor);
    }
    if (Accent) {
        Accent->SetColor(value.AccentColor);
    }
    if (Border) {
        Border->SetColor(value.BorderColor);
    }
    if (!Text) {
        return;
    }
    Text->SetColor(value.TextColor);
    const Ref<GameConfig>& config = Game::Config();
    // The colour is set even without a config, but then the label keeps its old words. Rarity
    // already holds the new value here, because SetTo stores it before it calls SetVisuals.
    if (config && config->Equipments) {
        Text->SetText(config->Equipments->RarityName(Rarity));
    }
}

}
