#include "meta/events/races/CrazyRaceUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/avatars/AvatarComponent.h"
#include "meta/events/races/CrazyRaceComponent.h"
#include "meta/events/races/CrazyRaceOpener.h"
#include "meta/events/races/CrazyRaceRacerUI.h"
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

DESCRIBE(CrazyRaceUI, RaceUI) {
    FIELD(Rows);
    FIELD(RewardTooltips);
    METHOD(Close);
    METHOD(OnTapToContinue);
    METHOD(OnCloseOrClaim);
    METHOD(OnClaimChest);
}

namespace {

CrazyRaceComponent& Race() {
    return *CrazyRaceComponent::Current();
}

}

void CrazyRaceUI::ShowWithoutActivation() {
    EnsureInit();
    Race().Simulate();
    Race().MarkInterfaceSeen();
    Refresh();
}

void CrazyRaceUI::ShowProgress() {
    ShowWithoutActivation();
}

void CrazyRaceUI::EnsureInit() {
    if (Initialized) {
        return;
    }
    Initialized = true;
    const std::vector<CrazyRaceConfig::PlaceRewards>& places = Race().Config()->RewardsByPlace;
    for (std::size_t place = 0; place < RewardTooltips.size() && place < places.size(); ++place) {
        RewardTooltips[place]->SetTo(places[place].Rewards);
    }
    if (!Rows.empty()) {
        Rows[0]->SetChestClick([self = Handle<CrazyRaceUI>(this)] {
            if (self) {
                self->OnClaimChest();
            }
        });
    }
    TickEverySecond();
}

void CrazyRaceUI::Refresh() {
    RefreshPlayerRow();
    for (int row = 1; row < static_cast<int>(Rows.size()); ++row) {
        RefreshBotRow(row);
    }
    TimerText->SetText(
        ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(std::max(0, Race().RemainTime())));
    DescriptionText->SetText(GetDescription());
    UpdateContinueState();
}

void CrazyRaceUI::RefreshPlayerRow() {
    if (Rows.empty()) {
        return;
    }
    const CrazyRaceComponent& race = Race();
    CrazyRaceRacerUI& row = *Rows[0];
    row.SetVisible(true);
    row.SetProgress(static_cast<float>(race.Race().Level) / static_cast<float>(std::max(1, race.RaceLevels())));
    row.SetIcon(Profile().Avatar().Icon());
    row.SetName(Profile().Avatar().Name());
    row.SetMedal(race.PlayerHasMedal(), race.DisplayPlace());
    row.SetLevel(race.Race().Level, race.RaceCompleted());
    row.SetFinished(race.RaceCompleted(), race.HasUnclaimedReward(), race.DisplayPlace());
}

void CrazyRaceUI::RefreshBotRow(int row) {
    const CrazyRaceComponent& race = Race();
    CrazyRaceRacerUI& view = *Rows[static_cast<std::size_t>(row)];
    const int index = row - 1;
    if (index >= static_cast<int>(race.Bots().size())) {
        view.SetVisible(false);
        return;
    }
    const CrazyRaceComponent::Bot& bot = race.Bots()[static_cast<std::size_t>(index)];
    const bool finished = bot.Level >= race.RaceLevels();
    view.SetVisible(true);
    view.SetProgress(static_cast<float>(bot.Level) / static_cast<float>(std::max(1, race.RaceLevels())));
    view.SetIcon(bot.Avatar);
    view.SetName(bot.Name);
    view.SetMedal(race.BotHasMedal(index), race.GetBotPlace(index));
    view.SetLevel(bot.Level, finished);
    view.SetFinished(finished, false, race.GetBotPlace(index));
}

std::string CrazyRaceUI::GetDescription() const {
    const CrazyRaceComponent& race = Race();
    const CrazyRaceConfig& config = *race.Config();
    if (race.IsFailedWindow()) {
        return Localized("crazy_race.menu.button.completed");
    }
    if (race.Race().RaceFailedPending) {
        return Localized(config.FailedKey);
    }
    if (race.HasUnclaimedReward()) {
        return Localized(config.CongratulationsKey);
    }
    if (race.IsWon()) {
        return Localized("crazy_race.menu.button.victory");
    }
    return Localized(config.DescriptionKey, config.RaceLevels);
}

void CrazyRaceUI::UpdateContinueState() {
    const CrazyRaceComponent& race = Race();
    ShowContinueState(race.Race().RaceFailedPending && race.IsActive(), race.HasUnclaimedReward());
}

void CrazyRaceUI::Tick() {
    CrazyRaceComponent& race = Race();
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

void CrazyRaceUI::OnTapToContinue() {
    if (!Race().Race().RaceFailedPending) {
        return;
    }
    UI::RegisterPopupAction([] { return CrazyRaceOpener::ShowStart(); }, true);
    Close();
}

bool CrazyRaceUI::HasUnclaimedReward() const {
    return Race().HasUnclaimedReward();
}

Ref<ReceivedRewards> CrazyRaceUI::ClaimReward() {
    return Race().ClaimReward();
}

void CrazyRaceUI::OnRaceClaimed() {
    ClaimPending = false;
    Close();
}

void CrazyRaceUI::WhenDestroyed() {
    if (!SuppressAcknowledge && CrazyRaceComponent::Current()) {
        Race().AcknowledgeCompleted();
    }
}

}
