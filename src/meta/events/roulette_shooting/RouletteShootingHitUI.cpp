/*
 * Plays one hit mark on a sector, either as an effect followed by the mark or as the mark alone.
 */
#include "meta/events/roulette_shooting/RouletteShootingHitUI.h"

#include "core/routines/RoutineHelper.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace game {

DESCRIBE(RouletteShootingHitUI, Component) {
    FIELD(Mark);
    FIELD(Fx).Optional();
}

void RouletteShootingHitUI::Show(float markDelay) {
    if (Fx) {
        Fx->SetActive(true);
    }
    GetSceneObject().SetActive(true);
    // A hit used before may still have its mark switched on, so it is put out before the delay
    // starts.
    Mark->GetSceneObject().SetActive(false);
    const Handle<engine::Image> mark = Mark;
    // The callback tests its own handle to the mark, which may be gone once the delay ends.
    RoutineHelper::InvokeWithDelay(
        [mark] {
            if (mark) {
                mark->GetSceneObject().SetActive(true);
            }
        },
        markDelay, this);
}

void RouletteShootingHitUI::ShowWithoutFx() {
    if (Fx) {
        Fx->SetActive(false);
    }
    GetSceneObject().SetActive(true);
    Mark->GetSceneObject().SetActive(true);
}

void RouletteShootingHitUI::Hide() {
    GetSceneObject().SetActive(false);
}

}
