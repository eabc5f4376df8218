/*
 * Judges authored quest conditions against the current player's state. Typically a condition
 * fetches the profile at the moment of the call, reads a figure from one of its components and
 * tests it directly or through a comparator, while the combining conditions ask their children
 * instead. A condition that reaches for the profile and finds none answers false. Nothing is
 * cached or changed here, so an answer can differ from one call to the next. The descriptions list
 * the fields that authored data fills in, so a new field needs an entry there as well.
 */
#include "meta/quests/tutorials/QuestConditions.h"

#include "battle/units/unit/HeroStatsFromMeta.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/avatars/AvatarComponent.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/energy/EnergyComponent.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/modes/TeleportComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include <algorithm>

namespace game {

DESCRIBE(QuestConditions::True, IQuestCondition) {}
DESCRIBE(QuestConditions::False, IQuestCondition) {}
DESCRIBE(QuestConditions::Any, IQuestCondition) {
    FIELD(Conditions);
}
DESCRIBE(QuestConditions::All, IQuestCondition) {
    FIELD(Conditions);
}
DESCRIBE(QuestConditions::Not, IQuestCondition) {
    FIELD(Condition).Optional();
}
DESCRIBE(QuestConditions::LevelIndex, IQuestCondition) {
    FIELD(Level);
}
DESCRIBE(QuestConditions::AtLevelIndex, IQuestCondition) {
    FIELD(Levels);
    FIELD(InfiniteStep);
}
DESCRIBE(QuestConditions::TeleportLevel, IQuestCondition) {
    FIELD(Level);
}
DESCRIBE(QuestConditions::LevelsPassedAfterDeathBonus, IQuestCondition) {
    FIELD(LevelsPassed);
}
DESCRIBE(QuestConditions::LevelsCompletedByDays, IQuestCondition) {
    FIELD(LastDays);
    FIELD(Count);
}
DESCRIBE(QuestConditions::PowerToMainChainLevel, IQuestCondition) {
    FIELD(Multiplayer);
}
DESCRIBE(QuestConditions::Power, IQuestCondition) {
    FIELD(Value);
}
DESCRIBE(QuestConditions::HeroAttack, IQuestCondition) {
    FIELD(Value);
}
DESCRIBE(QuestConditions::HeroHealth, IQuestCondition) {
    FIELD(Value);
}
DESCRIBE(QuestConditions::DaysInGame, IQuestCondition) {
    FIELD(Days);
}
DESCRIBE(QuestConditions::ActiveDaysByMod, IQuestCondition) {
    FIELD(Days);
    FIELD(Mod);
}
DESCRIBE(QuestConditions::GoldCount, IQuestCondition) {
    FIELD(Count);
}
DESCRIBE(QuestConditions::GemsCount, IQuestCondition) {
    FIELD(Count);
}
DESCRIBE(QuestConditions::HasEnergy, IQuestCondition) {
    FIELD(Amount);
}
DESCRIBE(QuestConditions::ItemsCount, IQuestCondition) {
    FIELD(Rarities);
    FIELD(Count);
}
DESCRIBE(QuestConditions::IsPlayerEverUpgradeItem, IQuestCondition) {}
DESCRIBE(QuestConditions::PlayerHasDefaultName, IQuestCondition) {}
DESCRIBE(QuestConditions::PlayerHasDefaultIcon, IQuestCondition) {}
DESCRIBE(QuestConditions::PrefsInf, IQuestCondition) {
    FIELD(Key);
    FIELD(Value);
}

// Lends a bare pointer out of the reference that the getter holds. Callers test it for null and
// use it within a single IsMet call.
PlayerProfile* QuestConditionWithPlayerProfile::Profile() {
    return IGetCurrentPlayer::Profile().Get();
}

namespace QuestConditions {

namespace {

constexpr const char* DeathBonusKey = "DeathBonus";
// Stands in when no bonus level was stored. It is low enough that the wait counts as over from the
// start for small settings: with LevelsPassed 5 the threshold is -95, which level 0 already meets.
constexpr int DeathBonusDefault = -100;
constexpr const char* DefaultName = "Player";

// The member pointer picks the stat, so attack and health share one null test. Without stats the
// comparator still runs, against 0.
float EquipmentStat(const PlayerProfile& profile, float HeroStatsFromMeta::* stat) {
    const Ref<HeroStatsFromMeta>& stats = profile.Equip().Stats();
    return stats ? (*stats).*stat : 0.0f;
}

}

bool Any::IsMet() const {
    // Goes through IsMetSafe because entries may be missing; a single missing entry is enough to
    // make the whole list met. The search stops at the first met entry.
    return std::ranges::any_of(
        Conditions, [](const Ref<IQuestCondition>& entry) { return QuestConditionChecker::IsMetSafe(entry.Get()); });
}

bool All::IsMet() const {
    return std::ranges::all_of(
        Conditions, [](const Ref<IQuestCondition>& entry) { return QuestConditionChecker::IsMetSafe(entry.Get()); });
}

bool Not::IsMet() const {
    // Inverting also flips the answer given without a profile: a negated GoldCount is met while no
    // player is loaded.
    return Condition && !Condition->IsMet();
}

bool LevelIndex::IsMet() const {
    PlayerProfile* profile = Profile();
    return profile && Level.IsMet(profile->MainChain().Level());
}

bool AtLevelIndex::IsMet() const {
    PlayerProfile* profile = Profile();
    if (!profile) {
        return false;
    }
    const int level = profile->MainChain().Level();
    // The last entry is taken as the end of the list, so Levels should ascend. With Levels 3 and 7
    // and InfiniteStep 5, level 12 is met (5 % 5 is 0) and level 13 is not. A step below 1 turns
    // the repetition off and also keeps the remainder from dividing by zero.
    if (InfiniteStep >= 1 && !Levels.empty() && level > Levels.back()) {
        return (level - Levels.back()) % InfiniteStep == 0;
    }
    return std::ranges::find(Levels, level) != Levels.end();
}

bool TeleportLevel::IsMet() const {
    PlayerProfile* profile = Profile();
    return profile && Level.IsMet(profile->Teleport().CurrentLevel());
}

bool LevelsPassedAfterDeathBonus::IsMet() const {
    PlayerProfile* profile = Profile();
    if (!profile) {
        return false;
    }
    const int bonusLevel = profile->Prefs().GetInt(DeathBonusKey, DeathBonusDefault);
    // A bonus stored at level 20 with LevelsPassed 5 is met from level 25 onwards.
    return profile->MainChain().Level() >= bonusLevel + LevelsPassed;
}

bool LevelsCompletedByDays::IsMet() const {
    // Comes before the profile test, so a window below one day is met even when no player is
    // loaded.
    if (LastDays < 1) {
        return true;
    }
    PlayerProfile* profile = Profile();
    if (!profile) {
        return false;
    }
    const std::vector<int>& days = profile->MainChain().DailyHistory().PrevCompletedLevels;
    for (int day = 0; day < LastDays; ++day) {
        // Signed on purpose: an empty history gives -1, and the next line tests for emptiness
        // before that could become an index.
        const int last = static_cast<int>(days.size()) - 1;
        // Clamps to the last entry. A history of 4 and 2 with LastDays 4 is read as 4, 2, 2, 2; an
        // empty history counts as 0 on each day.
        const int completed = days.empty() ? 0 : days[static_cast<size_t>(std::min(day, last))];
        if (!Count.IsMet(completed)) {
            return false;
        }
    }
    return true;
}

bool PowerToMainChainLevel::IsMet() const {
    // Asks the getter directly, because this class derives straight from IQuestCondition and has
    // no Profile() helper.
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return false;
    }
    const int level = profile->MainChain().Level();
    const Ref<HeroStatsFromMeta>& stats = profile->Equip().Stats();
    const int power = stats ? stats->Power : 0;
    // Integer division: power 250 at level 40 compares as 6. Level 0 is handled apart to avoid
    // dividing by zero.
    return Multiplayer.IsMet(level == 0 ? 0 : power / level);
}

bool Power::IsMet() const {
    PlayerProfile* profile = Profile();
    if (!profile) {
        return false;
    }
    const Ref<HeroStatsFromMeta>& stats = profile->Equip().Stats();
    // A hero without stats is compared as power 0, so a comparator that accepts 0 is still met.
    return Value.IsMet(stats ? stats->Power : 0);
}

bool HeroAttack::IsMet() const {
    PlayerProfile* profile = Profile();
    return profile && Value.IsMet(EquipmentStat(*profile, &HeroStatsFromMeta::Attack));
}

bool HeroHealth::IsMet() const {
    PlayerProfile* profile = Profile();
    return profile && Value.IsMet(EquipmentStat(*profile, &HeroStatsFromMeta::Health));
}

bool DaysInGame::IsMet() const {
    PlayerProfile* profile = Profile();
    return profile && Days.IsMet(profile->Time().DaysInGame());
}

bool ActiveDaysByMod::IsMet() const {
    PlayerProfile* profile = Profile();
    if (!profile) {
        return false;
    }
    const int days = profile->Time().AcitveDays();
    // The remainder makes a repeating schedule: with Mod 7, active days 2, 9 and 16 all compare as
    // 2. Mod 0 must bypass the division and compares the plain count.
    return Days.IsMet(Mod == 0 ? days : days % Mod);
}

bool GoldCount::IsMet() const {
    PlayerProfile* profile = Profile();
    return profile && Count.IsMet(profile->Resources().Gold());
}

bool GemsCount::IsMet() const {
    PlayerProfile* profile = Profile();
    return profile && Count.IsMet(profile->Resources().Gems());
}

bool HasEnergy::IsMet() const {
    PlayerProfile* profile = Profile();
    return profile && Amount.IsMet(profile->Energy().GetAmount());
}

bool ItemsCount::IsMet() const {
    Log::Error("TODO");
    return false;
}

bool IsPlayerEverUpgradeItem::IsMet() const {
    PlayerProfile* profile = Profile();
    if (!profile) {
        return false;
    }
    // Level 1 counts as not upgraded, and an empty list of class levels gives false.
    return std::ranges::any_of(profile->Equip().ClassLevels(), [](int32_t level) { return level > 1; });
}

bool PlayerHasDefaultName::IsMet() const {
    PlayerProfile* profile = Profile();
    // Only the text is compared, so a player who types this very name counts as still having the
    // default.
    return profile && profile->Avatar().Name() == DefaultName;
}

bool PlayerHasDefaultIcon::IsMet() const {
    PlayerProfile* profile = Profile();
    return profile && profile->Avatar().Icon() == -1;
}

bool PrefsInf::IsMet() const {
    PlayerProfile* profile = Profile();
    // An unset key reads as 0, so a comparator that accepts 0 is met before anything was stored.
    return profile && Value.IsMet(profile->Prefs().GetInt(Key, 0));
}

}

}
