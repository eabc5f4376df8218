#include "app/level_run/LevelRun.h"

#include "battle/behaviours/bot/BotV4Core.h"
#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/LevelsConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleLauncher.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/BattleCamera.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/effects/Drop.h"
#include "battle/units/unit/IUnitDeath.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "core/pools/SceneObjectPool.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scenes.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/main_chain/MainLevelGeneratorComponent.h"
#include "meta/menu/MainMenuBattleConfig.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/audio/Music.h"
#include "presentation/audio/Sounds.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/SystemMessageUI.h"

#include <algorithm>

namespace game {

namespace {

/// The battle leaves the camera in the close-up of the hero's death.
void ReviveHero() {
    Battle& battle = *Battle::Active;
    if (battle.Revive() && battle.BattleCamera) {
        battle.BattleCamera->SetToFollowHero();
    }
}

}

DESCRIBE(LevelRun, BattleHandler) {
    FIELD(Catalogue);
    FIELD(Difficulties);
    FIELD(Weapon);
    FIELD(Revives);
    FIELD(Music);
    FIELD(VictorySound);
    FIELD(DefeatSound);
}

LevelRun& LevelRun::Install() {
    Battle::SetConfig(Assets::Require<BattleConfig>("BattleConfig"));
    return *Cast<LevelRun>(Battle::Config->Meta);
}

/// A catalogue that generates its levels goes on as far as the level map lays them out.
int LevelRun::LevelCount() const {
    const int presets = static_cast<int>(Catalogue->LevelPresets.size());
    if (!IsEndless()) {
        return presets;
    }
    const auto& map = *Assets::Require<MainMenuBattleConfig>("MainMenuBattleConfig");
    if (map.Segments.empty()) {
        return presets;
    }
    const MainMenuBattleConfig::SegmentData& last = map.Segments.back();
    return std::max(presets, last.StartLevel + last.LevelsCount - 1);
}

bool LevelRun::IsEndless() const {
    return Catalogue->GenerateLevels.LevelsInSegment > 0;
}

void LevelRun::Play(int level) {
    if (Game::Inited()) {
        Start(level);
        return;
    }
    CheckLevel(level);
    Level = level;
    Launch(MakeArenaConfig());
    game::Music::PlayMusic(Music);
}

void LevelRun::Start(int level, Callback onCompleted) {
    CheckLevel(level);
    Level = level;
    IGetCurrentPlayer::Profile()->MainChain().CheatSetLevel(level);
    Leave();
    const Ref<ArenaConfig> settings = MakeArenaConfig();
    BattleLauncher::SetBattleSettings(settings);
    Game::StartBattle(true, std::move(onCompleted), settings);
    game::Music::PlayMusic(Music);
}

void LevelRun::CheckLevel(int level) const {
    if (level < 1 || level > LevelCount()) {
        Throw(Format("There is no level {0}: they run from 1 to {1}", level, LevelCount()));
    }
}

void LevelRun::Leave() {
    DestroyImmediate(SystemMessageUI::CurrentBox ? &SystemMessageUI::CurrentBox->GetSceneObject() : nullptr);
    Battle::Exit();
}

void LevelRun::Launch(const Ref<ArenaConfig>& settings) {
    Leave();
    BattleLauncher::SetBattleSettings(settings);
    Scenes::Load("Battle");
    Battle::Config->Pool.Fill(*Battle::Active->Pool, Battle::Active->BattleSpawnedRoot);
}

void LevelRun::CheckContent() const {
    if (Difficulties.empty() || Catalogue->LevelPresets.empty()) {
        Throw("A run needs a level and a difficulty");
    }
    for (size_t index = 0; index < Difficulties.size(); ++index) {
        CheckDifficulty(Difficulties[index], index);
    }
}

/// A factor left at its default of zero gives enemies no health or no spawns, and the level never ends.
void LevelRun::CheckDifficulty(const ArenaConfig::ScaleConfig& scale, size_t index) {
    const bool scalesAll = scale.Hp > 0.0f && scale.Damage > 0.0f && scale.BossHp > 0.0f && scale.BossDamage > 0.0f;
    if (!scalesAll || scale.Amount == 0.0f || scale.SpawnIntervalScale <= 0.0f) {
        Throw(Format("Difficulties[{0}] needs Amount, SpawnIntervalScale, Hp, Damage, BossHp and BossDamage; "
                     "none of them may be 0",
                     index));
    }
}

/// Once the game has loaded, the profile's hero fights; a hero that carries no weapon yet takes the run's.
void LevelRun::ApplyProfileTo(Battle& battle) {
    if (HasGame()) {
        BattleHandler::ApplyProfileTo(battle);
    }
    for (const Ref<Hero>& hero : battle.Heroes) {
        if (hero->GetWeapons().empty()) {
            hero->AddWeapon(*Weapon, -1, true);
        }
    }
}

/// Once the game has loaded, the campaign's result screen closes the battle; before, the run shows its own.
void LevelRun::OnBattleStarted(Battle& battle) {
    if (HasGame()) {
        BattleHandler::OnBattleStarted(battle);
    } else {
        battle.OnBattleCompleted.Add(this, &LevelRun::ShowResult);
    }
    if (Autoplay) {
        BotV4Core::Attach(*battle.Hero);
    }
}

/// Once the game has loaded, the campaign's handler prepares the battle, which may wait for a choice of the player.
Ref<Cells::Ref<bool>> LevelRun::OnArenaStarted(Battle& battle) {
    if (HasGame()) {
        return BattleHandler::OnArenaStarted(battle);
    }
    ApplyProfileTo(battle);
    return nullptr;
}

/// A chain battle drops the chain's own boss chest.
void LevelRun::OnWaveCompleted(Battle& battle, bool win, IUnitDeath* lastBossDeath) {
    if (HasGame() && battle.Type() == BattleType::Chain) {
        BattleHandler::OnWaveCompleted(battle, win, lastBossDeath);
        return;
    }
    if (win && lastBossDeath && lastBossDeath->View() && Battle::Config->Drop.BossDrop) {
        Drop::Create(Battle::Config->Drop.BossDrop, lastBossDeath->View()->Position2D());
    }
}

std::vector<UnitConfigRef> LevelRun::GetLevelUnlockEnemies(int level) {
    return Catalogue->GetLevelUnlockEnemies(level);
}

/// A battle given up before its end leaves through the campaign's result screen, which settles it as a loss and
/// reports the exit; a battle with a result screen of its own goes straight to the menu.
void LevelRun::OpenMainMenu() {
    if (!HasGame() || Level < 2) {
        PlayLater(Level)();
        return;
    }
    Loop::Post([] {
        if (LeavesThroughResultScreen()) {
            UI::ShowPopup(Battle::Config->UI.BattleCompletedUI);
            return;
        }
        Leave();
        Game::OpenMainMenu(nullptr, true, {});
    });
}

bool LevelRun::LeavesThroughResultScreen() {
    const Ref<Battle>& battle = Battle::Active;
    if (!battle || !battle->Hero || !battle->Arena || !Battle::Config->UI.BattleCompletedUI) {
        return false;
    }
    const BattleStats& stats = *battle->Hero->BattleStats;
    return stats.Result == BattleStats::Results::None &&
           stats.BattleCompletedUI == BattleStats::BattleCompletedUIType::Default;
}

bool LevelRun::HasGame() {
    return Game::Inited() && IGetCurrentPlayer::Profile();
}

/// Once the game has loaded, the campaign builds the level's battle, scales its enemies to the hero's power and settles
/// it; before, the run plays the level with its own balance.
Ref<ArenaConfig> LevelRun::MakeArenaConfig() const {
    if (Game::Inited() && IGetCurrentPlayer::Profile()) {
        return MakeCampaignArenaConfig();
    }
    const Ref<ArenaConfig> config = New<ArenaConfig>();
    config->BattleType = BattleType::Main;
    config->Infos = Generator().GetLevel(Level);
    config->Scale = Difficulties[std::min<size_t>(Level, Difficulties.size()) - 1];
    config->Drop.MainChainLevel = Level;
    config->Features->MainChainLevel = Level;
    for (const ArenaInfo& arena : config->Infos) {
        config->Features->ApplyFeatures(arena.FeatureIds);
    }
    return config;
}

Ref<ArenaConfig> LevelRun::MakeCampaignArenaConfig() const {
    return IGetCurrentPlayer::Profile()->MainChain().GetArenaConfig(Level, -1, false);
}

MainLevelGeneratorComponent& LevelRun::Generator() const {
    if (!_generator) {
        _generator = New<MainLevelGeneratorComponent>();
        _generator->UseCatalogue(Catalogue);
    }
    return *_generator;
}

/// A button's action runs amid the objects that the load would destroy, so the load waits for the next frame.
Callback LevelRun::PlayLater(int level) {
    return [run = Handle(this), level] { Loop::Post([run, level] { run->Play(level); }); };
}

void LevelRun::ShowResult() {
    if (Battle::Active->Hero->BattleStats->Result == BattleStats::Results::Win) {
        ShowVictory();
    } else {
        ShowDefeat();
    }
}

void LevelRun::ShowVictory() {
    const BattleStats& stats = *Battle::Active->Hero->BattleStats;
    const bool isLast = Level == LevelCount();
    Sounds::Play(VictorySound);
    SystemMessageUI::Show({
        .MainText = Localized(isLast ? "run.finished" : "run.cleared", Level, stats.Kills, stats.GoldCollected()),
        .Caption = Localized("run.victory"),
        .OkButtonText = Localized(isLast ? "run.play_again" : "run.next"),
        .YesAction = PlayLater(isLast ? 1 : Level + 1),
        .Banner = Assets::Require<Sprite>("UI/Banners/Victory"),
    });
}

void LevelRun::ShowDefeat() {
    const Hero& hero = *Battle::Active->Hero;
    SystemMessageUI::Message message = {
        .MainText = Localized(hero.Health->IsDead ? "run.fallen" : "run.goal_failed", Level),
        .Caption = Localized("run.defeat"),
        .OkButtonText = Localized("run.retry"),
        .YesAction = PlayLater(Level),
        .Banner = Assets::Require<Sprite>("UI/Banners/Defeat"),
    };
    if (hero.Health->IsDead && hero.BattleStats->Resurrections < Revives) {
        message.NoButtonText = std::exchange(message.OkButtonText, Localized("run.revive"));
        message.NoCloseAction = std::exchange(message.YesAction, ReviveHero);
    }
    Sounds::Play(DefeatSound);
    SystemMessageUI::Show(message);
}

}
