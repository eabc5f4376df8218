/*
 * Turns the war's designer settings into answers for the game and into a JSON file for the server.
 * War points are not a separate setting: they are read out of the reward lists, so what a player
 * receives and what the server counts come from one place. The season methods all derive from two
 * helpers that divide time into periods of duration plus pause. Content checks stop at the first
 * problem, and the build step runs the preset checks before it writes the server's file.
 */
#include "meta/clans/war/ClanWarConfig.h"

#include "core/random/SystemRandom.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/events/CalendarConfigValidation.h"
#include "meta/events/CalendarLaunch.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/leagues/LeagueRewardsConfig.h"
#include "meta/rewards/kinds/PointsReward.h"
#include "meta/server_client/ServerConfigFile.h"

namespace game {

DESCRIBE(ClanWarConfig::MatchmakingConfig) {
    FIELD(MaxLeaderboardDistance);
    FIELD(MatchCooldownCount);
}

// The optional fields have defaults in the class, for example 1 for both boss coefficients and
// 1000 for HideRecordPointsFrom. A new setting has to be added here as well as in the class to be
// part of the description.
DESCRIBE(ClanWarConfig, Asset) {
    FIELD(Feature);
    FIELD(FeatureStart).Optional();
    FIELD(PointsIcon).Optional();
    FIELD(ShowInCalendar).Optional();
    FIELD(CalendarCaption).Optional();
    FIELD(CalendarTooltip).Optional();
    FIELD(CalendarIcon).Optional();
    FIELD(CalendarOpen).Optional();
    FIELD(CalendarSeasonStart).Optional();
    FIELD(CalendarSeasonDuration).Optional();
    FIELD(CalendarSeasonPause).Optional();
    FIELD(Attemps);
    FIELD(VipFreeAttemp).Optional();
    FIELD(AttempsPrice);
    FIELD(MaxPaidAttemps);
    FIELD(Duration);
    FIELD(ApplyPets).Optional();
    FIELD(MinEnemyLevel).Optional();
    FIELD(ZombieLevelDiff).Optional();
    FIELD(ZombiePowerUIStep).Optional();
    FIELD(BossRespawnTime);
    FIELD(BossHpCoeff).Optional();
    FIELD(BossAttackCoeff).Optional();
    FIELD(HideRecordPointsFrom).Optional();
    FIELD(PointsForCapture);
    FIELD(Maps);
    FIELD(WinZombieRewards).Optional();
    FIELD(WinBossRewards).Optional();
    FIELD(DamageBossRewards).Optional();
    FIELD(WinHeroRewards).Optional();
    FIELD(WinRewards).Optional();
    FIELD(Matchmaking).Optional();
    FIELD(ZombieFeatures).Optional();
    FIELD(BossFeatures).Optional();
    FIELD(BossLevels);
    FIELD(SeasonRewards).Optional();
}

// Just the first reward of the war-points group counts; amounts are not summed. A list with 5
// points of another group, then 20 and 30 war points, gives 20.
int ClanWarConfig::GetPointsReward(const std::vector<Ref<IReward>>& rewards) {
    for (const Ref<IReward>& reward : rewards) {
        const Ref<PointsReward> points = Cast<PointsReward>(reward);
        if (points && points->GroupType() == PointsGroup) {
            return points->Amount();
        }
    }
    return 0;
}

// The generator is local and starts from the seed, so nothing else that draws random numbers can
// change which level comes out. The features are set afterwards and replace whatever the chosen
// level carried.
ArenaInfo ClanWarConfig::GetBossLevel(std::int32_t seed) const {
    SystemRandom random(seed);
    ArenaInfo level = BossLevels.GetRandomLevel(-1, &random);
    level.FeatureIds = BossFeatures.GetFeatureIds();
    return level;
}

Ref<ClanWarMapConfig> ClanWarConfig::FindMap(const std::string& name) const {
    for (const Ref<ClanWarMapConfig>& map : Maps) {
        // Empty slots in the list are skipped, and the first map with the name wins.
        if (map && map->AssetName() == name) {
            return map;
        }
    }
    return nullptr;
}

// ---- Seasons ----

std::int32_t ClanWarConfig::SeasonIndexAt(std::int32_t t) const {
    const int period = CalendarSeasonPeriod();
    // A period of zero, as when no seasons are set up, would divide by zero; it counts as season 0
    // instead.
    return period == 0 ? 0 : (t - CalendarSeasonStart) / period;
}

std::int32_t ClanWarConfig::OffsetInSeason(std::int32_t t) const {
    const int period = CalendarSeasonPeriod();
    // With a zero period the offset is 0, so each moment counts as the start of its own season.
    return period == 0 ? 0 : (t - CalendarSeasonStart) % period;
}

std::int32_t ClanWarConfig::StartTimestampAt(std::int32_t t) const {
    return t - OffsetInSeason(t);
}

// The end leaves out the pause, so during a pause it already lies in the past while the season
// index has not changed yet.
std::int32_t ClanWarConfig::EndTimestampAt(std::int32_t t) const {
    return t - OffsetInSeason(t) + CalendarSeasonDuration;
}

std::int32_t ClanWarConfig::NextStartTimestampAfter(std::int32_t t) const {
    return t - OffsetInSeason(t) + CalendarSeasonPeriod();
}

std::int32_t ClanWarConfig::NumAt(std::int32_t t) const {
    return SeasonIndexAt(t);
}

// ---- Checks ----

bool ClanWarConfig::ValidateCalendarCaption(const std::string& caption, std::string& message) const {
    return CalendarConfigValidation::ValidateCaption(ShowInCalendar, caption, message);
}

bool ClanWarConfig::ValidateCalendarTooltip(const std::string& tooltip, std::string& message) const {
    return CalendarConfigValidation::ValidateTooltip(ShowInCalendar, tooltip, message);
}

bool ClanWarConfig::ValidateCalendarIcon(const Ref<engine::Sprite>& icon, std::string& message) const {
    // The feature is passed along because its icon is used when the calendar has none of its own.
    return CalendarConfigValidation::ValidateIcon(ShowInCalendar, icon, Feature.Get(), message);
}

bool ClanWarConfig::ValidateCalendarSeasonDuration(int duration, std::string& message) const {
    // The length matters just for drawing the calendar bar, so a war that is hidden there may
    // leave it at zero. The message is written on failure alone.
    if (duration > 0 || !ShowInCalendar) {
        return true;
    }
    message = "Длительность сезона задаёт ширину бара — при нуле сезоны не рисуются вовсе.";
    return false;
}

void ClanWarConfig::CheckContent() const {
    std::string message;
    // The checks share one message, and && stops at the first failure, so the text thrown below
    // belongs to that check.
    const bool valid =
        ValidateCalendarCaption(CalendarCaption, message) && ValidateCalendarTooltip(CalendarTooltip, message) &&
        ValidateCalendarIcon(CalendarIcon, message) && ValidateCalendarSeasonDuration(CalendarSeasonDuration, message);
    if (!valid) {
        Throw(message);
    }
    if (Maps.empty()) {
        Throw("Maps needs at least one war map");
    }
    BossLevels.Preprocess("BossLevels");
}

// ---- Build ----

void ClanWarConfig::OnPreprocessBuild() {
    ZombieFeatures.OnPreprocessBuild();
    BossFeatures.OnPreprocessBuild();
    BossLevels.Preprocess(std::string(AssetName()) + " boss levels");
    // Written after the presets and boss levels have been processed, so an exception from them
    // leaves the previous server file in place.
    WriteServerConfig();
}

// The keys are the contract with the server, so renaming one here needs the same change there.
// Attempts, prices and calendar seasons are not exported.
void ClanWarConfig::WriteServerConfig() const {
    engine::Json maps = engine::Json::MakeArray();
    for (const Ref<ClanWarMapConfig>& map : Maps) {
        engine::Json objects = engine::Json::MakeArray();
        for (const int object : map->Objects) {
            objects.Append(object);
        }
        engine::Json entry = engine::Json::MakeObject();
        entry.Set("Name", std::string(map->AssetName()));
        entry.Set("Timestamp", map->Timestamp);
        entry.Set("BossCount", map->BossCount);
        entry.Set("Objects", objects);
        maps.Append(entry);
    }
    engine::Json matchmaking = engine::Json::MakeObject();
    matchmaking.Set("MaxLeaderboardDistance", Matchmaking.MaxLeaderboardDistance);
    matchmaking.Set("MatchCooldownCount", Matchmaking.MatchCooldownCount);

    engine::Json document = engine::Json::MakeObject();
    document.Set("Maps", maps);
    // These point values come from the reward lists, so editing a war-points reward also changes
    // the server's scoring at the next build.
    document.Set("WinWarPoints", WinWarPoints());
    document.Set("Duration", Duration);
    // The range is split into two plain numbers instead of a nested object.
    document.Set("MinPointsForCapture", PointsForCapture.Min);
    document.Set("MaxPointsForCapture", PointsForCapture.Max);
    document.Set("PointToKillZombie", PointToKillZombie());
    document.Set("PointToKillHero", PointToKillHero());
    document.Set("PointToDamageBoss", PointToDamageBoss());
    document.Set("PointToKillBoss", PointToKillBoss());
    document.Set("MinEnemyLevel", MinEnemyLevel);
    document.Set("BossRespawnTime", BossRespawnTime);
    document.Set("Matchmaking", matchmaking);
    // The path climbs out of the data folder: with the default folder it is
    // content/../Server/Main/Configs/ClanWarConfig.json. DataFolder can be changed, and the server
    // folder is then looked for beside the new one.
    ServerConfigFile::Write(DataFolder + ServerConfigFromData, document);
}

}
