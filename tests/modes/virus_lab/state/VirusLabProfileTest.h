#pragma once

#include "meta/events/TimedEventTest.h"
#include "meta/leagues/LeagueConfig.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "modes/virus_lab/state/VirusLabComponent.h"

namespace game {

/// A current profile of the virus lab's configuration beside the leagues, the mailbox and the wallet, on the server's
/// clock. A test fills in the event's configuration, sets the clock and then calls MakeProfileFrom.
class VirusLabProfileTest : public TimedEventTest {
protected:
    /// Makes the profile from the record, loads it and makes it the current one; it is not started.
    void MakeProfileFrom(const Ref<ProfileModel>& record) {
        Profile = New<PlayerProfile>("me", record, ProfileConfigs{Event, Leagues, Mail, WalletConfig});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }

    VirusLabComponent& VirusLab() const { return Profile->VirusLab(); }
    VirusLabComponent::Model& Saved() const { return static_cast<VirusLabComponent::Model&>(*VirusLab().SavedData()); }

    Ref<VirusLabConfig> Event = New<VirusLabConfig>();
    Ref<LeagueConfig> Leagues = New<LeagueConfig>();
    Ref<MailboxConfig> Mail = New<MailboxConfig>();
    Ref<MetaResourcesConfig> WalletConfig = New<MetaResourcesConfig>();
};

}
