#pragma once

#include "battle/runtime/core/IMetaHandler.h"

#include <string>

namespace game {

class Hero;
class PlayerProfile;

/// The meta-game's answers to the battle: the hero prepared from the profile, the result screen that closes a battle,
/// the boss chest of boss waves, meta rewards split into drops, and the small questions of the battle. It keeps no
/// state and reads everything through the current profile; a battle before the game has loaded has none, and gets the
/// answers of a battle without a meta-game.
class BattleHandler : public IMetaHandler {
public:
    int MainChainLevel() override;
    std::vector<Ref<DropItemConfig>> CreateFromRewardSplit(IDroppedReward& reward) override;
    void ApplyProfileTo(Battle& battle) override;
    void OnBeforeArenaMakeConfig(BattleType type) override {}
    void OnBattleStarted(Battle& battle) override;
    Ref<Cells::Ref<bool>> OnArenaStarted(Battle& battle) override;
    void OnWaveCompleted(Battle& battle, bool win, IUnitDeath* lastBossDeath) override;
    /// Gold goes straight to the battle's collected gold; anything else stays among its meta rewards.
    bool AddReward(BattleStats& stats, IDroppedReward& reward) override;
    std::vector<UnitConfigRef> GetLevelUnlockEnemies(int level) override;
    std::vector<Ref<IDroppedReward>> GetRewardsForRegularEnemiesDrop(int level) override;
    HapticTypes ReceiveDamageHaptic() override;
    void OpenMainMenu() override;
    bool OnHeroDeath() override;
    bool Win() override { return true; }
    std::string GetPlayerName() override;
    int GetRollbackChainLevel() override;
    int GetRollbackChainLevelsCount() override;
    std::vector<Ref<ArcherBattleSkillConfig>> GetArcherBattleSkills() override;
    Ref<ArcherBattleSkillConfig> GetArcherExperienceBattleSkill() override;
    void SetToSlotSkills(Transform& container) override;

    /// Opens the result screen that the hero's statistics ask for, once the battle is won or lost.
    void ShowBattleCompletedUI();

protected:
    /// None before the game has loaded.
    static PlayerProfile* Profile();

    /// The template of the rollback chain's level caption, shown at the top of a chain battle.
    static constexpr const char* ChainLevelCaptionTemplate = "Modes/Rollback/RollbackWave";
    /// The archer's meta-skill slot as the battle shows it.
    static constexpr const char* ArcherSlotTemplate = "Archer/TraderSlot";

private:
    static void ShowDebugResult();
    static void ShowChainLevelCaption();
    static void ShowCollectedGold(Battle& battle);
    static void ShowChampionsBattleProgress(Battle& battle);
    void ApplyOwnHeroes(Battle& battle);
    /// A fight between players: every hero from its owner's published hero, then the power handicap.
    void ApplyPublicHeroes(Battle& battle);
    /// Which parts of a published hero the fight applies.
    struct PublicHeroFlags {
        bool Traits = false;
        bool Evolve = false;
        bool Pets = false;
    };
    PublicHeroFlags GetPublicHeroFlags(const Battle& battle);
    /// Whose published hero that hero fights with; empty for an opponent that is not known.
    std::string GetHeroPlayerId(const Battle& battle, const Hero& hero);
    void ApplyPublicHero(Battle& battle, Hero& hero, const std::string& playerId, const PublicHeroFlags& flags);
    void ApplyPublicHeroesHandicap(Battle& battle);
    /// The arena's scores: drops of the collected kinds, under the arena's icon.
    void ShowPvpScores(Battle& battle);
    /// Adds to the damage that each hero takes: the first to the player's, the second to every other.
    static void ApplyPowerHandicap(Battle& battle, float toMe, float toOpponent);
    /// Shows the rollback chain's choice before the battle; false when there is no popup to show.
    bool WaitForBonusChoice(Battle& battle, const Ref<Cells::Ref<bool>>& started);
};

}
