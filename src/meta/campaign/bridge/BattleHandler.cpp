#include "meta/campaign/bridge/BattleHandler.h"

#include "battle/behaviours/vocabulary/UnitActionList.h"
#include "battle/behaviours/vocabulary/hero/RewardActions.h"
#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/arena/LevelsConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/BattleScoreCounterUI.h"
#include "battle/runtime/hud/BattleUI.h"
#include "battle/runtime/spawning/SpawnConfig.h"
#include "battle/units/effects/Drop.h"
#include "battle/units/unit/IUnitDeath.h"
#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/scene/Templates.h"
#include "meta/avatars/AvatarComponent.h"
#include "meta/campaign/bridge/ModeBattles.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/main_chain/MainLevelGeneratorComponent.h"
#include "meta/events/archer/ArcherComponent.h"
#include "meta/events/archer/ArcherTraderSlotUI.h"
#include "meta/events/champions/ChampionsBattleComponent.h"
#include "meta/events/champions/ChampionsBattleProgressUI.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/frontier/FrontierPartSkills.h"
#include "meta/events/survival/SurvivalComponent.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/modes/rollback/RollbackChainComponent.h"
#include "meta/modes/rollback/RollbackSelectBonusUI.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/generators/LevelsRewardConfig.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/kinds/RandomRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/SystemMessageUI.h"

namespace game {

DESCRIBE(BattleHandler, IMetaHandler) {}

PlayerProfile* BattleHandler::Profile() {
    return IGetCurrentPlayer::Profile().Get();
}

int BattleHandler::MainChainLevel() {
    return Profile() ? Profile()->MainChain().Level() : IMetaHandler::MainChainLevel();
}

/// As many drops as the arena's features make of one, each with a reward of its own: a random reward draws anew.
std::vector<Ref<DropItemConfig>> BattleHandler::CreateFromRewardSplit(IDroppedReward& reward) {
    if (!Profile()) {
        return {};
    }
    const BattleConfig::DropConfig& drops = Battle::Config->Drop;
    const int count = Battle::Active->Arena->Config->Features->ApplyDropCountMultiplier(1, *drops.Reward);
    std::vector<Ref<DropItemConfig>> items;
    for (int index = 0; index < count; ++index) {
        Ref<IDroppedReward> split = Ref<IDroppedReward>(&reward);
        if (auto* random = dynamic_cast<RandomReward*>(&reward); random && random->Random) {
            split = Profile()->Resources().GetRandomReward(*random->Random);
        }
        Ref<UnitActions::List> actions;
        Ref<DropItemConfig> item = drops.InstantiateRewardObject(*split, actions);
        const Ref<HeroActions::AddReward> add = New<HeroActions::AddReward>();
        add->Reward = split;
        actions->Actions.push_back(add);
        items.push_back(item);
    }
    return items;
}

void BattleHandler::ApplyProfileTo(Battle& battle) {
    if (IsAnyOf(battle.Type(), {BattleType::Pvp, BattleType::ClanWar}) && Profile()) {
        ApplyPublicHeroes(battle);
    } else {
        ApplyOwnHeroes(battle);
    }
    if (battle.Type() == BattleType::Chain && Profile() && battle.Hero) {
        Profile()->RollbackChain().ApplyBonusesToHero(*battle.Hero);
    }
    if (battle.Type() == BattleType::Main) {
        ShowCollectedGold(battle);
    }
    ShowChampionsBattleProgress(battle);
}

/// Every battle but a fight between players: the mode's own set-up, else the spawn's hero, else the profile's.
void BattleHandler::ApplyOwnHeroes(Battle& battle) {
    const Ref<IHeroData>& spawnData = battle.Arena && battle.Arena->Spawn ? battle.Arena->Spawn->HeroApply : nullptr;
    for (const Ref<Hero>& hero : battle.Heroes) {
        if (Profile()) {
            hero->PlayerId = Profile()->PlayfabId();
        }
        if (ModeBattles::TrySetUpHero(battle.Type(), *hero)) {
            // The mode dresses its hero itself: the virus lab with its run's skills, the tower-defence event with its
            // armour and weapons.
        } else if (battle.Type() == BattleType::Survival && Profile()) {
            // The run is fought with the event's loadout, not the player's own gear.
            Profile()->Survival().ApplyToHero(*hero, battle);
        } else if (battle.Type() == BattleType::Archer && Profile()) {
            // The archer wears the player's look but fights with the event's weapon and meta skills.
            Profile()->Archer().ApplyToHero(*hero);
        } else if (battle.Type() == BattleType::Frontier && Profile()) {
            // The season's hero with the frontier skills, not the player's equipment.
            Profile()->Frontier().Skills().ApplyToHero(*hero);
        } else if (spawnData) {
            spawnData->ApplyToHero(*hero, true, true);
        } else if (Profile()) {
            Profile()->ApplyToHero(*hero, true, true);
        }
    }
}

/// A campaign battle of a player in the champions bracket shows the lead over the current opponent at the top.
void BattleHandler::ShowChampionsBattleProgress(Battle& battle) {
    if (!Profile() || !ChampionsBattleComponent::CountsUltimateForBattle(battle)) {
        return;
    }
    const ChampionsBattleComponent& champions = Profile()->ChampionsBattle();
    if (!champions.IsPlayerInBracket() || !champions.Config() || !champions.Config()->ProgressUI) {
        return;
    }
    BattleUI::Instantiate(champions.Config()->ProgressUI, BattleUI::Anchors::UpCenter, true);
}

/// A campaign battle counts the gold its hero has picked up, under the gold icon: one row, however many arenas the
/// battle chains.
void BattleHandler::ShowCollectedGold(Battle& battle) {
    const Handle<BattleScoreCounterUI>& counter = BattleScoreCounterUI::Instance;
    if (!counter || !counter->Scores.empty()) {
        return;
    }
    const Ref<Sprite> icon = Game::Config() && Game::Config()->Visual ? Game::Config()->Visual->GoldIcon : nullptr;
    const Handle<Battle> counted(&battle);
    counter->Add(icon, [counted] {
        if (!counted || !counted->Hero) {
            return std::string{};
        }
        return StringExtensions::ToCurrenyString(counted->Hero->BattleStats->GoldCollected());
    });
}

void BattleHandler::OnBattleStarted(Battle& battle) {
    battle.OnBattleCompleted.Add(this, &BattleHandler::ShowBattleCompletedUI);
}

/// A chain battle that waits for a bonus choice begins once the choice popup is gone, unless the battle went first.
Ref<Cells::Ref<bool>> BattleHandler::OnArenaStarted(Battle& battle) {
    const Ref<Cells::Ref<bool>> started = New<Cells::Ref<bool>>();
    if (battle.Type() == BattleType::Chain && Profile()) {
        ShowChainLevelCaption();
        RollbackChainComponent& chain = Profile()->RollbackChain();
        if (chain.IsNeedSelectBonus() && WaitForBonusChoice(battle, started)) {
            return started;
        }
        chain.OnLevelStarted();
    }
    ApplyProfileTo(battle);
    started->Value = true;
    return started;
}

/// A boss level's chest falls where its boss died; a boss level ended otherwise drops it at the centre.
void BattleHandler::OnWaveCompleted(Battle& battle, bool win, IUnitDeath* lastBossDeath) {
    if (!win) {
        return;
    }
    const Ref<IUnitDrop>& bossDrop = Battle::Config->Drop.BossDrop;
    const bool main = battle.Type() == BattleType::Main;
    if (lastBossDeath) {
        const Handle<Transform> view = lastBossDeath->View();
        const Vector2 position = view ? view->Position2D() : Vector2{};
        if (main && bossDrop) {
            Drop::Create(bossDrop, position);
            return;
        }
        if (battle.Type() == BattleType::Chain && Profile() && Profile()->RollbackChain().GetBossDrop()) {
            Drop::Create(Profile()->RollbackChain().GetBossDrop(), position);
        }
        return;
    }
    // A boss level without a configured chest drops nothing rather than an empty rule.
    if (main && bossDrop && Profile() && Profile()->MainLevelGenerator().IsBossLevel(MainChainLevel())) {
        Drop::Create(bossDrop, Vector2{});
    }
}

bool BattleHandler::AddReward(BattleStats& stats, IDroppedReward& reward) {
    const auto* gold = dynamic_cast<GoldReward*>(&reward);
    if (!gold) {
        return false;
    }
    stats.SetGoldCollected(stats.GoldCollected() + gold->Amount());
    return true;
}

std::vector<UnitConfigRef> BattleHandler::GetLevelUnlockEnemies(int level) {
    if (!Profile()) {
        return {};
    }
    return Profile()->MainChain().Config()->Levels->GetLevelUnlockEnemies(level);
}

std::vector<Ref<IDroppedReward>> BattleHandler::GetRewardsForRegularEnemiesDrop(int level) {
    if (!Profile()) {
        return {};
    }
    const std::optional<RewardList> rewards =
        Profile()->MainChain().Config()->Rewards->GetRewardsForRegularEnemiesDrop(level);
    if (!rewards) {
        return {};
    }
    return {rewards->begin(), rewards->end()};
}

HapticTypes BattleHandler::ReceiveDamageHaptic() {
    if (!Game::Config() || !Game::Config()->Visual) {
        return IMetaHandler::ReceiveDamageHaptic();
    }
    return Game::Config()->Visual->Haptic.ReceiveDamage;
}

void BattleHandler::OpenMainMenu() {
    Game::OpenMainMenu(nullptr, true);
}

/// A mode that takes over its hero's death (the virus lab) is left to it.
bool BattleHandler::OnHeroDeath() {
    return !(Battle::Active && ModeBattles::TryHandleHeroDeath(Battle::Active->Type()));
}

std::string BattleHandler::GetPlayerName() {
    return Profile() ? Profile()->Avatar().Name() : std::string{};
}

std::vector<Ref<ArcherBattleSkillConfig>> BattleHandler::GetArcherBattleSkills() {
    if (!Profile() || !Profile()->Archer().Config()) {
        return {};
    }
    return Profile()->Archer().Config()->BattleSkills;
}

Ref<ArcherBattleSkillConfig> BattleHandler::GetArcherExperienceBattleSkill() {
    if (!Profile() || !Profile()->Archer().Config()) {
        return {};
    }
    return Profile()->Archer().Config()->ExperienceBattleSkill;
}

/// One slot view for every open slot that holds a meta skill, its buttons disabled: the battle only shows them.
void BattleHandler::SetToSlotSkills(Transform& container) {
    if (!Profile() || !Profile()->Archer().Config()) {
        return;
    }
    ArcherComponent& archer = Profile()->Archer();
    const Handle<SceneObject> slotTemplate = Templates::Require(ArcherSlotTemplate);
    for (int slot = 0; slot < archer.SlotsCount(); ++slot) {
        if (!archer.IsSlotUnlocked(slot) || !archer.GetSlotSkill(slot)) {
            continue;
        }
        const Handle<SceneObject> view = Instantiate(slotTemplate, Handle<Transform>(&container));
        view->SetActive(true);
        view->GetComponent<ArcherTraderSlotUI>()->SetTo(slot, {}, true);
    }
}

int BattleHandler::GetRollbackChainLevel() {
    return Profile() ? Profile()->RollbackChain().Level() : 0;
}

int BattleHandler::GetRollbackChainLevelsCount() {
    if (!Profile() || !Profile()->RollbackChain().Config()) {
        return 0;
    }
    return Profile()->RollbackChain().Config()->LevelsInChain;
}

/// The profile is applied only while the battle that waited is still the active one: the popup is also destroyed when
/// the player leaves for the menu or the scene unloads.
bool BattleHandler::WaitForBonusChoice(Battle& battle, const Ref<Cells::Ref<bool>>& started) {
    const Handle<SceneObject>& popupTemplate = Game::Config() && Game::Config()->Visual
                                                   ? Game::Config()->Visual->UI.RollbackSelectBonusUI
                                                   : Handle<SceneObject>{};
    const Handle<SceneObject> popup = popupTemplate ? UI::ShowPopup(popupTemplate) : Handle<SceneObject>{};
    const Handle<RollbackSelectBonusUI> choice = popup ? popup->GetComponent<RollbackSelectBonusUI>() : nullptr;
    if (!choice) {
        return false;
    }
    choice->Init(nullptr, 1, -1);
    const Handle<Battle> waiting(&battle);
    choice->OnDestroyed.Add([this, waiting, started] {
        if (!waiting || Battle::Active.Get() != waiting.Get()) {
            return;
        }
        ApplyProfileTo(*waiting);
        started->Value = true;
    });
    return true;
}

void BattleHandler::ShowBattleCompletedUI() {
    switch (Battle::Active->Hero->BattleStats->BattleCompletedUI) {
    case BattleStats::BattleCompletedUIType::Default:
        UI::ShowPopup(Battle::Config->UI.BattleCompletedUI);
        break;
    case BattleStats::BattleCompletedUIType::Pvp:
        UI::ShowPopup(Battle::Config->UI.BattleCompletedPVPUI);
        break;
    case BattleStats::BattleCompletedUIType::Debug:
        ShowDebugResult();
        break;
    case BattleStats::BattleCompletedUIType::None:
        break;
    }
}

/// The run's level stands under the wave counter for the whole chain battle.
void BattleHandler::ShowChainLevelCaption() {
    BattleUI::Instantiate(Templates::Require(ChainLevelCaptionTemplate), BattleUI::Anchors::UpCenter);
}

/// A developer's battle names its result and starts again.
void BattleHandler::ShowDebugResult() {
    static const Callback restart = [] {
        Game::Deinit();
        Game::StartBattle(true);
    };
    SystemMessageUI::Show({
        .MainText = EnumName(Battle::Active->Hero->BattleStats->Result),
        .OkButtonText = Localized("OK_Button_Text"),
        .YesAction = restart,
    });
}

}
