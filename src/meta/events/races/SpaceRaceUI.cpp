#include "meta/events/races/SpaceRaceUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/avatars/AvatarComponent.h"
#include "meta/events/races/SpaceRaceComponent.h"
#include "meta/events/races/SpaceRaceOpener.h"
#include "meta/events/races/SpaceRaceRacerUI.h"
#include "meta/menu/RewardsTooltip.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ModalWindow.h"

#include <algorithm>

namespace game {

DESCRIBE(SpaceRaceUI, RaceUI) {
    FIELD(Rows);
    FIELD(RewardTooltip).Optional();
    METHOD(Close);
    METHOD(OnTapToContinue);
    METHOD(OnCloseOrClaim);
    METHOD(OnClaimChest);
}

namespace {

SpaceRaceComponent& Race() {
    return *SpaceRaceComponent::Current();
}

/// Progress up a ladder of the given length; a ladder shorter than one level counts as one.
float ProgressOf(int level, int levels) {
    return static_cast<float>(level) / static_cast<float>(std::max(1, levels));
}

}

void SpaceRaceUI::ShowWithoutActivation() {
    EnsureInit();
    Race().Simulate();
    Race().MarkInterfaceSeen();
    Refresh();
}

void SpaceRaceUI::ShowProgress() {
    ShowWithoutActivation();
}

void SpaceRaceUI::EnsureInit() {
    if (Initialized) {
        return;
    }
    Initialized = true;
    const SpaceRaceConfig::StageData* stage = Race().ActiveStage();
    if (RewardTooltip && stage && !stage->Rewards.empty()) {
        RewardTooltip->SetTo(stage->Rewards);
    }
    if (!Rows.empty()) {
        Rows[0]->SetChestClick([self = Handle<SpaceRaceUI>(this)] {
            if (self) {
                self->OnClaimChest();
            }
        });
    }
    TickEverySecond();
}

void SpaceRaceUI::Refresh() {
    RefreshPlayerRow();
    for (int row = 1; row < static_cast<int>(Rows.size()); ++row) {
        RefreshBotRow(row);
    }
    TimerText->SetText(
        ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(std::max(0, Race().RemainTime())));
    DescriptionText->SetText(GetDescription());
    UpdateContinueState();
}

void SpaceRaceUI::RefreshPlayerRow() {
    if (Rows.empty()) {
        return;
    }
    const SpaceRaceComponent& race = Race();
    SpaceRaceRacerUI& row = *Rows[0];
    row.SetVisible(true);
    row.SetProgress(ProgressOf(race.Race().Level, race.StageLevels()));
    row.SetIcon(Profile().Avatar().Icon());
    row.SetName(Profile().Avatar().Name());
    row.SetMedal(race.PlayerHasMedal());
    row.SetLevel(race.Race().Level, race.StageCompleted());
    row.SetFinished(race.StageCompleted(), race.HasUnclaimedReward());
}

void SpaceRaceUI::RefreshBotRow(int row) {
    const SpaceRaceComponent& race = Race();
    SpaceRaceRacerUI& view = *Rows[static_cast<std::size_t>(row)];
    const int index = row - 1;
    if (index >= static_cast<int>(race.Bots().size())) {
        view.SetVisible(false);
        return;
    }
    const SpaceRaceComponent::Bot& bot = race.Bots()[static_cast<std::size_t>(index)];
    const bool finished = bot.Level >= race.StageLevels();
    view.SetVisible(true);
    view.SetProgress(ProgressOf(bot.Level, race.StageLevels()));
    view.SetIcon(bot.Avatar);
    view.SetName(bot.Name);
    view.SetMedal(!race.PlayerHasMedal() && race.MedalBotSlot() == index);
    view.SetLevel(bot.Level, finished);
    view.SetFinished(finished, false);
}

std::string SpaceRaceUI::GetDescription() const {
    const SpaceRaceComponent& race = Race();
    const SpaceRaceConfig& config = *race.Config();
    if (race.IsFailedWindow()) {
        return Localized("space_race.menu.button.completed");
    }
    if (race.StageFailedPending()) {
        return Localized(config.FailedKey);
    }
    if (race.IsWonFinal()) {
        return Localized("space_race.menu.button.victory");
    }
    if (race.IsStageWon()) {
        return Localized(config.CongratulationsKey);
    }
    return Localized(config.DescriptionKey, race.StageLevels());
}

void SpaceRaceUI::UpdateContinueState() {
    const SpaceRaceComponent& race = Race();
    ShowContinueState(race.StageFailedPending() && race.IsActive(), race.HasUnclaimedReward());
}

void SpaceRaceUI::Tick() {
    SpaceRaceComponent& race = Race();
    if (race.IsRacing() && race.RemainTime() < 1) {
        race.RefreshEventActivity();
        SuppressAcknowledge = true;
        Close();
        return;
    }
    race.Simulate();
    race.TakeProgressAnim();
    Refresh();
}

void SpaceRaceUI::OnTapToContinue() {
    if (!Race().StageFailedPending()) {
        return;
    }
    UI::RegisterPopupAction([] { return SpaceRaceOpener::ShowStart(); }, true);
    Close();
}

bool SpaceRaceUI::HasUnclaimedReward() const {
    return Race().HasUnclaimedReward();
}

Ref<ReceivedRewards> SpaceRaceUI::ClaimReward() {
    return Race().ClaimStage();
}

void SpaceRaceUI::OnStageClaimed() {
    ClaimPending = false;
    Close();
    const SpaceRaceComponent& race = Race();
    if (!race.IsWonFinal() && race.IsActive()) {
        UI::RegisterPopupAction([] { return SpaceRaceOpener::ShowStart(); }, true);
    }
}

void SpaceRaceUI::WhenDestroyed() {
    if (!SuppressAcknowledge && SpaceRaceComponent::Current()) {
        Race().AcknowledgeCompleted();
    }
}

}
