/*
 * Supplies what the shared race screen leaves to the crazy race: reward tooltips, medals and
 * chests by place, the description and the claim. RaceScreen asks for the rewards once, when the
 * screen first shows, and for the medals and the description at each refresh, so these methods
 * read the race afresh and keep nothing.
 */
#include "meta/events/races/CrazyRaceUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/RewardsTooltip.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(CrazyRaceUI, RaceUI) {
    FIELD(Rows);
    FIELD(RewardTooltips);
    METHOD(Close);
    METHOD(OnTapToContinue);
    METHOD(OnCloseOrClaim);
    METHOD(OnClaimChest);
}

void CrazyRaceUI::ShowRewards() {
    const std::vector<CrazyRaceConfig::PlaceRewards>& places = Race().Config()->RewardsByPlace;
    // Stops at the shorter list: a tooltip without a configured place keeps its content.
    for (std::size_t place = 0; place < RewardTooltips.size() && place < places.size(); ++place) {
        RewardTooltips[place]->SetTo(places[place].Rewards);
    }
}

void CrazyRaceUI::RefreshPlayerMedal(CrazyRaceRacerUI& row) {
    const CrazyRaceComponent& race = Race();
    row.SetMedal(race.PlayerHasMedal(), race.DisplayPlace());
    row.SetFinished(race.RaceCompleted(), race.HasUnclaimedReward(), race.DisplayPlace());
}

void CrazyRaceUI::RefreshBotMedal(CrazyRaceRacerUI& row, int index, bool finished) {
    const CrazyRaceComponent& race = Race();
    row.SetMedal(race.BotHasMedal(index), race.GetBotPlace(index));
    // A bot's chest can be shown but never taken, hence the fixed false.
    row.SetFinished(finished, false, race.GetBotPlace(index));
}

std::string CrazyRaceUI::GetDescription() const {
    const CrazyRaceComponent& race = Race();
    const CrazyRaceConfig& config = *race.Config();
    // The first state that holds gives the text, so a failure outranks an unclaimed reward, and
    // that outranks a plain victory.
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

Ref<ReceivedRewards> CrazyRaceUI::ClaimReward() {
    return Race().ClaimReward();
}

void CrazyRaceUI::OnRaceClaimed() {
    ClaimPending = false;
    Close();
}

}
