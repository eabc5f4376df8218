#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/server_client/services/ClanWarRecordsResponse.h"

namespace game {

class ClanIconUI;
class PlayerIconUI;
class PublicPlayerInfo;
class Text;

/// One attack of the war: who attacked whom or what, for how many points, and when.
class ClanWarRecordUI final : public BehaviourWithPlayerProfile {
public:
    Handle<PlayerIconUI> PlayerIcon;  ///< Optional.
    Handle<ClanIconUI> ClanIcon;      ///< Optional.
    Handle<game::Text> Text;
    Handle<game::Text> Time;
    ClanWarRecordsResponse::Record Record;
    bool Clan = false;  ///< A row of a captured building rather than of a player.

    void Init(const ClanWarRecordsResponse::Record& record, bool clan);
    void UpdateInfo(const Ref<PublicPlayerInfo>& info);
    void UpdateText(const PublicPlayerInfo* attacker);
    void UpdateOpponent(const Ref<PublicPlayerInfo>& info);
};

}
