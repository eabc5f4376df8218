/*
 * Runs the bomb's script at its position once and then destroys the object. The countdown comes
 * from TimedProp, which calls UpdateCollected when the time is up; Collect takes the same path at
 * once.
 */
#include "battle/behaviours/level/TimeBomb.h"

#include "battle/behaviours/executors/AddAreaExecutor.h"
#include "battle/behaviours/executors/ExecutorContext.h"
#include "core/values/IValueGetter.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace game {

DESCRIBE(TimeBomb, TimedProp) {
    FIELD(OnActivateExecutor).Optional();
    FIELD(BombText).Optional();
}

void TimeBomb::Collect() {
    // Set first so that a later EachFrame no longer counts progress or begins the collection a
    // second time.
    IsCollected = true;
    UpdateCollected();
}

void TimeBomb::WhenCreated() {
    const auto area = Cast<Executors::AddAreaExecutor>(OnActivateExecutor);
    // Other kinds of script have no area time to show, so the label keeps its text.
    if (BombText && area && area->Time) {
        BombText->SetText(ToText(area->Time->Get()));
    }
    TimedProp::WhenCreated();
}

void TimeBomb::UpdateCollected() {
    // Destruction waits for the end of the frame, which may still update a bomb that Collect has set off.
    if (std::exchange(_hasGoneOff, true)) {
        return;
    }
    if (OnActivateExecutor) {
        OnActivateExecutor->Run(
            New<ExecutorContext>(nullptr, GetTransform().Position2D(), nullptr, nullptr, "LandscapeDamage"));
    }
    Destroy(GetSceneObject());
}

}
