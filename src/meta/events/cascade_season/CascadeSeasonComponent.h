#pragma once

#include "meta/events/EventActiveByTimeComponent.h"
#include "meta/events/EventActiveByTimeModel.h"
#include "meta/events/cascade_season/CascadeSeasonConfig.h"

#include <cstdint>
#include <string>

namespace game {

/// The clock of the cascade season leaderboard: a long timed event without a screen. When the leagues find the
/// player's record still in a finished season, the record is closed with a season mail, whose reward the server's
/// final standings decide later, and opened for the running season.
class CascadeSeasonComponent final : public EventActiveByTimeComponent<CascadeSeasonComponent, CascadeSeasonConfig> {
public:
    /// Saved under "CascadeSeason".
    class Model final : public EventActiveByTimeModel {
    public:
        std::int32_t MailIndex = 0;  ///< The newest season whose mail was sent.
    };

    /// Mails the record's season and opens the running one; false when the record is in the running season.
    bool CompleteSeason(LeagueComponent& league, LeagueComponent::Leaderboard& record) override;
    /// Writes the season-end mail of the record as it stands.
    void AddCompleteSeasonMail(const LeagueComponent::Leaderboard& record);

protected:
    std::string AnalyticsName() const override { return "CascadeSeason"; }
    /// The shard plays seasons from its first player season on.
    bool IsAvailableOnShard() override;
};

}
