/*
 * Feeds the menu button from the current player's space race, looked up afresh on each call, so
 * nothing is cached here. Without a loaded profile the text is empty and there is no icon or
 * medal.
 */
#include "meta/events/races/SpaceRaceButtonDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/events/races/SpaceRaceComponent.h"
#include "meta/menu/UI.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"

#include <algorithm>

namespace game {

DESCRIBE(SpaceRaceButtonDelegate, EventActiveByTimeButton::IDelegate) {}

void SpaceRaceButtonDelegate::OpenEvent() {
    UI::OpenSpaceRace();
}

std::string SpaceRaceButtonDelegate::GetTimerText() {
    SpaceRaceComponent* race = SpaceRaceComponent::Current();
    if (!race) {
        return {};
    }
    // The first state that holds picks the text; the time left shows when none of them does.
    if (race->IsStageWon()) {
        return Localization::Get("space_race.menu.button.victory");
    }
    if (race->IsFailedWindow()) {
        return Localization::Get("space_race.menu.button.completed");
    }
    if (race->CanStart()) {
        return Localization::Get("space_race.menu.button.start");
    }
    // Clamped so that a race past its end shows zero, not a negative time.
    return ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(std::max(0, race->RemainTime()));
}

Ref<engine::Sprite> SpaceRaceButtonDelegate::GetIcon() {
    SpaceRaceComponent* race = SpaceRaceComponent::Current();
    const SpaceRaceConfig::StageData* stage = race ? race->ActiveStage() : nullptr;
    return stage ? stage->Icon : nullptr;
}

Ref<engine::Sprite> SpaceRaceButtonDelegate::GetPlaceMedal() {
    SpaceRaceComponent* race = SpaceRaceComponent::Current();
    // A medal needs first place in a running race or a won stage; second place gives none, even if
    // the list holds more sprites.
    if (!race || !race->Config() || !(race->IsRacing() || race->IsStageWon()) || race->PlayerPlace() != 1) {
        return nullptr;
    }
    const std::vector<Ref<Sprite>>& medals = race->Config()->MedalByPlace;
    return medals.empty() ? nullptr : medals.front();
}

}
