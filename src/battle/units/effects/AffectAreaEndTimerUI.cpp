/*
 * Writes an area's remaining seconds to a label every frame and, if asked to, destroys its own
 * scene object once the area has ended.
 */
#include "battle/units/effects/AffectAreaEndTimerUI.h"

#include "battle/units/effects/AffectArea.h"
#include "engine/math/Math.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace game {

DESCRIBE(AffectAreaEndTimerUI, Component) {
    FIELD(Text);
    FIELD(DestroyWhenEnd);
}

void AffectAreaEndTimerUI::SetArea(Ref<AffectArea> area) {
    Area = std::move(area);
}

void AffectAreaEndTimerUI::WhenStarted() {
    if (const auto trigger = Area ? nullptr : GetComponentInChildren<MonoUnitsTrigger>()) {
        Area = Cast<AffectArea>(trigger->TriggerHandler);
    }
    // EachFrame uses Area without checking it, so a component without one is switched off before
    // it is destroyed.
    if (!Area) {
        Log::Error("Area not set remove AffectAreaEndTimerUI");
        SetEnabled(false);
        Destroy(this);
    }
}

void AffectAreaEndTimerUI::EachFrame() {
    if (DestroyWhenEnd && Area->IsAffectEnds) {
        Destroy(GetSceneObject());
        return;
    }
    const float seconds = Area->Config.RemainTime;
    // Rounded up, so 2.1 seconds show as 3; infinite and negative times show as 0.
    Text->SetText(std::to_string(std::isinf(seconds) ? 0 : std::max(0, Math::CeilToInt(seconds))));
}

}
