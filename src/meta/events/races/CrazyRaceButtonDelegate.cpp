/*
 * Feeds the crazy race's menu button from the current player's race, which is looked up anew on
 * each call. Without a loaded profile the text is empty and the pictures are null.
 */
#include "meta/events/races/CrazyRaceButtonDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/events/races/CrazyRaceComponent.h"
#include "meta/menu/UI.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"

#include <algorithm>

namespace game {

DESCRIBE(CrazyRaceButtonDelegate, EventActiveByTimeButton::IDelegate) {}

void CrazyRaceButtonDelegate::OpenEvent() {
    UI::OpenCrazyRace();
}

// The order decides which state is told: a win comes before the ended launch, then a possible
// start. Only when none of them holds is the time left shown, never below zero.
std::string CrazyRaceButtonDelegate::GetTimerText() {
    CrazyRaceComponent* race = CrazyRaceComponent::Current();
    if (!race) {
        return {};
    }
    if (race->IsWon()) {
        return Localization::Get("crazy_race.menu.button.victory");
    }
    if (race->IsFailedWindow()) {
        return Localization::Get("crazy_race.menu.button.completed");
    }
    if (race->CanStart()) {
        return Localization::Get("crazy_race.menu.button.start");
    }
    return ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(std::max(0, race->RemainTime()));
}

Ref<engine::Sprite> CrazyRaceButtonDelegate::GetIcon() {
    CrazyRaceComponent* race = CrazyRaceComponent::Current();
    return race && race->Config() ? race->Config()->Icon : nullptr;
}

Ref<engine::Sprite> CrazyRaceButtonDelegate::GetPlaceMedal() {
    CrazyRaceComponent* race = CrazyRaceComponent::Current();
    if (!race || !race->Config() || !(race->IsRacing() || race->IsWon()) || !race->PlayerHasMedal()) {
        return nullptr;
    }
    const std::vector<Ref<Sprite>>& medals = race->Config()->MedalByPlace;
    if (medals.empty()) {
        return nullptr;
    }
    // Places count from 1 and the list from 0, so place 2 takes entry 1. The clamp lets a short
    // list serve: with two medals, place 3 takes entry 1, the last one.
    const int index = std::clamp(race->DisplayPlace() - 1, 0, static_cast<int>(medals.size()) - 1);
    return medals[static_cast<std::size_t>(index)];
}

}
