/*
 * Builds the attack log popup from a server answer: it fills the clan panels, sorts the records,
 * skips those worth too much and adds a row for each of the rest on one of two sides. Rows are
 * copies of a template that is hidden at the end, and the counts kept in the loop decide which
 * empty notes show. Init adds rows without clearing earlier ones, so it expects a fresh popup.
 */
#include "meta/clans/war/ClanWarRecordsUI.h"

#include "engine/reflect/Describe.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/ui/ClanInfoPanelUI.h"
#include "meta/clans/war/ClanWarComponent.h"
#include "meta/clans/war/ClanWarRecordUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/ClanRequests.h"
#include "meta/server_client/services/ClanWarRecordsResponse.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"

#include <algorithm>
#include <vector>

namespace game {

DESCRIBE(ClanWarRecordsUI, Component) {
    FIELD(ClanWarRecord);
    FIELD(MyRecordsParent);
    FIELD(OpponentRecordsParent);
    FIELD(MyRecordsEmpty).Optional();
    FIELD(OpponentRecordsEmpty).Optional();
    FIELD(MyClanPanel);
    FIELD(OpponentPanel);
}

void ClanWarRecordsUI::Init(const ClanWarRecordsResponse& answer) {
    ClanWarComponent& war = Profile().ClanWar();
    MyClanPanel->Init(&Profile().Clan().Info());
    const std::string& opponent = war.Map().OpponentClan;
    OpponentPanel->GetSceneObject().SetActive(!opponent.empty());
    if (!opponent.empty()) {
        const ClanInfo cached = Profile().Server().Clan().GetCachedClanInfo(opponent);
        OpponentPanel->Init(&cached);
    }
    std::vector<ClanWarRecordsResponse::Record> records = answer.Records;
    // The answer is const, so a copy is sorted; the stable sort keeps the answer's order for
    // records with equal timestamps.
    std::ranges::stable_sort(records, std::greater<>(), &ClanWarRecordsResponse::Record::Timestamp);
    const int hideFrom = war.Config() ? war.Config()->HideRecordPointsFrom : 0;
    const std::string& ownClan = Profile().Clan().Id();
    int mineCount = 0;
    int theirsCount = 0;
    for (const ClanWarRecordsResponse::Record& record : records) {
        // A limit below 1, which is also the case without a configuration, hides nothing. With a
        // limit of 50, a record of 50 points is skipped and one of 49 is listed.
        if (hideFrom >= 1 && record.Points >= hideFrom) {
            continue;
        }
        const Ref<PublicPlayerInfo> attacker = Profile().Server().Players().GetShortPlayerInfo(record.Player);
        // The empty check keeps an attacker without a clan from matching when our own clan id is
        // empty too.
        const bool mine = attacker && !ownClan.empty() && attacker->Clan.Id == ownClan;
        if (mine) {
            mineCount += 1;
        } else {
            theirsCount += 1;
        }
        const Handle<ClanWarRecordUI> row = Instantiate(ClanWarRecord, mine ? MyRecordsParent : OpponentRecordsParent);
        row->GetSceneObject().SetActive(true);
        row->Init(record, false);
    }
    ClanWarRecord->GetSceneObject().SetActive(false);
    if (MyRecordsEmpty) {
        MyRecordsEmpty->SetActive(mineCount == 0);
    }
    if (OpponentRecordsEmpty) {
        OpponentRecordsEmpty->SetActive(theirsCount == 0);
    }
}

}
