/*
 * Moves a worn piece up and down while the hero walks, and lets an icon-based piece take its
 * sprite from its source.
 */
#include "battle/units/unit/HeroWear.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "presentation/animation/AnimationPlayer.h"

namespace game {

DESCRIBE_ENUM(HeroWear::SlotType, Armor, Helmet, Leg);

DESCRIBE(HeroWear, Component) {
    FIELD(Slot);
    FIELD(AnimationPlayer).Optional();
    type.Shorthand("Slot");
}

void HeroWear::MoveStatusChanged(bool moving) {
    if (!AnimationPlayer) {
        return;
    }
    // Done for both starting and stopping, so that an interrupted animation leaves no offset to
    // build on.
    GetTransform().SetLocalPosition({});
    if (moving) {
        AnimationPlayer->PlayAnimation("up-down");
    } else {
        AnimationPlayer->StopAllAnimations();
    }
}

DESCRIBE(HeroWearFromIcon, HeroWear) {
    FIELD(Icon);
}

void HeroWearFromIcon::Init(const IHeroWearSource& source) {
    Icon->Sprite = source.GetIcon();
}

}
