/*
 * Shows the zoo's entry in the modes list and keeps it current by rewriting it each frame.
 * WhenCreated chooses between the locked look, which is set once, and the live one, which binds
 * the button, takes the enemy scale and sets _created to let the frame updates through. RefreshUI
 * reads tickets and stage from the profile's zoo, and StartLevel opens the start popup, or starts
 * the battle when the mode has none.
 */
#include "meta/campaign/stage_modes/ZooModePanel.h"

#include "battle/units/unit/HeorStatsStringExtensions.h"
#include "engine/reflect/Describe.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/result/BattleResult.h"
#include "meta/campaign/stage_modes/AlternativeModesStartUI.h"
#include "meta/campaign/stage_modes/ZooComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/ItemListUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(ZooModePanel, Component) {
    FIELD(CaptionText);
    FIELD(StartButton);
    FIELD(StartButtonNotification).Optional();
    FIELD(AdsNotification).Optional();
    FIELD(RemainText);
    FIELD(PowerText);
    FIELD(Rewards).Optional();
    FIELD(UnlockedContainer).Optional();
    FIELD(LockedContainer).Optional();
    FIELD(LockedText).Optional();
    FIELD(UnactiveFade).Optional();
    METHOD(StartLevel);
}

namespace {

void ShowIf(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// A profile without a zoo config counts as having no zoo, so code behind this check may use
// Config() freely.
bool HasZoo() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile && profile->Zoo().Config();
}

}

void ZooModePanel::WhenCreated() {
    if (!HasZoo()) {
        return;
    }
    ZooComponent& zoo = Profile().Zoo();
    if (!zoo.Unlocked()) {
        ShowLocked();
        return;
    }
    // Handlers already on the button are dropped, so that one click starts the level once.
    StartButton->onClick().Clear();
    StartButton->onClick().Add(this, &ZooModePanel::StartLevel);
    // Taken once, before the first refresh, which needs it for the power text. The frame updates
    // reuse it and do not compute the scale again.
    ScaleConfig = zoo.GetScaleConfig();
    if (Rewards) {
        const std::vector<Ref<IReward>> rewards = zoo.Config()->GetEndLevelRewards(zoo.Stage(), false);
        Rewards->GetSceneObject().SetActive(!rewards.empty());
        Rewards->Init(rewards, true);
    }
    _created = true;
    RefreshUI();
    const Ref<BattleResult>& result = Game::LastBattleResult();
    // Results are compared by identity, and the last one is kept in a static that outlives the
    // panel. It is stored before StartLevel, so a panel made again after the same battle does not
    // reopen the popup.
    if (result && result != LastBattleResult && result->Type == zoo.Config()->BattleType) {
        LastBattleResult = result;
        StartLevel();
    }
}

void ZooModePanel::ShowLocked() {
    StartButton->SetInteractable(false);
    ShowIf(UnlockedContainer, false);
    ShowIf(LockedContainer, true);
    ShowIf(UnactiveFade, false);
    const FeatureConfig* feature = Profile().Zoo().Feature();
    if (LockedText && feature) {
        LockedText->SetText(feature->LockedDescription());
    }
}

void ZooModePanel::EachFrame() {
    if (_created) {
        RefreshUI();
    }
}

void ZooModePanel::RefreshUI() {
    if (!HasZoo()) {
        return;
    }
    ZooComponent& zoo = Profile().Zoo();
    // The caption is set before the lock check because it needs only the stage; everything below
    // is for an unlocked zoo.
    CaptionText->SetText(Localized("zoo.caption", zoo.Stage()));
    if (!zoo.Unlocked()) {
        return;
    }
    const int tickets = zoo.GetTickets();
    ShowIf(StartButtonNotification, tickets > 0);
    // The two marks exclude each other: the ads mark is considered only when no tickets are left,
    // and then the zoo has the last word.
    ShowIf(AdsNotification, tickets <= 0 && zoo.NeedShowNotification(true));
    PowerText->SetText(HeorStatsStringExtensions::ToPowerString(ScaleConfig.PowerUI));
    UI::SetEnemyPowerColor(*PowerText, static_cast<float>(MainChainComponent::HeroPower()), ScaleConfig.PowerUI);
    RemainText->SetText(std::to_string(tickets) + "/" + std::to_string(zoo.FreeAttempts()));
    ShowIf(UnactiveFade, tickets <= 0);
}

void ZooModePanel::StartLevel() {
    if (!HasZoo()) {
        return;
    }
    ZooComponent& zoo = Profile().Zoo();
    // With a start popup, CanStart is not asked here, so the popup opens even without tickets.
    if (zoo.StartUI()) {
        if (const Handle<AlternativeModesStartUI> popup = UI::ShowPopup(zoo.StartUI())) {
            popup->Init(zoo);
        }
        return;
    }
    if (zoo.CanStart()) {
        zoo.Start();
    }
}

bool ZooModePanel::CanContinue() {
    return HasZoo() && Profile().Zoo().GetTickets() > 0;
}

}
