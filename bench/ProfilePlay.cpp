// A play-hour on the live profile of a booted game, shared by the benchmarks of the profile's save and upload.
#include "ProfilePlay.h"

#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/statistics/StatisticsComponent.h"

#include <string>

namespace game {
namespace {

constexpr int LevelsInAnHour = 30;
constexpr int KillsInALevel = 150;
constexpr int MailsInAnHour = 25;
constexpr int HeroUpgradesInAnHour = 3;
constexpr int MarksInAnHour = 400;

/// The marks and counters that screens, tutorials and offers leave in the profile's own store.
void LeaveMarks(PrefsComponent& prefs) {
    for (int index = 0; index < MarksInAnHour; ++index) {
        prefs.SetInt("Counter_" + std::to_string(index), index * 7);
        prefs.SetString("Mark_" + std::to_string(index), "seen at level " + std::to_string(index % LevelsInAnHour));
    }
}

void WinLevels(PlayerProfile& profile) {
    for (int level = 0; level < LevelsInAnHour; ++level) {
        profile.Statistics().AddBattleStatistics(KillsInALevel);
        profile.Statistics().EndMainChainLevel(true);
        profile.Resources().AddGold(250, "Bench");
        profile.Resources().AddGems(5, "Bench");
    }
    profile.MainChain().CheatSetLevel(LevelsInAnHour);
}

void ReceiveMails(MailboxComponent& mailbox) {
    for (int index = 0; index < MailsInAnHour; ++index) {
        const Ref<MailboxComponent::Mail> mail = New<MailboxComponent::Mail>();
        mail->Id = mailbox.GetNextId();
        mail->Header = "Bench mail " + std::to_string(index);
        mail->Text = "A letter of the kind the server sends, with a few lines of text in it.";
        mail->Sender = "Dustward";
        mail->Date = 1'800'000'000 + index * 120;
        mailbox.AddMail(mail);
    }
}

/// Every hero the game knows, each raised a few levels.
void GatherHeroes(HeroesComponent& heroes) {
    if (!heroes.Config()) {
        return;
    }
    for (const Ref<HeroConfig>& hero : heroes.Config()->Heroes) {
        const Ref<HeroItem> item = heroes.Add(hero, 50);
        for (int upgrade = 0; item && upgrade < HeroUpgradesInAnHour; ++upgrade) {
            heroes.UpgradeLevel(item, false);
        }
    }
}

}

/// A play-hour on the live profile of a booted game: levels won, their statistics and gold, mails, heroes, marks.
void PlayAnHour(PlayerProfile& profile) {
    WinLevels(profile);
    ReceiveMails(profile.Mailbox());
    GatherHeroes(profile.Heroes());
    LeaveMarks(profile.Prefs());
    profile.Time().UpdateActiveDay();
}

}
