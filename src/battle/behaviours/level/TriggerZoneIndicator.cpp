/*
 * Shows the progress of a zone as a fill and, if there is a label, as a percentage. The owner
 * works out the share with Progress and hands it to ShowProgress.
 */
#include "battle/behaviours/level/TriggerZoneIndicator.h"

#include "core/components/physics/Trigger2DDelegates.h"
#include "engine/format/Format.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

DESCRIBE(TriggerZoneIndicator, Component) {
    FIELD(Trigger);
    FIELD(Indicator);
    FIELD(ProgressText).Optional();
    FIELD(View);
}

float TriggerZoneIndicator::Progress(float elapsed, float duration) {
    // Avoids a division by zero: 1 of 4 seconds gives 0.25, and a duration of 0 gives 1.
    return duration > 0.0f ? elapsed / duration : 1.0f;
}

void TriggerZoneIndicator::ShowProgress(float progress) {
    Indicator->SetFillAmount(progress);
    if (ProgressText) {
        ProgressText->SetText(Format("{0}%", Math::ToInt(progress * 100.0f)));
    }
}

}
