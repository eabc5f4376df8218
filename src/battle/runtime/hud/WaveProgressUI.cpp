/*
 * Creates a progress bar at the top of the battle's HUD and lets a handler drive it. Each frame
 * the handler receives the bar itself and can update it through calls such as ShowCount, so the
 * bar knows nothing of what is being counted.
 */
#include "battle/runtime/hud/WaveProgressUI.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/hud/BattleUI.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(WaveProgressUI, Component) {
    FIELD(Slider);
    FIELD(Text);
    FIELD(GoalText);
    FIELD(Icon);
}

Handle<WaveProgressUI> WaveProgressUI::Create(const Ref<IHandler>& handler) {
    const Handle<SceneObject> original = Battle::Config->UI.WaveProgress;
    // Without a template in the config there is no bar, and callers must be ready for an empty
    // handle, as the overload below is.
    if (!original) {
        return {};
    }
    const Handle<WaveProgressUI> bar =
        BattleUI::Instantiate(original->GetComponent<WaveProgressUI>(), BattleUI::Anchors::UpCenter, true);
    bar->SetHandler(handler);
    return bar;
}

Handle<WaveProgressUI> WaveProgressUI::Create(const Ref<IHandler>& handler, const Ref<Sprite>& icon,
                                              std::string_view textKey) {
    const Handle<WaveProgressUI> bar = Create(handler);
    if (bar) {
        bar->SetIcon(icon);
        bar->GoalText->SetText(Localized(textKey));
    }
    return bar;
}

void WaveProgressUI::SetHandler(const Ref<IHandler>& handler) {
    Handler = handler;
}

void WaveProgressUI::SetIcon(const Ref<Sprite>& icon) {
    Icon->SetSprite(icon);
    // A null icon hides the image instead of leaving an empty one.
    Icon->SetActive(static_cast<bool>(icon));
}

void WaveProgressUI::ShowCount(int count, int target) {
    Slider->SetMinValue(0.0f);
    // The range is set before the value, as the target may differ between calls. A count of 3 with
    // a target of 10 reads "3/10".
    Slider->SetMaxValue(static_cast<float>(target));
    Slider->SetValue(static_cast<float>(count));
    Text->SetText(Format("{0}/{1}", count, target));
}

void WaveProgressUI::EachFrame() {
    // Handlers read the battle, which the HUD may outlast by a few frames.
    if (Handler && Battle::Active) {
        Handler->Update(*this);
    }
}

}
