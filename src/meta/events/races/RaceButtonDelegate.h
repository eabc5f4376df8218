#pragma once

#include "meta/events/buttons/EventActiveByTimeButton.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "presentation/localisation/Localization.h"

#include <string>

namespace game {

/// What a race's button in the main menu does the same for every race: it catches the bots up when refreshed, is
/// shown while a race can start, runs or waits for its rewards, and tells whether a bot just overtook the player.
/// Race is the race's profile component; each race's button adds its texts, icon and medal.
template <class Race>
class RaceButtonDelegate : public EventActiveByTimeButton::IDelegate {
public:
    void RefreshEvent() override {
        if (Race* race = Race::Current()) {
            race->RefreshEventActivity();
            race->Simulate();
        }
    }

    bool IsButtonVisible() override {
        Race* race = Race::Current();
        if (!race) {
            return false;
        }
        const bool hasSomething = race->CanStart() || race->IsRacing() || race->HasUnclaimedReward();
        return hasSomething && (!race->IsFinishedByTime() || ServerHttpRequests::HasInternet());
    }

    bool CanOpenOffline() override { return false; }
    float GetProgressValue() override { return 0.0f; }
    std::string GetProgressText() override { return {}; }

    std::string GetTooltipText() override {
        Race* race = Race::Current();
        if (!race) {
            return {};
        }
        const std::string key = race->TooltipKey();
        return key.empty() ? std::string() : Localization::Get(key);
    }

    bool HasNotification() override {
        Race* race = Race::Current();
        return race && (race->CanStart() || race->HasUnclaimedReward() || race->IsFailedWindow());
    }
};

}
