#pragma once

#include "core/routines/MetaRoutineHelper.h"
#include "engine/scene/SceneObject.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/ModalWindow.h"

#include <algorithm>

namespace game {

class RewardsTooltipShowTooltip;

/// What a race's invitation does alike: it tells what is to be won and counts the event's time down every second,
/// and its button starts the race once the internet and the server's time answer, then opens the race screen. TRace
/// is the race's profile component and TOpener its opener; the race's invitation fills in its rewards and words.
template <class TRace, class TOpener>
class RaceStartScreen : public BehaviourWithPlayerProfile {
public:
    Handle<RewardsTooltipShowTooltip> RewardTooltip;
    Handle<Text> DescriptionText;
    Handle<Text> TimerText;

    void RefreshTimer() {
        TRace* race = TRace::Current();
        const int remain = race ? std::max(0, race->RemainTime()) : 0;
        TimerText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain));
    }

    /// Starts the race when it still can, then opens its screen; closes without starting when it no longer can.
    void StartRace() {
        ServerConnection* server = nullptr;
        for (ServerConnection* connection : Profile().GetComponents<ServerConnection>()) {
            server = connection;
        }
        if (!server) {
            return;
        }
        const Handle<RaceStartScreen> self(this);
        server->CheckInternetAndServerTime([self](bool ok) {
            if (!ok || !self) {
                return;
            }
            TRace* race = TRace::Current();
            if (!race || !race->CanStart()) {
                self->CloseSelf();
                return;
            }
            race->StartRace();
            self->CloseSelf();
            TOpener::ShowRace(false);
        });
    }

    void CloseSelf() {
        if (const Handle<ModalWindow> window = GetSceneObject().template GetComponent<ModalWindow>()) {
            window->Close();
        }
    }

protected:
    /// The rewards and words of the invitation, for a race with a configuration.
    virtual void ShowInvitation(TRace& race) = 0;

    void WhenCreated() override {
        TRace* race = TRace::Current();
        if (!race || !race->Config()) {
            return;
        }
        ShowInvitation(*race);
        RefreshTimer();
        RefreshEverySecond();
        race->MarkStartPopupShown();
    }

private:
    void RefreshEverySecond() {
        MetaRoutineHelper::InvokeWithDelay(
            [self = Handle<RaceStartScreen>(this)] {
                if (self) {
                    self->RefreshTimer();
                    self->RefreshEverySecond();
                }
            },
            1.0f, Handle<Component>(this));
    }
};

}
