/*
 * Each frame, measures how far the hero is from the base and decides whether the pointer shows,
 * then turns the arrow and rewrites the distance only if it does. The holder is hidden whenever
 * the battle, its base zone, the hero or the inventory is absent.
 */
#include "modes/virus_lab/ui/hud/VirusLabBasePointerUI.h"

#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitTransform.h"
#include "engine/math/Math.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "modes/virus_lab/objects/loot/VirusLabInventory.h"
#include "modes/virus_lab/scripting/conditions/VirusLabAllCondition.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "modes/virus_lab/world/hero/VirusLabBaseZone.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

#include <cmath>

namespace game {

DESCRIBE(VirusLabBasePointerUI, Component) {
    FIELD(Condition);
    FIELD(Holder);
    FIELD(Arrow).Optional();
    FIELD(DistanceText).Optional();
    FIELD(HideDistance);
    FIELD(AngleOffset);
}

VirusLabBasePointerUI::VirusLabBasePointerUI() : Condition(New<VirusLabAllCondition>()) {}

void VirusLabBasePointerUI::EachFrame() {
    const Ref<VirusLabBattle>& battle = VirusLabBattle::Active;
    if (!battle || !battle->BaseZone || !battle->Hero || !battle->Inventory) {
        SetVisible(false);
        return;
    }
    const Vector2 hero = battle->Hero->Transform->Position;
    const Vector2 base = battle->BaseZone->Position();
    // Measured to the rim of the zone, so it is negative inside. With the centre 12 away and a
    // radius of 4 the distance is 8, which passes a HideDistance of 5.
    const float distance = Vector2::Distance(hero, base) - battle->BaseZone->Radius;
    // A missing condition counts as met.
    const bool conditionMet = !Condition || Condition->IsMet();
    const bool visible = conditionMet && battle->Inventory->IsFull() && distance >= HideDistance;
    SetVisible(visible);
    if (!visible) {
        return;
    }
    if (Arrow) {
        // The angle runs from straight up to the base's direction. A base directly above gives 0,
        // so the default offset turns the arrow to 90.
        const float angle = Vector2::SignedAngle(Vector2::Up, base - hero) + AngleOffset;
        Arrow->SetLocalRotation(Quaternion::AroundZ(angle));
    }
    if (DistanceText) {
        // Rounded up, so 7.2 reads as 8.
        DistanceText->SetText(Localized("viruslab.base.distance", Math::CeilToInt(distance)));
    }
}

void VirusLabBasePointerUI::SetVisible(bool visible) {
    // The first call goes through whatever its value, since the holder's state in the scene may
    // differ from _visible.
    if (_initialized && visible == _visible) {
        return;
    }
    _initialized = true;
    _visible = visible;
    Holder->SetActive(visible);
}

}
