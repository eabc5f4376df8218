/*
 * Each frame, asks the running battle for the hero and its weapons' targets, decides whether the
 * ring shows, and then fits it to the current radius and the hero's position. The last decision is
 * remembered, so the object is switched only when the answer changes, while size and place are
 * renewed on every shown frame.
 */
#include "modes/virus_lab/ui/hud/VirusLabAttackRangeUI.h"

#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "modes/virus_lab/objects/enemies/VirusLabWeaponTargets.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {

DESCRIBE(VirusLabAttackRangeUI, Component) {
    FIELD(RangeView);
    FIELD(RadiusScale);
}

void VirusLabAttackRangeUI::EachFrame() {
    if (!RangeView || !VirusLabBattle::Active || !VirusLabBattle::Active->Hero) {
        return;
    }
    VirusLabBattle& battle = *VirusLabBattle::Active;
    const Hero& hero = *battle.Hero;
    const float radius = battle.WeaponTargets->Radius();
    const bool shown =
        !hero.Health->IsDead && !hero.AttackLocker.IsLocked() && radius > 0.0f && battle.WeaponTargets->HasTarget();
    // The first pass always switches the ring, because _shown starts as false and would otherwise
    // match a hidden result while the scene's object may be active.
    if (!_initialized || shown != _shown) {
        _initialized = true;
        _shown = shown;
        RangeView->GetSceneObject().SetActive(shown);
    }
    if (shown) {
        const float scale = radius * RadiusScale;
        RangeView->SetLocalScale({scale, scale, 1.0f});
        // The ring lies in the scene, not on the hero that the battle makes: it goes where the hero stands.
        const Vector2 position = hero.Transform->Position;
        // The ring keeps its own Z, so following the hero doesn't change its depth.
        RangeView->SetPosition({position.X, position.Y, RangeView->Position().Z});
    }
}

}
