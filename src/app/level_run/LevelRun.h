#pragma once

#include "battle/runtime/arena/ArenaConfig.h"
#include "engine/object/Event.h"
#include "meta/campaign/bridge/BattleHandler.h"
#include "meta/menu/IMainChainRun.h"

namespace engine {
class AudioClip;
}

namespace game {

class LevelsConfig;
class MainLevelGeneratorComponent;
class WeaponConfig;

/// The battle's meta handler while the meta-game is being built: arms the hero and plays the catalogue's levels. Once
/// the game has loaded, the campaign's result screen ends each battle; before, the run shows its own result.
class LevelRun final : public BattleHandler, public IMainChainRun {
public:
    Ref<LevelsConfig> Catalogue;
    /// The balance of the run's own battles, before the game has loaded, by level; the last serves those beyond.
    std::vector<ArenaConfig::ScaleConfig> Difficulties;
    Ref<WeaponConfig> Weapon;
    int Revives = 1;  ///< In each attempt.
    Ref<AudioClip> Music;
    Ref<AudioClip> VictorySound;
    Ref<AudioClip> DefeatSound;

    /// Counted from 1.
    int Level = 1;
    /// Whether the bot plays the hero, from the next battle on.
    bool Autoplay = false;

    /// The handler of the asset "BattleConfig", which this makes the configuration of all battles.
    static LevelRun& Install();

    /// The catalogue's presets, or as far as the level map goes when the catalogue generates the levels beyond them.
    int LevelCount() const override;
    /// Whether the catalogue generates the levels beyond its presets.
    bool IsEndless() const;
    /// The catalogue's levels, read without a profile.
    MainLevelGeneratorComponent& Generator() const override;
    /// Leaves the battle in progress and loads that level: through the game's scene change once the game has loaded,
    /// at once before. Throws when the catalogue has none such.
    void Play(int level) override;
    /// Starts that level through the game's scene change, which saves the profile and tells its components. The main
    /// chain puts the player at that level first, as winning up to it would have.
    void Start(int level, Callback onCompleted = {});
    /// Stops the battle in progress and takes its result off the screen. Loading a scene must follow.
    static void Leave();
    /// Leaves the battle in progress and loads the battle scene with these settings.
    static void Launch(const Ref<ArenaConfig>& settings);
    void CheckContent() const;

    int MainChainLevel() override { return Level; }
    void ApplyProfileTo(Battle& battle) override;
    void OnBattleStarted(Battle& battle) override;
    Ref<Cells::Ref<bool>> OnArenaStarted(Battle& battle) override;
    void OnWaveCompleted(Battle& battle, bool win, IUnitDeath* lastBossDeath) override;
    std::vector<UnitConfigRef> GetLevelUnlockEnemies(int level) override;
    /// Past the first level the main menu opens; before it there is no menu to go back to, and the level starts again.
    void OpenMainMenu() override;

private:
    static bool HasGame();
    /// Whether the battle in progress has no result yet and would end on the campaign's own result screen.
    static bool LeavesThroughResultScreen();
    static void CheckDifficulty(const ArenaConfig::ScaleConfig& scale, size_t index);
    void CheckLevel(int level) const;
    Ref<ArenaConfig> MakeArenaConfig() const;
    Ref<ArenaConfig> MakeCampaignArenaConfig() const;
    Callback PlayLater(int level);
    void ShowResult();
    void ShowVictory();
    void ShowDefeat();

    mutable Ref<MainLevelGeneratorComponent> _generator;
};

}
