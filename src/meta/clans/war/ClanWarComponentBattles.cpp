// The battles of ClanWarComponent: choosing a point, scaling its enemies to the player, the bosses' fixed levels and
// partial health, and what the end of a battle grants and reports.

#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleLauncher.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/runtime/spawning/EnemyPowerConfig.h"
#include "battle/runtime/spawning/SpawnConfig.h"
#include "battle/units/Damage.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/unit/Unit.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/random/SystemRandom.h"
#include "meta/analytics/Analytics.h"
#include "meta/campaign/bridge/ArenaGeneratorComponent.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/clans/war/ClanWarComponent.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/pvp/PvpComponent.h"
#include "meta/rewards/kinds/PlayerIdHash.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Upper bound for the climb in FindLevelByPower, so that a power far above the table cannot keep
// the loop running.
constexpr int MaxLevelSteps = 10000;

// A battle whose hero is missing counts as not won, so both end handlers take their losing branch
// for it.
bool IsWin(const Battle& battle) {
    return battle.Hero && battle.Hero->BattleStats->Result == BattleStats::Results::Win;
}

/// The boss of an arena: the enemy its main spawn shows in previews.
Ref<UnitConfig> BossOf(const ArenaConfig& arena) {
    // An arena without infos or without a main spawn has no boss. Callers take null as "nothing to
    // wound or measure".
    if (arena.Infos.empty()) {
        return nullptr;
    }
    const Ref<SpawnConfig> spawn = arena.LoadMainSpawn();
    if (!spawn) {
        return nullptr;
    }
    const Ref<EnemyConfig> enemy = spawn->GetEnemyForPreview(false).Get();
    return enemy;
}

// Compares configurations by pointer identity, so the unit must carry the very object that BossOf
// returned; an equal copy would not match. The first match wins, and the returned pointer does not
// own the unit.
Unit* FindEnemy(const Battle& battle, const Ref<UnitConfig>& config) {
    for (const Ref<Unit>& unit : battle.Enemies) {
        if (unit && unit->Config && unit->Config.Get() == config.Get()) {
            return unit.Get();
        }
    }
    return nullptr;
}

// Takes away a share of the maximum health, not of the current one: 0.25 of a unit with 1000
// maximum health is 250 damage.
void Wound(Unit& unit, float share) {
    Damage damage;
    damage.Value = unit.Health->MaxHealth() * share;
    // The amount already is the exact health to remove, so defence must not reduce it.
    damage.IgnoreDefence = true;
    unit.Health->ReceiveDamage(damage, true, true, {});
}

}

// ---- Choosing a point ----

bool ClanWarComponent::SelectPoint(std::int32_t id, std::int32_t objectId, std::function<void()> onCompleted) {
    ClanWarMap::Point* found = GetPoint(id, objectId);
    if (!found) {
        return false;
    }
    // A copy, because MoveTo and the battle callbacks work with the point after this lookup and
    // should not depend on a pointer into the map.
    const ClanWarMap::Point point = *found;
    const bool free = point.Status == ClanWarMap::ObjectStatus::Empty;
    if (free) {
        // Moving to a free place costs no attempt.
        MoveTo(point, std::move(onCompleted), true, 0.0f);
        return true;
    }
    // SpendAttemp comes last in the condition on purpose: short-circuiting means an attempt is
    // spent just when one remains and the point is not the player's own.
    if (RemainAttemps() < 1 || point.Player == SelectedPlayer() || !SpendAttemp()) {
        return false;
    }
    const Ref<ArenaConfig> arena = MakePointBattle(point);
    BattleLauncher::SetBattleSettings(arena);
    Game::StartBattle(true, {}, arena);
    return true;
}

/// The one who holds the point is the battle's opponent until the battle ends.
Ref<ArenaConfig> ClanWarComponent::MakePointBattle(const ClanWarMap::Point& point) {
    // An empty Player marks a point held by zombies. OnEndLevel later reads this field to pick the
    // scoring, so it has to be set before the battle starts.
    _opponentId = point.Player;
    return GetArenaConfig(point);
}

// Builds either a duel with a bot standing in for the point's holder or a zombie level, depending
// on whether the point has a player. Without a map or configuration there is no arena.
Ref<ArenaConfig> ClanWarComponent::GetArenaConfig(const ClanWarMap::Point& point) {
    const Ref<ClanWarMapConfig> map = MapConfig();
    if (!map || !Config()) {
        return nullptr;
    }
    const bool hero = !point.Player.empty();
    const ArenaConfig::ScaleConfig scale = GetScaleConfig(point);
    ArenaInfo level = hero ? map->GetPvpLevel(point) : map->GetZombieLevel(point);
    if (!hero) {
        // Zombie levels take their features from the war's own preset; a player's level keeps
        // those that GetPvpLevel gave it.
        level.FeatureIds = Config()->ZombieFeatures.GetFeatureIds();
    }
    std::vector<ArenaInfo> levels;
    levels.push_back(std::move(level));
    // The callback runs at the end of the battle, when the component may be gone. The handle is
    // tested then, and a lost component yields no rewards. The point is captured by value for the
    // same reason.
    const Handle<ClanWarComponent> self(this);
    Ref<ArenaConfig> arena =
        ArenaGenerator().CreateArena(BattleType::ClanWar, std::move(levels), scale, [self, point](Battle& battle) {
            return self ? self->OnEndLevel(battle, point) : std::vector<Ref<IDroppedReward>>{};
        });
    if (hero && Pvp().Config()) {
        arena->BotsCount = 1;
        arena->BotBehaviours = Pvp().Config()->BotBehaviours;
        arena->PlayerMask = Pvp().Config()->PlayerMask;
        if (Battle::Config) {
            // The hero layers are added to the mask instead of replacing it, so the layers already
            // set stay in force.
            arena->EnemyMask = arena->EnemyMask | Battle::Config->Layers.HeroMask();
        }
    }
    return arena;
}

// ---- Scaling ----

ArenaConfig::ScaleConfig ClanWarComponent::GetScaleConfig(const ClanWarMap::Point& point) {
    // Scales are cached because ComputeScaleConfig depends on the player's current power. A point
    // keeps the difficulty it was first computed with while its entry lives, even if the player
    // grows stronger in between.
    if (point.IsEndless()) {
        // EndlessCount is part of the random seed, so a new count makes the cached endless scales
        // stale. They are dropped together and computed again on request.
        if (_cachedEndlessCount != Data().EndlessCount) {
            _endlessScalesCache.clear();
            _cachedEndlessCount = Data().EndlessCount;
        }
        const auto cached = _endlessScalesCache.find(point.Id);
        if (cached != _endlessScalesCache.end()) {
            return cached->second;
        }
        return _endlessScalesCache[point.Id] = ComputeScaleConfig(point);
    }
    // Ordinary points are keyed by object and point id together, whereas endless ones use the
    // point id alone.
    const std::pair<std::int32_t, std::int32_t> key(point.ObjectId, point.Id);
    const auto cached = _pointScalesCache.find(key);
    if (cached != _pointScalesCache.end()) {
        return cached->second;
    }
    return _pointScalesCache[key] = ComputeScaleConfig(point);
}

ArenaConfig::ScaleConfig ClanWarComponent::ComputeScaleConfig(const ClanWarMap::Point& point) const {
    // The seed mixes the war's timestamp, the endless count, the place and the player, so the same
    // point gives the same player the same level offset again. The sum is made in 64 bits and then
    // wrapped to the 32 bits SystemRandom takes.
    const std::int64_t seed = static_cast<std::int64_t>(Data().EndlessCount) + Data().Map.Timestamp + point.Id +
                              static_cast<std::int64_t>(point.ObjectId) * 10 + PlayerIdHash::Of(SelectedPlayer());
    SystemRandom random(static_cast<std::int32_t>(static_cast<std::uint32_t>(seed)));
    const MinMaxInt diff = Config() ? Config()->ZombieLevelDiff : MinMaxInt{};
    // The upper bound of NextInt is exclusive, hence the + 1: a range of -1 to 2 can give -1, 0, 1
    // or 2.
    const int levelDiff = random.NextInt(diff.Min, diff.Max + 1);
    const int level = FindLevelByPower(static_cast<float>(OwnPower()));
    // The minimum applies after the random offset. With level 20, offset -1 and a minimum of 25,
    // the enemies get level 25; with a minimum of 10 they get 19.
    const int enemyLevel = std::max(levelDiff + level, Config() ? Config()->MinEnemyLevel : 0);
    const int step = Config() ? Config()->ZombiePowerUIStep : 0;
    return ArenaGenerator().GetScale(1.0f, 1.0f, -1.0f, -1.0f, enemyLevel, false, -1.0f, 1.0f, step);
}

// Climbs from the player's main chain level until the enemy power there reaches the given power.
// The result is never below the main chain level. Example: at level 10 with enemy power 1000 and
// steps of 100, a power of 1250 passes 1100 and 1200 and stops at 1300, which is level 13.
int ClanWarComponent::FindLevelByPower(float power) const {
    int level = MainChain().Level();
    float enemyPower = MainChain().GetEnemyPower(level);
    if (power <= enemyPower) {
        return level;
    }
    const EnemyPowerConfig* table = Battle::Config ? Battle::Config->EnemyPower().Get() : nullptr;
    if (!table) {
        return level;
    }
    for (int steps = 0; steps < MaxLevelSteps; ++steps) {
        const float step = table->GetScaleChangeFromLevel(level);
        // A step of zero or less would never bring the enemy power up to the target, so the climb
        // ends at the level reached.
        if (step <= 0.0f) {
            break;
        }
        enemyPower += step;
        level += 1;
        if (power <= enemyPower) {
            break;
        }
    }
    return level;
}

// The fraction is cut off. Without hero stats the power is 0, which makes FindLevelByPower stay at
// the main chain level for any enemy power of zero or more.
int ClanWarComponent::OwnPower() const {
    const Ref<HeroStatsFromMeta>& stats = Equip().Stats();
    return stats ? static_cast<int>(stats->Power) : 0;
}

// ---- Bosses ----

ArenaConfig::ScaleConfig ClanWarComponent::GetBossScale(std::int32_t objectId) {
    const int bossIndex = BossIndexOf(objectId);
    const auto cached = _bossScalesCache.find(bossIndex);
    if (cached != _bossScalesCache.end()) {
        return cached->second;
    }
    // This empty scale is not cached, so a later call can still compute the real one once the
    // configuration is there.
    if (bossIndex < 0 || !Config()) {
        return {};
    }
    // The level is fixed at the first request and kept in Data().BossLevels, so a boss does not
    // grow with the player afterwards.
    const int level = FindLevelByPower(static_cast<float>(OwnPower()));
    std::vector<std::int32_t>& levels = Data().BossLevels;
    if (static_cast<int>(levels.size()) <= bossIndex) {
        // New slots up to this boss all get the current level: with stored levels of 12, boss
        // index 2 and level 15, the list becomes 12, 15, 15. A stored -1 means "not fixed yet" and
        // is replaced below.
        levels.resize(static_cast<size_t>(bossIndex) + 1, level);
    }
    if (levels[static_cast<size_t>(bossIndex)] == -1) {
        levels[static_cast<size_t>(bossIndex)] = level;
    }
    // The minimum is applied to the value in use, not to the stored one, so changing MinEnemyLevel
    // still affects bosses whose level is already fixed.
    const int powerLevel = std::max(levels[static_cast<size_t>(bossIndex)], Config()->MinEnemyLevel);
    const ArenaConfig::ScaleConfig scale = ArenaGenerator().GetScale(
        1.0f, 1.0f, Config()->BossHpCoeff, Config()->BossAttackCoeff, powerLevel, false, -1.0f, 1.0f, 0);
    _bossScalesCache[bossIndex] = scale;
    return scale;
}

Ref<ArenaConfig> ClanWarComponent::GetBossArenaConfig(std::int32_t objectId) {
    if (!Config() || !MapConfig()) {
        return nullptr;
    }
    const int bossIndex = BossIndexOf(objectId);
    const std::int32_t spawn = CollectionExtensions::GetClamp(Data().Map.BossSpawnTimestamp, bossIndex);
    const ArenaConfig::ScaleConfig scale = GetBossScale(objectId);
    // The boss's spawn time is part of the seed, so a respawned boss can get another arena, while
    // repeated calls for the same spawn give the same one.
    ArenaInfo level = Config()->GetBossLevel(objectId + spawn + Data().Map.Timestamp);
    // BossHp holds the share of health already lost: 0.25 leaves 0.75. The callback keeps this
    // starting value, and OnEndBossLevel measures the battle's damage against it.
    const float health = 1.0f - CollectionExtensions::GetClamp(Data().Map.BossHp, bossIndex);
    std::vector<ArenaInfo> levels;
    levels.push_back(std::move(level));
    const Handle<ClanWarComponent> self(this);
    return ArenaGenerator().CreateArena(BattleType::ClanWar, std::move(levels), scale, [self, health](Battle& battle) {
        return self ? self->OnEndBossLevel(battle, health) : std::vector<Ref<IDroppedReward>>{};
    });
}

bool ClanWarComponent::StartBossBattle(Ref<ArenaConfig> arena, float bossHealth) {
    // The arena is checked first, so a missing one costs no attempt.
    if (!arena || !SpendAttemp()) {
        return false;
    }
    _isBossBattle = true;
    BattleLauncher::SetBattleSettings(arena);
    const Ref<UnitConfig> boss = BossOf(*arena);
    Game::StartBattle(true, [boss, bossHealth] { WoundBoss(boss, bossHealth); });
    return true;
}

// The bossHealth argument is passed to Wound as the share to remove, not the share to leave. If
// the boss already stands in the battle, it is wounded at once and no listener is added.
void ClanWarComponent::WoundBoss(const Ref<UnitConfig>& boss, float bossHealth) {
    const Ref<Battle> battle = Battle::Active;
    if (!battle || !boss) {
        return;
    }
    if (Unit* unit = FindEnemy(*battle, boss)) {
        Wound(*unit, bossHealth);
        return;
    }
    // The boss comes with a later wave: each unit of its kind starts with the clan's damage.
    battle->OnUnitCreated.Add([boss, bossHealth](Unit& unit) {
        if (unit.Config && unit.Config.Get() == boss.Get()) {
            Wound(unit, bossHealth);
        }
    });
}

// ---- Ends of battles ----

void ClanWarComponent::EndBattle(const ClanWarMap::Point& point, bool win, std::function<void()> onCompleted) {
    _isBossBattle = false;
    MoveTo(point, std::move(onCompleted), win, 0.0f);
}

std::vector<Ref<IDroppedReward>> ClanWarComponent::OnEndLevel(Battle& battle, const ClanWarMap::Point& point) {
    int points = Config() ? Config()->PointToKillZombie() : 0;
    float enemyPower = battle.Arena && battle.Arena->Config ? battle.Arena->Config->Scale.PowerUI : 0.0f;
    std::string kind = point.IsEndless() ? "renewal" : "zombie";
    if (!_opponentId.empty()) {
        points = Config() ? Config()->PointToKillHero() : 0;
        // The opponent's power comes from their public card. Without a card it is reported as 0.
        const Ref<PublicPlayerInfo> card = Server().Players().GetShortPlayerInfo(_opponentId);
        enemyPower = card ? static_cast<float>(card->Statistics.Power) : 0.0f;
        kind = "player";
    }
    const bool win = IsWin(battle);
    std::vector<Ref<IDroppedReward>> dropped;
    if (win && Config()) {
        // The reward list follows the number of heroes in the battle: fewer than two pays the
        // zombie rewards, otherwise the hero rewards.
        const bool single = battle.Heroes.size() < 2;
        for (const Ref<IReward>& reward : single ? Config()->WinZombieRewards : Config()->WinHeroRewards) {
            dropped.push_back(reward->Copy());
        }
    } else {
        points = 0;
    }
    SendAttackEvent(kind, points, enemyPower);
    _isBossBattle = false;
    MoveTo(point, {}, win, 0.0f);
    // Cleared last, because the scoring above still needs it. Left set, it would make the next
    // zombie battle count as one against a player.
    _opponentId.clear();
    return dropped;
}

// A won battle counts all the health the boss started with as damage; a lost one counts the drop
// from that start. Both then earn per-percent rewards, and a win adds the kill rewards on top.
std::vector<Ref<IDroppedReward>> ClanWarComponent::OnEndBossLevel(Battle& battle, float health) {
    _isBossBattle = false;
    std::vector<Ref<IDroppedReward>> dropped;
    int points = 0;
    float damage = 0.0f;
    if (IsWin(battle)) {
        points = Config() ? Config()->PointToKillBoss() : 0;
        if (Config()) {
            for (const Ref<IReward>& reward : Config()->WinBossRewards) {
                dropped.push_back(reward->Copy());
            }
        }
        damage = health;
    } else {
        const Ref<UnitConfig> boss = battle.Arena && battle.Arena->Config ? BossOf(*battle.Arena->Config) : nullptr;
        const Unit* unit = boss ? FindEnemy(battle, boss) : nullptr;
        // If the boss never appeared or is no longer among the enemies, no damage is counted for a
        // lost battle.
        damage = unit ? health - unit->Health->NormalizedHealth() : 0.0f;
    }
    // Whole percents, rounded down. Starting at 0.75 and ending at 0.5 gives 25, which at 2 points
    // per percent adds 50. Less than one percent earns nothing.
    const int percent = static_cast<int>(damage * 100.0f);
    if (percent > 0 && Config()) {
        points += percent * Config()->PointToDamageBoss();
        for (const Ref<IReward>& reward : Config()->DamageBossRewards) {
            dropped.push_back(reward->WithAmount(reward->Amount() * percent));
        }
    }
    if (const ClanWarMap::Point* mine = MyPoint()) {
        // A boss battle captures no point, so the move goes to the player's own place and serves
        // to carry the damage. It is passed as successful even after a loss, since the damage
        // still counts.
        MoveTo(*mine, {}, true, damage);
    }
    const float enemyPower = battle.Arena && battle.Arena->Config ? battle.Arena->Config->Scale.PowerUI : 0.0f;
    SendAttackEvent("boss", points, enemyPower);
    _opponentId.clear();
    return dropped;
}

void ClanWarComponent::SendAttackEvent(const std::string& kind, int points, float enemyPower) const {
    const float own = static_cast<float>(OwnPower());
    const std::int64_t difference = static_cast<std::int64_t>(std::floor(std::abs(own - enemyPower)));
    engine::Json parameters = engine::Json::MakeObject();
    parameters.Set("Win", true);
    parameters.Set("TypeOfAttack", kind);
    parameters.Set("GotRating", points);
    // Integer division rounds the gap down to hundreds, so 1234 is sent as 1200. The gap has no
    // sign; MyPowerBigger tells the direction and is false when the powers are equal.
    parameters.Set("PowerDiff", difference / 100 * 100);
    parameters.Set("MyPowerBigger", enemyPower < own);
    Analytics::SendEvent("ClanWarAttack", parameters);
}

}
