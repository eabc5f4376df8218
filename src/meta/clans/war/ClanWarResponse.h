#pragma once

#include "meta/clans/war/ClanWarComponent.h"
#include "meta/clans/war/ClanWarMap.h"
#include "meta/server_client/MailLeaderboard.h"
#include "meta/server_client/services/ClanWarRecordsResponse.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// The answer of "clanwar/get" and "clanwar/moveto": the whole war as the server counts it, the wars finished since
/// the requested stamp, the season, and the result of a finished season.
struct ClanWarResponse {
    /// What the answer's move did, for analytics.
    enum class EventType { None = 0, Create = 1, Join = 2, Capture = 3, Boss = 4 };

    /// The result of a finished season.
    struct ClanWarSeasonEndResult {
        std::int32_t Season = -1;
        std::int32_t Place = -1;  ///< From 0.
        std::int32_t Score = 0;
        std::int32_t Bucket = 0;
    };

    /// One war, seen from the side of the clan named ClandId.
    struct Data {
        std::int32_t Id = 0;
        std::string Name;  ///< The map's configuration asset.
        std::vector<ClanWarMap::ObjectStatus> Objects;
        std::vector<std::int32_t> PointsForCapture;
        std::vector<ClanWarMap::Point> Points;
        std::vector<std::int32_t> PointsCountInObjectById;
        std::vector<std::string> Top;
        std::vector<MailLeaderboard::Entry> Board;
        std::vector<ClanWarRecordsResponse::Record> Records;
        std::string ClandId;
        std::string OpponentClanId;
        std::int32_t Score = 0;
        std::int32_t OpponentScore = 0;
        std::int32_t Timestamp = 0;
        float ScoreAcc = 0.0f;  ///< Points a second.
        float OpponentScoreAcc = 0.0f;
        std::int32_t ScoreTimestamp = 0;
        std::vector<std::int32_t> Bosses;  ///< Respawn times by boss.
        std::int64_t Power = 0;
        std::int32_t Rating = 0;
        std::int32_t Basket = -1;
        EventType Event = EventType::None;
        std::int32_t EventData = 0;
    };

    std::optional<Data> Map;  ///< None while the clan has no war.
    std::vector<Data> Completed;
    std::int32_t Timestamp = 0;
    ClanWarComponent::SeasonInfo Season;
    std::optional<ClanWarSeasonEndResult> SeasonEndResult;
};

}
