#pragma once

#include "meta/statistics/StatisticsComponent.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct ClanInfo;

/// Another player's public card: what every screen shows of a player. The server hands cards out, the device keeps
/// a copy of each, and bots make theirs from their id. One card object stands for one player and is shared.
class PublicPlayerInfo final : public virtual Object {
public:
    using UpdateCompleted = std::function<void(const Ref<PublicPlayerInfo>&)>;

    /// Prefix of the ids of the players that the device makes up.
    static constexpr std::string_view BotPrefix = "bot_";

    /// The clan a card shows.
    struct ClanInfo {
        std::string Id;  ///< Empty: no clan.
        std::string Name;
        int Icon = 0;

        static ClanInfo From(const game::ClanInfo& clan);
        game::ClanInfo ToClanInfo() const;
        /// Copies what differs; whether anything did.
        bool From(const ClanInfo& other);
    };

    /// Attached to the card of a friend.
    struct FriendData {
        int Energy = 0;  ///< Energy gifts that the friend has waiting for the player.
    };

    std::string PlayfabId;
    std::string Name;
    int Avatar = 0;  ///< Frame index x 1000 + icon index.
    int Rank = 0;
    ClanInfo Clan;
    int LastSeen = 0;  ///< As the server reports it; negative while the player is online.
    int Settings = 0;  ///< Bit 0: takes no invitations.
    int Likes = 0;
    StatisticsComponent::Statistic Statistics;
    /// The server holds suspect flags for the player; on the own card, the profile is flagged as a cheater.
    bool Cheater = false;

    /// Server time in seconds from which the card may be asked for again. -1: never asked for (the player's own
    /// card and bots).
    int SyncTimestamp = 0;
    /// Set while a refresh of the card is on its way.
    UpdateCompleted OnUpdateCompleted;
    /// A batch that held the card was answered.
    bool Attempted = false;
    std::optional<FriendData> Friend;

    bool IsOnline() const { return LastSeen < 0; }
    bool HasClan() const { return !Clan.Id.empty(); }
    bool LockInvite() const { return (Settings & 1) != 0; }
    bool IsBot() const;
    void ChangeInvitationMode(int value) { Settings = value; }

    /// Takes the server's copy, all but the id; whether anything changed.
    bool FromPublicPlayerInfo(const PublicPlayerInfo* model);

    /// The stored or sent form of a card. Null when the text is no card, so that one bad text never gets further.
    static Ref<PublicPlayerInfo> Parse(std::string_view text);
    std::string ToJsonText() const;
};

/// Whether the id names a player that the device makes up.
bool IsBotId(std::string_view playfabId);

}
