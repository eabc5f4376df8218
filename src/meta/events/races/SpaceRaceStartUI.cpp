#include "meta/events/races/SpaceRaceStartUI.h"

#include "core/routines/MetaRoutineHelper.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/events/races/SpaceRaceComponent.h"
#include "meta/events/races/SpaceRaceOpener.h"
#include "meta/menu/RewardsTooltip.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/ModalWindow.h"

#include <algorithm>

namespace game {

DESCRIBE(SpaceRaceStartUI, Component) {
    FIELD(RewardTooltip).Optional();
    FIELD(DescriptionText);
    FIELD(StageText);
    FIELD(TimerText);
    METHOD(StartRace);
    METHOD(CloseSelf);
}

void SpaceRaceStartUI::WhenCreated() {
    SpaceRaceComponent* race = SpaceRaceComponent::Current();
    if (!race || !race->Config()) {
        return;
    }
    const SpaceRaceConfig& config = *race->Config();
    const SpaceRaceConfig::StageData* stage = race->ActiveStage();
    if (RewardTooltip && stage && !stage->Rewards.empty()) {
        RewardTooltip->SetTo(stage->Rewards);
    }
    const int stageNumber = race->Race().Stage + 1;
    DescriptionText->SetText(Localized(config.StartDescriptionKey, stageNumber));
    StageText->SetText(Localized(config.StartStageCaptionKey, stageNumber));
    RefreshTimer();
    RefreshEverySecond();
    race->MarkStartPopupShown();
}

void SpaceRaceStartUI::RefreshEverySecond() {
    MetaRoutineHelper::InvokeWithDelay(
        [self = Handle<SpaceRaceStartUI>(this)] {
            if (self) {
                self->RefreshTimer();
                self->RefreshEverySecond();
            }
        },
        1.0f, Handle<Component>(this));
}

void SpaceRaceStartUI::RefreshTimer() {
    SpaceRaceComponent* race = SpaceRaceComponent::Current();
    const int remain = race ? std::max(0, race->RemainTime()) : 0;
    TimerText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain));
}

void SpaceRaceStartUI::StartRace() {
    ServerConnection* server = nullptr;
    for (ServerConnection* connection : Profile().GetComponents<ServerConnection>()) {
        server = connection;
    }
    if (!server) {
        return;
    }
    const Handle<SpaceRaceStartUI> self(this);
    server->CheckInternetAndServerTime([self](bool ok) {
        if (!ok || !self) {
            return;
        }
        SpaceRaceComponent* race = SpaceRaceComponent::Current();
        if (!race || !race->CanStart()) {
            self->CloseSelf();
            return;
        }
        race->StartRace();
        self->CloseSelf();
        SpaceRaceOpener::ShowRace(false);
    });
}

void SpaceRaceStartUI::CloseSelf() {
    if (const Handle<ModalWindow> window = GetSceneObject().GetComponent<ModalWindow>()) {
        window->Close();
    }
}

}
