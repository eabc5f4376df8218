/*
 * Fills one row of the war log from a stored record and from player data that may arrive later.
 * Init keeps the record, draws what is already known and asks for newer data on the attacker and,
 * if there is one, the opponent. Each answer rebuilds the sentence through UpdateText, which reads
 * Record and Clan, so Init has to set both before an update runs.
 */
#include "meta/clans/war/ClanWarRecordUI.h"

#include "core/extensions/CollectionExtensions.h"
#include "core/extensions/DateTimeExtensions.h"
#include "engine/reflect/Describe.h"
#include "meta/avatars/PlayerIconUI.h"
#include "meta/clans/ui/ClanIconUI.h"
#include "meta/clans/war/ClanWarComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(ClanWarRecordUI, Component) {
    FIELD(PlayerIcon).Optional();
    FIELD(ClanIcon).Optional();
    FIELD(Text);
    FIELD(Time);
}

void ClanWarRecordUI::Init(const ClanWarRecordsResponse::Record& record, bool clan) {
    Record = record;
    Clan = clan;
    // The requests may answer after the row is destroyed, so the callbacks hold a handle and test
    // it before touching the row.
    const Handle<ClanWarRecordUI> self(this);
    const std::string attacker = record.Player;
    const Ref<PublicPlayerInfo> info =
        Profile().Server().Players().UpdateShortPlayerInfo(attacker, [self](const Ref<PublicPlayerInfo>& updated) {
            if (self) {
                self->UpdateInfo(updated);
            }
        });
    if (PlayerIcon) {
        PlayerIcon->GetSceneObject().SetActive(!clan);
    }
    if (ClanIcon) {
        ClanIcon->GetSceneObject().SetActive(clan);
    }
    const int local = record.Timestamp - TimeComponent::UtcOffset();
    Time->SetText(DateTimeExtensions::ToDateTimeFromUnixTimestmap(local).ToLocalTime().ToString("g"));
    UpdateInfo(info);
    if (!record.Opponent.empty()) {
        Profile().Server().Players().UpdateShortPlayerInfo(record.Opponent,
                                                           [self](const Ref<PublicPlayerInfo>& updated) {
                                                               if (self) {
                                                                   self->UpdateOpponent(updated);
                                                               }
                                                           });
    }
}

// Drops info that is missing or belongs to someone else, so a late answer for an earlier record
// cannot overwrite a row that has since been given another attacker.
void ClanWarRecordUI::UpdateInfo(const Ref<PublicPlayerInfo>& info) {
    if (!info || info->PlayfabId != Record.Player) {
        return;
    }
    if (PlayerIcon) {
        PlayerIcon->SetIcon(info->Avatar);
    }
    if (ClanIcon) {
        ClanIcon->Init(*info);
    }
    UpdateText(info.Get());
}

// Serves as a signal that the opponent's name may now be known: UpdateText looks the opponent up
// by id itself, so only the attacker has to be fetched here to rebuild the sentence.
void ClanWarRecordUI::UpdateOpponent(const Ref<PublicPlayerInfo>&) {
    const Ref<PublicPlayerInfo> attacker = Profile().Server().Players().GetShortPlayerInfo(Record.Player);
    UpdateText(attacker.Get());
}

void ClanWarRecordUI::UpdateText(const PublicPlayerInfo* attacker) {
    const std::string name = attacker ? attacker->Name : std::string();
    ClanWarComponent& war = Profile().ClanWar();
    const Ref<ClanWarMapConfig> map = war.MapConfig();
    Text->SetMarkup(false);
    if (Clan) {
        const std::string clanName = attacker ? attacker->Clan.Name : std::string();
        const std::string object =
            map ? Localized(CollectionExtensions::GetClamp(map->ObjectNames, Record.ObjectId)) : std::string();
        Text->SetText(Localized("clan_war.attack_building", clanName, object, Record.Points));
        return;
    }
    if (!Record.Opponent.empty()) {
        const Ref<PublicPlayerInfo> opponent = Profile().Server().Players().GetShortPlayerInfo(Record.Opponent);
        Text->SetText(
            Localized("clan_war.attack_opponent", name, opponent ? opponent->Name : std::string(), Record.Points));
        return;
    }
    const bool bossObject = map && Record.ObjectId >= map->FirstBossObject();
    // A win worth exactly the zombie price reads as a zombie kill even at a boss object. With
    // FirstBossObject 10 and PointToKillZombie 5, a win for 5 points at object 12 gets the zombie
    // text, while 40 points there get the boss text. Without a map configuration the zombie text
    // is used.
    const bool zombieWin = war.Config() && Record.Points == war.Config()->PointToKillZombie() && Record.Win;
    const std::string key = bossObject && !zombieWin ? "clan_war.attack_boss" : "clan_war.attack_zombie";
    Text->SetText(Localized(key, name, Record.Points));
}

}
