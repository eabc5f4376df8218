/*
 * Converts public cards to and from JSON and merges a server copy into the shared card.
 * FromPublicPlayerInfo copies field by field and reports whether anything changed, which its
 * caller uses to decide on storing the card.
 */
#include "meta/server_client/services/PublicPlayerInfo.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "meta/server_client/ClanMessages.h"

namespace game {

DESCRIBE(PublicPlayerInfo::ClanInfo) {
    FIELD(Id);
    FIELD(Name);
    FIELD(Icon);
}

// The refresh stamp, the callback, Attempted and Friend are not listed, so they are neither stored
// nor sent.
DESCRIBE(PublicPlayerInfo) {
    FIELD(PlayfabId);
    FIELD(Name);
    FIELD(Avatar);
    FIELD(Rank);
    FIELD(Clan);
    FIELD(LastSeen);
    FIELD(Settings);
    FIELD(Likes);
    FIELD(Statistics);
    FIELD(Cheater).Optional();
}

namespace {

template <class T>
bool CopyIfDiffers(T& to, const T& from) {
    if (to == from) {
        return false;
    }
    to = from;
    return true;
}

}

// Tests the prefix alone: "bot_17" is a bot, "17_bot" is not.
bool IsBotId(std::string_view playfabId) {
    return playfabId.starts_with(PublicPlayerInfo::BotPrefix);
}

PublicPlayerInfo::ClanInfo PublicPlayerInfo::ClanInfo::From(const game::ClanInfo& clan) {
    return ClanInfo{.Id = clan.Id, .Name = clan.Name, .Icon = clan.Icon};
}

game::ClanInfo PublicPlayerInfo::ClanInfo::ToClanInfo() const {
    game::ClanInfo clan;
    clan.Id = Id;
    clan.Name = Name;
    clan.Icon = Icon;
    return clan;
}

bool PublicPlayerInfo::ClanInfo::From(const ClanInfo& other) {
    bool changed = CopyIfDiffers(Id, other.Id);
    // The |= runs every copy; a short-circuiting || would stop at the first difference and leave
    // the later fields old.
    changed |= CopyIfDiffers(Name, other.Name);
    changed |= CopyIfDiffers(Icon, other.Icon);
    return changed;
}

bool PublicPlayerInfo::IsBot() const {
    return IsBotId(PlayfabId);
}

// Values are copied into the existing object, so its holders see them. The id and the refresh
// state stay untouched, and null changes nothing.
bool PublicPlayerInfo::FromPublicPlayerInfo(const PublicPlayerInfo* model) {
    if (!model) {
        return false;
    }
    bool changed = CopyIfDiffers(Name, model->Name);
    changed |= CopyIfDiffers(Avatar, model->Avatar);
    changed |= CopyIfDiffers(LastSeen, model->LastSeen);
    changed |= CopyIfDiffers(Settings, model->Settings);
    changed |= CopyIfDiffers(Rank, model->Rank);
    changed |= CopyIfDiffers(Likes, model->Likes);
    changed |= CopyIfDiffers(Cheater, model->Cheater);
    changed |= Statistics.From(model->Statistics);
    changed |= Clan.From(model->Clan);
    return changed;
}

// A failed read is caught here, so the caller can fall back to a blank card.
Ref<PublicPlayerInfo> PublicPlayerInfo::Parse(std::string_view text) {
    try {
        const Json json = Json::Parse(text);
        if (!json.IsObject()) {
            return {};
        }
        auto card = New<PublicPlayerInfo>();
        Serializer::Read(*card, json);
        return card;
    } catch (const std::exception& exception) {
        Log::Warning(std::string("[PlayerRequests] A stored card does not read: ") + exception.what());
        return {};
    }
}

std::string PublicPlayerInfo::ToJsonText() const {
    return Serializer::Write(*this).Dump();
}

}
