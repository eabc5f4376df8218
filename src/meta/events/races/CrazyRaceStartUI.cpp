#include "meta/events/races/CrazyRaceStartUI.h"

#include "core/routines/MetaRoutineHelper.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/events/races/CrazyRaceComponent.h"
#include "meta/events/races/CrazyRaceOpener.h"
#include "meta/menu/RewardsTooltip.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/ModalWindow.h"

#include <algorithm>

namespace game {

DESCRIBE(CrazyRaceStartUI, Component) {
    FIELD(RewardTooltip).Optional();
    FIELD(DescriptionText);
    FIELD(TimerText);
    METHOD(StartRace);
    METHOD(CloseSelf);
}

void CrazyRaceStartUI::WhenCreated() {
    CrazyRaceComponent* race = CrazyRaceComponent::Current();
    if (!race || !race->Config()) {
        return;
    }
    const CrazyRaceConfig& config = *race->Config();
    if (RewardTooltip && !config.RewardsByPlace.empty()) {
        RewardList all;
        for (const CrazyRaceConfig::PlaceRewards& place : config.RewardsByPlace) {
            all.insert(all.end(), place.Rewards.begin(), place.Rewards.end());
        }
        RewardTooltip->SetTo(all);
    }
    DescriptionText->SetText(Localized(config.StartDescriptionKey, config.RaceLevels));
    RefreshTimer();
    RefreshEverySecond();
    race->MarkStartPopupShown();
}

void CrazyRaceStartUI::RefreshEverySecond() {
    MetaRoutineHelper::InvokeWithDelay(
        [this] {
            RefreshTimer();
            RefreshEverySecond();
        },
        1.0f, Handle<Component>(this));
}

void CrazyRaceStartUI::RefreshTimer() {
    CrazyRaceComponent* race = CrazyRaceComponent::Current();
    const int remain = race ? std::max(0, race->RemainTime()) : 0;
    TimerText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain));
}

void CrazyRaceStartUI::StartRace() {
    ServerConnection* server = nullptr;
    for (ServerConnection* connection : Profile().GetComponents<ServerConnection>()) {
        server = connection;
    }
    if (!server) {
        return;
    }
    const Handle<CrazyRaceStartUI> self(this);
    server->CheckInternetAndServerTime([self](bool ok) {
        if (!ok || !self) {
            return;
        }
        CrazyRaceComponent* race = CrazyRaceComponent::Current();
        if (!race || !race->CanStart()) {
            self->CloseSelf();
            return;
        }
        race->StartRace();
        self->CloseSelf();
        CrazyRaceOpener::ShowRace(false);
    });
}

void CrazyRaceStartUI::CloseSelf() {
    if (const Handle<ModalWindow> window = GetSceneObject().GetComponent<ModalWindow>()) {
        window->Close();
    }
}

}
