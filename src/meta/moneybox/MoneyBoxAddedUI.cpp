/*
 * Puts won gems into the money box and animates the bar from the old amount to the new. Init
 * changes the profile at once and records both ends; EachFrame then moves only the display, so the
 * gems are in the box even if the panel goes away early. A negative _elapsed means that no
 * animation is running.
 */
#include "meta/moneybox/MoneyBoxAddedUI.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Slider.h"
#include "meta/menu/UI.h"
#include "meta/moneybox/MoneyboxComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

DESCRIBE(MoneyBoxAddedUI, Component) {
    FIELD(Amount);
    FIELD(StartAmount);
    FIELD(MaxAmount);
    FIELD(Progress);
    FIELD(DelayProgressAnimationTime);
    FIELD(ProgressAnimationTime);
    FIELD(Animator).Optional();
    METHOD(OnOpen);
}

void MoneyBoxAddedUI::Init(int32_t amount) {
    MoneyboxComponent* box = HasProfile() && Profile().Moneybox().Config() ? &Profile().Moneybox() : nullptr;
    const MoneyBoxConfig::Level* level = box ? box->GetMoneyBoxLevel() : nullptr;
    if (amount < 1 || !level || !box->Activated()) {
        GetSceneObject().SetActive(false);
        return;
    }
    Progress->SetMinValue(static_cast<float>(level->GemsStart));
    Progress->SetMaxValue(static_cast<float>(level->Gems));
    StartAmount->SetText(std::to_string(level->GemsStart));
    MaxAmount->SetText(std::to_string(level->Gems));
    // The amount is read before and after the addition because the box stops at its cap: 95 gems
    // plus 10 with a cap of 100 animate to 100, not 105.
    _from = box->Collected();
    ShowValue(_from);
    box->AddToMoneyBox(amount);
    _to = box->Collected();
    GetSceneObject().SetActive(true);
    _elapsed = 0.0f;
    if (Animator) {
        Animator->SetBool("Full", _to >= level->Gems);
    }
}

void MoneyBoxAddedUI::EachFrame() {
    if (_elapsed < 0.0f) {
        return;
    }
    _elapsed += Time::UnscaledDelta();
    const float running = _elapsed - DelayProgressAnimationTime;
    if (running < 0.0f) {
        return;
    }
    // The last step shows the exact target, and catching a zero duration here protects the
    // division below.
    if (running >= ProgressAnimationTime || ProgressAnimationTime <= 0.0f) {
        ShowValue(_to);
        _elapsed = -1.0f;
        return;
    }
    const float fraction = running / ProgressAnimationTime;
    // From 20 to 50 gems, halfway through the animation time, this gives 35.
    const int32_t value = _from + static_cast<int32_t>(fraction * static_cast<float>(_to - _from));
    ShowValue(std::clamp(value, _from, _to));
}

void MoneyBoxAddedUI::ShowValue(int32_t value) {
    Progress->SetValueWithoutNotify(static_cast<float>(value));
    Amount->SetText(std::to_string(value));
}

void MoneyBoxAddedUI::OnOpen() {
    UI::OpenMoneyBox();
}

}
