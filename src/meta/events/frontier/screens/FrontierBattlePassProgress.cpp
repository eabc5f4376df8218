/*
 * Polls the profile each late frame and shows the completed level against the pass's row count, as
 * text and on an optional slider. Level 7 with 30 rows reads "7/30".
 */
#include "meta/events/frontier/screens/FrontierBattlePassProgress.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Slider.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/frontier/FrontierPartBattlePass.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(FrontierBattlePassProgress, Component) {
    FIELD(CounterText);
    FIELD(Slider).Optional();
}

void FrontierBattlePassProgress::EachLateFrame() {
    if (!HasProfile()) {
        return;
    }
    FrontierComponent& frontier = Profile().Frontier();
    const int rows = frontier.BattlePass().RowCount();
    const std::string text = engine::Format("{0}/{1}", frontier.CompletedLevel(), rows);
    // The label is touched only when its text changes, while the slider is set every frame.
    if (text != _shown) {
        _shown = text;
        CounterText->SetText(text);
    }
    if (Slider) {
        Slider->SetMinValue(0.0f);
        Slider->SetMaxValue(static_cast<float>(rows));
        Slider->SetValueWithoutNotify(static_cast<float>(frontier.CompletedLevel()));
    }
}

}
