/*
 * Sums counted events by name and sends them to Play Games in batches. Report turns data records
 * into Add calls, and the kinds that end a battle also call Flush. Flush empties the sums into one
 * event list, adds the player's progress if it changed, then records and uploads the list. Sums
 * and last sent progress are shared static state, cleared on reset.
 */
#include "meta/server_client/social/PlayGamesStats.h"

#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Codec.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/social/PlayGamesAchievements.h"
#include "meta/server_client/social/PlayGamesPlatform.h"

#include <cmath>

namespace game {
namespace {

using Event = PlayGamesPlatform::Event;

std::map<std::string, std::int64_t> pending;
// Compared with the new values in AddProgress, so that a flush without changes sends no progress
// events.
StatisticsComponent::Statistic LastSentProgress;
bool HasSentProgress = false;

ON_RESET {
    pending.clear();
    LastSentProgress = {};
    HasSentProgress = false;
}

/// The Amount of a distance record, as a number.
double AmountOf(const engine::Object& record) {
    const engine::TypeInfo& type = engine::TypeInfo::Of(record);
    const auto [field, value] = type.FindField(engine::RecordOf(record), "Amount");
    // A record without the field gives 0, which Add then drops.
    if (field == nullptr) {
        return 0.0;
    }
    return field->Type->Write(value).AsReal();
}

/// Adds the progress events when the values changed since the last ones sent, or none were sent yet.
void AddProgress(const StatisticsComponent::Statistic& progress, std::vector<Event>& events) {
    // Runs before the flag is tested, so it is called on the first send as well.
    const bool changed = LastSentProgress.From(progress);
    if (HasSentProgress && !changed) {
        return;
    }
    // The flag makes the first progress go out even when its values equal the defaults.
    HasSentProgress = true;
    PlayGamesAchievements::Report(progress);
    events.push_back({PlayGamesStats::ProgressEvent, {{PlayGamesStats::CurrentProgressProperty, progress.Level}}});
    events.push_back({PlayGamesStats::PlayerStatsEvent,
                      {{PlayGamesStats::PowerProperty, progress.Power},
                       {PlayGamesStats::ZombieProperty, progress.Zombie},
                       {PlayGamesStats::TasksProperty, progress.TaskCompleted},
                       {PlayGamesStats::MiningLevelProperty, progress.MiningLevel},
                       {PlayGamesStats::EvilLandProperty, progress.EvilLand}}});
}

}

void PlayGamesStats::Report(const engine::Object* record, int count) {
    if (record == nullptr || count <= 0) {
        return;
    }
    const std::string_view kind = engine::TypeInfo::Of(*record).ShortName();
    if (kind == "StartMainLevel") {
        Add(BattlesPlayed, count);
    } else if (kind == "CompleteMainLevel") {
        // The battle was already counted at StartMainLevel, so only the sending is left.
        Flush();
    } else if (kind == "LevelCompleted") {
        Add(BattlesPlayed, count);
        Flush();
    } else if (kind == "PvpPlayLevel") {
        Add(PvpBattles, count);
        Flush();
    } else if (kind == "HeroMoveDistanceData") {
        // Rounded after multiplying, to lose less: an Amount of 2.6 with a count of 3 is 7.8 and
        // adds 8.
        Add(HeroMoveDistance, static_cast<std::int64_t>(std::nearbyint(AmountOf(*record) * count)));
    }
}

void PlayGamesStats::Add(const std::string& eventName, std::int64_t amount) {
    if (amount > 0) {
        pending[eventName] += amount;
    }
}

void PlayGamesStats::Flush() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        // Without a profile the counted events still go out.
        Flush(nullptr);
        return;
    }
    const StatisticsComponent::Statistic progress = profile->Statistics().GetStatistic();
    Flush(&progress);
}

void PlayGamesStats::Flush(const StatisticsComponent::Statistic* progress) {
    PlayGamesPlatform& platform = PlayGamesPlatform::Instance();
    if (!platform.IsAuthenticated()) {
        // Counts made while signed out are dropped here, not kept for a later sign-in.
        pending.clear();
        return;
    }
    try {
        std::vector<Event> events;
        // Two more places for the two events of AddProgress.
        events.reserve(pending.size() + 2);
        for (const auto& [name, amount] : pending) {
            events.push_back({name, {{AmountProperty, amount}}});
        }
        pending.clear();
        if (progress != nullptr) {
            AddProgress(*progress, events);
        }
        if (!events.empty()) {
            platform.RecordEvents(events);
            platform.UploadEvents();
        }
    } catch (const std::exception& error) {
        // A failed batch is lost and not sent again.
        pending.clear();
        engine::Log::Error(std::string("PlayGamesStats flush failed: ") + error.what());
    }
}

// Refers to the live map, so its contents change with the next Add or Flush.
const std::map<std::string, std::int64_t>& PlayGamesStats::Pending() {
    return pending;
}

}
