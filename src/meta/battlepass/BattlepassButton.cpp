/*
 * Keeps the season pass button in step with the player's pass and animates points that arrive.
 * Refresh redraws everything at once, while AddAmount starts a tween that runs the bar up and ends
 * in a Refresh. AnimationTween links the two: while it runs, Refresh leaves the bar alone and a
 * further AddAmount is ignored. Popup events trigger the other refreshes.
 */
#include "meta/battlepass/BattlepassButton.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "meta/battlepass/BattlePassComponent.h"
#include "meta/battlepass/BattlepassUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(BattlepassButton, Component) {
    FIELD(Progress);
    FIELD(ProgressAnimationTime);
    FIELD(ProgressText).Optional();
    FIELD(LevelText);
    FIELD(Budge);
    FIELD(SalePanel);
    FIELD(IgnorePopupsClosedRefresh);
    METHOD(OnShow);
}

void BattlepassButton::WhenCreated() {
    Refresh();
    if (!IgnorePopupsClosedRefresh) {
        // This subscription also brings the button back: Refresh hides it while the pass is
        // inactive and shows it again once a later call finds the pass active.
        UI::OnPopupsClosed.Add(this, &BattlepassButton::Refresh);
    }
}

void BattlepassButton::WhenDestroyed() {
    UI::OnPopupsClosed.Remove(this, &BattlepassButton::Refresh);
    UI::OnPopupClosed.Remove(this, &BattlepassButton::Refresh);
}

void BattlepassButton::Refresh() {
    // A redraw now would make the bar jump to its final value in the middle of the animation.
    if (AnimationTween && Tweens::IsActive(AnimationTween)) {
        return;
    }
    AnimationTween = nullptr;
    // Ends the subscription made by OnShow, so one opened window causes one refresh. When the
    // return above is taken, the subscription stays for the next closed popup.
    UI::OnPopupClosed.Remove(this, &BattlepassButton::Refresh);
    if (!HasProfile()) {
        return;
    }
    BattlePassComponent& pass = Profile().Battlepass();
    if (!pass.IsActive()) {
        GetSceneObject().SetActive(false);
        return;
    }
    GetSceneObject().SetActive(true);
    SalePanel->SetActive(pass.HasSale());
    Budge->SetActive(pass.HasReward());
    // Level() is the number of levels reached, which is also the index of the next one, so this is
    // the total at which the next level comes.
    const int32_t maximum = pass.Config().GetLevelPoints(pass.Level());
    Progress->SetMaxValue(static_cast<float>(maximum));
    Progress->SetValue(static_cast<float>(pass.Points()));
    ShowProgressText(pass.Points(), maximum);
    LevelText->SetText(Format("{0}", pass.Level()));
    PrevPoints = pass.Points();
}

void BattlepassButton::OnShow() {
    BattlePassComponent& pass = Profile().Battlepass();
    // The qualified call picks the base class's Config, whose reference can be tested for null
    // before use.
    const Ref<BattlePassConfig>& config = pass.ProfileComponentWithModel::Config();
    if (!config || !config->Common) {
        return;
    }
    const Handle<SceneObject> window = UI::ShowPopup(config->Common->BattlepassUI);
    if (window) {
        window->GetComponent<BattlepassUI>()->Init(&pass);
    }
    UI::OnPopupClosed.Add(this, &BattlepassButton::Refresh);
}

// With 120 points and an amount of 30 the bar starts at 90 and runs for 0.02 * 30 = 0.6 seconds at
// the default speed. The points must already be in the pass, since the start is counted back from
// them.
void BattlepassButton::AddAmount(int32_t amount) {
    if (AnimationTween) {
        return;
    }
    BattlePassComponent& pass = Profile().Battlepass();
    PrevPoints = pass.Points() - amount;
    // An amount larger than the total is cut to it: 10 points and an amount of 30 start at 0 and
    // run for 10 points.
    if (PrevPoints < 0) {
        amount = pass.Points();
        PrevPoints = 0;
    }
    const int32_t maximum = pass.Config().GetLevelPoints(pass.Level());
    Progress->SetMaxValue(static_cast<float>(maximum));
    if (amount == 0) {
        Refresh();
        return;
    }
    LevelText->SetText(Format("{0}", pass.Level()));
    Budge->SetActive(pass.HasReward());
    Progress->SetValue(static_cast<float>(PrevPoints));
    // The tween's callbacks hold a handle and test it, as the button may be destroyed before the
    // tween ends.
    const Handle<BattlepassButton> button(this);
    AnimationTween = Tweens::Property(Progress, &engine::Slider::Value, &engine::Slider::SetValue,
                                      static_cast<float>(pass.Points()), ProgressAnimationTime * amount);
    AnimationTween->OnUpdate([button, maximum] {
        if (button) {
            button->ShowProgressText(static_cast<int32_t>(button->Progress->Value()), maximum);
        }
    });
    AnimationTween->OnComplete([button] {
        if (button) {
            // Cleared first so that Refresh gets past its check for a running tween and AddAmount
            // accepts points again.
            button->AnimationTween = nullptr;
            button->Refresh();
        }
    });
}

void BattlepassButton::ShowProgressText(int32_t value, int32_t maximum) {
    if (ProgressText) {
        ProgressText->SetText(Format("{0}/{1}", value, maximum));
    }
}

}
