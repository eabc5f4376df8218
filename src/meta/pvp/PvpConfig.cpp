/*
 * Describes the arena's tuning data and answers lookups over it: rewards by place or index, bot
 * brackets by power, and checks on the content and the calendar fields. One daily flag chooses
 * between the two reward tables throughout. The bracket lookups, here and in the component, stop
 * at the first entry above the asked value, so order matters: the build step sorts the handicap
 * brackets and the content check insists that bot brackets rise. A sheet sync also passes two grid
 * columns on to the server's file.
 */
#include "meta/pvp/PvpConfig.h"

#include "battle/behaviours/bot/BotBehaviours.h"
#include "battle/units/effects/DropItemConfig.h"
#include "core/random/IRandom.h"
#include "engine/assets/Assets.h"
#include "engine/format/Format.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/events/CalendarConfigValidation.h"
#include "meta/events/CalendarLaunch.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/leagues/LeagueRewardsConfig.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "meta/server_client/ServerConfigFile.h"
#include "meta/shop/IPrice.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace game {

DESCRIBE(PvpConfig::HeroStats) {
    FIELD(Health);
    FIELD(Defence);
    FIELD(Attack);
}

DESCRIBE(PvpConfig::PowerToStats) {
    FIELD(Power);
    FIELD(Rarity);
    FIELD(PetRarity);
    FIELD(HeroRarity);
    FIELD(Level);
    FIELD(LevelRandom);
    FIELD(Evolve);
    FIELD(EvolveRandom);
    FIELD(Likes);
    FIELD(LikesRandom);
    FIELD(Hero);
    FIELD(HeroStatsRandom);
}

DESCRIBE(PvpConfig::BotsConfig::IConvertion) {}

DESCRIBE(PvpConfig::BotsConfig::Multiply, PvpConfig::BotsConfig::IConvertion) {
    FIELD(Value);
    FIELD(Random);
}

DESCRIBE(PvpConfig::BotsConfig::StatisticsData) {
    FIELD(Zombie);
    FIELD(TaskCompleted);
    FIELD(EvilLand);
    FIELD(MiningLevel);
}

DESCRIBE(PvpConfig::BotsConfig) {
    FIELD(Statistics);
    FIELD(Stats);
}

DESCRIBE(PvpConfig::PowerHandicapBracket) {
    FIELD(LevelsDiff);
    FIELD(DamageMultiplierToMe).Optional();
    FIELD(DamageMultiplierToOpponent).Optional();
}

DESCRIBE(PvpConfig::PvpLevelPreset, LevelPreset) {
    FIELD(BotsCount);
}

DESCRIBE(PvpConfig, Asset) {
    FIELD(Feature);
    FIELD(PvpToken);
    FIELD(ShowInCalendar).Optional();
    FIELD(CalendarCaption).Optional();
    FIELD(CalendarTooltip).Optional();
    FIELD(CalendarIcon).Optional();
    FIELD(CalendarOpen).Optional();
    FIELD(CalendarSeasonDuration).Optional();
    FIELD(RefreshOpponentTimeout).Optional();
    FIELD(PvpTokenPrice).Optional();
    FIELD(PlayerMask).Optional();
    FIELD(ApplyTraits).Optional();
    FIELD(ApplyPets).Optional();
    FIELD(ApplyEvolve).Optional();
    // Not optional, like the other fields left unmarked here, and CheckContent also refuses an
    // empty list.
    FIELD(PowerHandicap);
    FIELD(StartBotBattles).Optional();
    FIELD(StartBotCount).Optional();
    FIELD(StartBotPower).Optional();
    FIELD(BotBehaviours).Optional();
    FIELD(WinBattleRewards).Optional();
    FIELD(FreeAttempts);
    FIELD(AttemptCooldown);
    FIELD(ScoreIcon).Optional();
    FIELD(DropForCollect).Optional();
    FIELD(Levels);
    FIELD(DailyRewards);
    FIELD(SeasonRewards);
    FIELD(Bots);
    FIELD(PvpServers).Optional();
}

namespace {

/// Where the matchmaking server finds its power table, from the game's data folder.
constexpr const char* PowerConfigFromData = "/../Server/Main/Configs/PvpPowerConfig.json";

// A grid with too few columns gives an empty list instead of reading past its edge.
std::vector<int> ColumnOrEmpty(const GridInt& grid, int index) {
    if (index >= grid.ColumnsCount()) {
        return {};
    }
    const std::vector<int32_t>& column = grid.Column(index);
    return std::vector<int>(column.begin(), column.end());
}

}

// A missing table gives an empty optional rather than an empty list, so callers can tell that no
// reward applies; the component picks the season mail's text by that difference.
std::optional<RewardList> PvpConfig::GetArenaRewardsByPlace(int place, int arena, bool daily) const {
    const Ref<LeagueRewardsConfig>& table = daily ? DailyRewards : SeasonRewards;
    if (!table) {
        return std::nullopt;
    }
    return table->GetRewardsByPlace(place, arena);
}

std::vector<int> PvpConfig::GetRewardsPlaces(bool daily) const {
    const Ref<LeagueRewardsConfig>& table = daily ? DailyRewards : SeasonRewards;
    return table ? table->RewardsPlaces : std::vector<int>{};
}

RewardList PvpConfig::GetArenaRewards(int index, int arena, bool daily) const {
    const Ref<LeagueRewardsConfig>& table = daily ? DailyRewards : SeasonRewards;
    return table ? table->GetRewards(index, arena) : RewardList{};
}

void PvpConfig::OnPreprocessBuild() {
    // The handicap lookup takes the first bracket above the player's lead, so the list must rise
    // in LevelsDiff. The stable sort keeps brackets with equal limits in their authored order.
    std::ranges::stable_sort(PowerHandicap, {}, &PowerHandicapBracket::LevelsDiff);
    for (size_t index = 0; index < Levels.size(); ++index) {
        // The label joins the asset name and the index from 0, so the first preset is named with
        // "level 0".
        Levels[index].OnPreprocessBuild(Format("{0} level {1}", AssetName, static_cast<int>(index)));
    }
}

void PvpConfig::SyncWithGoogleSheets() {
    // The base sync runs first, so the server file is written from the values it leaves behind.
    SpreadsheetConfigAsset::SyncWithGoogleSheets();
    WriteServerConfig();
}

void PvpConfig::WriteServerConfig() const {
    const std::string path = DataFolder + PowerConfigFromData;
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    // The present document is read first and only Powers and Levels are replaced, so the other
    // keys in the file survive the rewrite.
    engine::Json document = engine::Json::Parse(text.str());
    engine::Json powers = engine::Json::MakeArray();
    for (const int power : ColumnOrEmpty(PvpServers, 1)) {
        powers.Append(power);
    }
    engine::Json levels = engine::Json::MakeArray();
    for (const int level : ColumnOrEmpty(PvpServers, 2)) {
        levels.Append(level);
    }
    document.Set("Powers", powers);
    document.Set("Levels", levels);
    ServerConfigFile::Write(path, document);
}

bool PvpConfig::ValidateCalendarCaption(const std::string& caption, std::string& message) const {
    return CalendarConfigValidation::ValidateCaption(ShowInCalendar, caption, message);
}

bool PvpConfig::ValidateCalendarTooltip(const std::string& tooltip, std::string& message) const {
    return CalendarConfigValidation::ValidateTooltip(ShowInCalendar, tooltip, message);
}

bool PvpConfig::ValidateCalendarIcon(const Ref<engine::Sprite>& icon, std::string& message) const {
    return CalendarConfigValidation::ValidateIcon(ShowInCalendar, icon, Feature.Get(), message);
}

bool PvpConfig::ValidateCalendarSeasonDuration(int duration, std::string& message) const {
    // A season start is computed from the duration, so it must be positive once the arena shows in
    // the calendar. While it is hidden, any value passes.
    if (duration > 0 || !ShowInCalendar) {
        return true;
    }
    message = "Из этого значения восстанавливается старт сезона — бар схлопнется в точку.";
    return false;
}

int PvpConfig::BotsConfig::Multiply::Get(int value, IRandom& random) const {
    // Random is the full width of the spread, centred on 1: with 0.4, a draw of 0 gives 0.8 and a
    // draw of 0.5 gives 1. Value 2 on an input of 100 then yields 160 or 200.
    const float spread = 1.0f - Random / 2.0f + Random * random.NextFloat();
    const float result = Value * static_cast<float>(value) * spread;
    // Converting NaN or a number outside the int range is undefined, so both are answered before
    // the cast, which itself drops the fraction.
    if (std::isnan(result)) {
        return 0;
    }
    if (result >= 2147483648.0f || result < -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(result);
}

// Finds the first bracket strictly above the power, or the last one when none is. With brackets at
// 100, 200 and 300, a power of 150 gives 1, 200 gives 2 and 900 also gives 2. An empty table gives
// -1.
int PvpConfig::BotsConfig::BracketIndex(int power) const {
    if (Stats.empty()) {
        return -1;
    }
    for (size_t index = 0; index < Stats.size(); ++index) {
        if (Stats[index].Power > power) {
            return static_cast<int>(index);
        }
    }
    return static_cast<int>(Stats.size()) - 1;
}

PvpConfig::PowerToStats PvpConfig::BotsConfig::PreviousBracket(int index) const {
    // The first bracket has nothing below it, so a default one stands in as the lower end. An
    // index more than one past the last bracket makes at() throw.
    if (index < 1) {
        return PowerToStats{};
    }
    return Stats.at(static_cast<size_t>(index - 1));
}

void PvpConfig::CheckContent() const {
    if (Levels.empty()) {
        Throw("Levels needs at least one arena preset");
    }
    if (PowerHandicap.empty()) {
        Throw("PowerHandicap needs at least one bracket");
    }
    if (Bots.Stats.empty()) {
        Throw("Bots needs at least one bracket in Stats");
    }
    // BracketIndex scans from the front and stops at the first larger Power, so equal or falling
    // neighbours are refused.
    for (size_t index = 1; index < Bots.Stats.size(); ++index) {
        if (Bots.Stats[index].Power <= Bots.Stats[index - 1].Power) {
            Throw("Bots.Stats must rise in Power");
        }
    }
}

Ref<PvpConfig> PvpConfig::Get() {
    return Assets::Load<PvpConfig>(AssetName);
}

}
