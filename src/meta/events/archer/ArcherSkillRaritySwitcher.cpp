/*
 * Puts a rarity's sprite on an image. The template's SetTo chooses the sprite and calls SetVisuals
 * only for one that is set; with five sprites, Mythic (5) falls back to the first.
 */
#include "meta/events/archer/ArcherSkillRaritySwitcher.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

DESCRIBE(ArcherSkillRaritySwitcher, Component) {
    FIELD(Rarity);
}

DESCRIBE(ArcherSkillRarityImageSwitcher, ArcherSkillRaritySwitcher) {
    FIELD(RaritySettings);
    FIELD(Image).Optional();
}

void ArcherSkillRarityImageSwitcher::SetVisuals(const Ref<engine::Sprite>& sprite) {
    if (Image) {
        Image->SetSprite(sprite);
    }
}

}
