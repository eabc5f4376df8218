/*
 * Settles a finished battle as the result screen opens, then takes the player on from it.
 * WhenCreated hands the battle to Settle, which fills the panels, ends the level in the main chain
 * and, for a shown win, lists the rewards. From there the player may close the screen, retry,
 * revive or return to the battle. Close leads to LeaveBattle, which sends analytics and picks the
 * next place: the chain, the clan war or the main menu. RewardsToShowInMeta links the two halves,
 * filled by ShowWin and passed on by LeaveBattle. The time controller is paused while the screen
 * is up.
 */
#include "meta/campaign/result/BattleCompletedUI.h"

#include "battle/behaviours/level/Goal.h"
#include "battle/behaviours/level/TimeConditions.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleLauncher.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/BattleCamera.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/BattleStatistics.h"
#include "battle/runtime/hud/MarksOnScreenUI.h"
#include "battle/units/UnitHealth.h"
#include "core/services/TimeController.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/ui/Label.h"
#include "meta/ads/Ads.h"
#include "meta/analytics/Analytics.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/result/BattleCompletedHeaderUI.h"
#include "meta/campaign/result/BattleResult.h"
#include "meta/campaign/result/OrderBoardChangeUI.h"
#include "meta/campaign/views/ItemTooltipUI.h"
#include "meta/clans/war/ClanWarComponent.h"
#include "meta/menu/ItemListUI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/modes/rollback/RollbackChainComponent.h"
#include "meta/modes/rollback/RollbackSelectBonusUI.h"
#include "meta/moneybox/MoneyBoxAddedUI.h"
#include "meta/moneybox/MoneyboxComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/RewardsExtension.h"
#include "meta/rewards/generators/LevelsRewardConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <cmath>

namespace game {

namespace {

// The steps below dereference the hero and the arena untested, so each path to them has to pass
// this check first.
bool HasHeroAndArena() {
    return Battle::Active && Battle::Active->Hero && Battle::Active->Arena;
}

// Decides only what the screen shows. The battle's own result stays as it was, and LeaveBattle and
// ContinueChain read that one: a lost clan raid opens the win panel, yet goes into BattleResult as
// a loss.
BattleStats::Results ShownResult(const Battle& battle, BattleStats::Results result) {
    if (battle.Type() == BattleType::ClanRaid) {
        return BattleStats::Results::Win;
    }
    // A boss of the clan war is fought for its damage: every battle against it ends as a win.
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (battle.Type() == BattleType::ClanWar && profile && profile->ClanWar().IsBossBattle()) {
        return BattleStats::Results::Win;
    }
    return result;
}

bool LostOnTime(const BattleStats& stats) {
    if (!stats.CompleteGoal || !stats.CompleteGoal->Config) {
        return false;
    }
    return Cast<Conditions::Timer>(stats.CompleteGoal->Config->FailCondtion) != nullptr;
}

// The order of the tests decides when more than one fits: time comes first, then the hero's death,
// and a failed task is what remains.
std::string LoseReason(const Battle& battle) {
    if (LostOnTime(*battle.Hero->BattleStats)) {
        return Localized("battle_completed_ui.lose.time");
    }
    if (battle.Hero->Health->IsDead) {
        return Localized("battle_completed_ui.lose.strong");
    }
    return Localized("battle_completed_ui.lose.failed_task");
}

// The gold that the reward config lists for the level, not what EndLevel grants; 0 when the config
// or its rewards are missing.
int LevelGold(PlayerProfile& profile, int level) {
    const MainChainComponent& chain = profile.MainChain();
    if (!chain.Config() || !chain.Config()->Rewards) {
        return 0;
    }
    return RewardsExtension::GetGold(chain.Config()->Rewards->GetRewards(level));
}

}

// Each panel and label is optional, so a layout may leave some out; the code tests a handle before
// it uses it, and a new field needs the same care.
DESCRIBE(BattleCompletedUI, BehaviourWithPlayerProfile) {
    FIELD(WinPanel).Optional();
    FIELD(LosePanel).Optional();
    FIELD(LoseDescription).Optional();
    FIELD(Rewards).Optional();
    FIELD(RewardTooltip).Optional();
    FIELD(MoneyBoxAddPanel).Optional();
    FIELD(OrderBoardChangeUI).Optional();
    FIELD(BattleCompletedHeaderUI).Optional();
    FIELD(RetryButton).Optional();
    FIELD(EnableMarkUI).Optional();
    METHOD(Close);
    METHOD(Retry);
    METHOD(Revive);
    METHOD(ReturnToGame);
    METHOD(ReviveByAds);
    METHOD(OnNext);
}

/// A battle left before its end has nothing to show.
void BattleCompletedUI::WhenCreated() {
    // Made before the check because Close, on the early return, already passes it on in the
    // BattleResult.
    RewardsToShowInMeta = New<ReceivedRewards>();
    if (!HasHeroAndArena() || Battle::Active->Hero->BattleStats->Result == BattleStats::Results::None) {
        Close();
        return;
    }
    Settle(*Battle::Active);
}

void BattleCompletedUI::Settle(Battle& battle) {
    BattleStats& stats = *battle.Hero->BattleStats;
    const BattleStats::Results shown = ShownResult(battle, stats.Result);
    const bool lost = shown == BattleStats::Results::Lose;
    if (lost && LoseDescription) {
        LoseDescription->SetText(LoseReason(battle));
    }
    stats.CanSave = true;
    // Read before EndLevel, so that the gold and the header stay with the level just fought even
    // if ending it moves the chain on.
    const int level = Profile().MainChain().Level();
    if (WinPanel) {
        WinPanel->SetActive(shown == BattleStats::Results::Win);
    }
    if (LosePanel) {
        LosePanel->SetActive(lost);
    }
    if (RetryButton) {
        RetryButton->SetActive(CanRetry(battle));
    }
    if (MoneyBoxAddPanel) {
        MoneyBoxAddPanel->GetSceneObject().SetActive(false);
    }
    // Written before EndLevel is given the battle, so that these two values are already in place
    // by then.
    if (stats.Statistics) {
        stats.Statistics->TakenDamage = stats.HeroDamage;
        stats.Statistics->GoldForLevel = LevelGold(Profile(), level);
    }
    if (BattleCompletedHeaderUI) {
        BattleCompletedHeaderUI->Init(level);
    }
    const Ref<ReceivedRewards> granted = Profile().MainChain().EndLevel(battle);
    if (OrderBoardChangeUI) {
        OrderBoardChangeUI->Init(stats);
    }
    if (shown == BattleStats::Results::Win) {
        ShowWin(battle, granted.Get());
    }
}

/// Opened chests go on to the main menu with what they held; the list here shows the chest itself.
void BattleCompletedUI::ShowWin(Battle& battle, ReceivedRewards* granted) {
    RewardList shownRewards;
    if (granted) {
        // The loop walks a copy, since it removes and adds entries in granted itself. The
        // follow-ups are copied into RewardsToShowInMeta before Remove, which could leave the
        // pointer dangling. A chest that held gold thus goes to the menu as chest plus gold, and
        // stays here as a bare chest.
        for (const Ref<IReward>& reward : RewardList(granted->Rewards)) {
            if (!Cast<IChestReward>(reward)) {
                continue;
            }
            const RewardList* followUps = granted->GetAdditionalRewards(reward);
            RewardsToShowInMeta->Add(reward, followUps ? FollowUpRewards(*followUps) : FollowUpRewards{});
            granted->Remove(reward);
            granted->Add(reward, {});
        }
        shownRewards = granted->GetList();
    }
    // Collected after EndLevel and for main battles only; these rewards go to the menu and are not
    // in the list shown here.
    if (battle.Type() == BattleType::Main) {
        if (const Ref<ReceivedRewards> reached = Profile().MainChain().CollectReachLevelRewards()) {
            RewardsToShowInMeta->Add(*reached);
        }
    }
    ShowRewards(shownRewards);
    const MoneyBoxConfig::Level* box = Profile().Moneybox().GetMoneyBoxLevel();
    if (MoneyBoxAddPanel && box && battle.Type() == BattleType::Main) {
        MoneyBoxAddPanel->Init(box->AddByWinLevel);
    }
}

/// With a tooltip template a tap on a reward opens it; without one, each icon keeps its own tap.
void BattleCompletedUI::ShowRewards(const std::vector<Ref<IReward>>& rewards) {
    if (!Rewards) {
        return;
    }
    if (!RewardTooltip) {
        Rewards->Init(rewards, false);
        return;
    }
    // The list may call this after the screen is gone, so it captures a handle and tests it
    // instead of relying on the raw pointer.
    const auto showTooltip = [screen = Handle<BattleCompletedUI>(this)](const Ref<IIconUIData>& reward) {
        if (screen) {
            screen->ShowRewardTooltip(reward);
        }
    };
    Rewards->Init(std::vector<Ref<IIconUIData>>(rewards.begin(), rewards.end()), showTooltip);
}

void BattleCompletedUI::ShowRewardTooltip(const Ref<IIconUIData>& reward) const {
    const Ref<IReward> shown = Cast<IReward>(reward);
    if (!shown) {
        return;
    }
    if (const Handle<ItemTooltipUI> tooltip = UI::ShowPopup(RewardTooltip)) {
        tooltip->Init(shown);
    }
}

// The pause is taken with this screen as its key; each way out has to release it with the same
// key, or the pause would outlive the screen.
void BattleCompletedUI::WhenStarted() {
    MarksOnScreenUI::SetMarksEnabled(false);
    TimeController::Instance().Pause(this);
}

// Close clears EnableMarkUI first, so the marks stay off on the way out of the battle; after
// Revive or ReturnToGame they take the field's value. Unpause here also covers a screen destroyed
// without DestroyScreen.
void BattleCompletedUI::WhenDestroyed() {
    MarksOnScreenUI::SetMarksEnabled(EnableMarkUI);
    TimeController::Instance().Unpause(this);
}

void BattleCompletedUI::Close() {
    Close(Callback{});
}

void BattleCompletedUI::Close(Callback onMainMenuLoaded) {
    EnableMarkUI = false;
    // LeaveBattle still uses this object's profile and rewards after this call, so the object has
    // to stay alive until Close returns.
    DestroyScreen();
    if (!HasHeroAndArena()) {
        Game::OpenMainMenu(nullptr, true, std::move(onMainMenuLoaded));
        return;
    }
    LeaveBattle(*Battle::Active, std::move(onMainMenuLoaded));
}

/// A battle left before its end is settled here as a loss, with nothing granted.
void BattleCompletedUI::LeaveBattle(Battle& battle, Callback onMainMenuLoaded) {
    // Taken before EndLevelAction runs, so BattleResult carries the outcome as it was on leaving:
    // None for a battle left early.
    const BattleStats::Results result = battle.Hero->BattleStats->Result;
    if (battle.Arena->Config) {
        if (result == BattleStats::Results::None) {
            if (battle.Arena->Config->EndLevelAction) {
                battle.Arena->Config->EndLevelAction(battle);
            }
            SendLevelExit(battle);
        }
        SendBattlePerformance(battle);
    }
    const Ref<BattleResult> battleResult = New<BattleResult>();
    battleResult->Type = battle.Type();
    battleResult->Results = result;
    battleResult->RewardsToShow = RewardsToShowInMeta;
    // Asked first: when the chain goes on by itself, neither the war's map nor the menu may open
    // as well.
    if (ContinueChain(battle, battleResult)) {
        return;
    }
    if (battle.Type() == BattleType::ClanWar) {
        // The war's battles go back to the war's map, where the answer to the move shows.
        Game::StartClanWar();
        return;
    }
    Game::OpenMainMenu(battleResult, true, std::move(onMainMenuLoaded));
}

/// A won chain level with levels left goes on to the choice of a bonus or straight to the next level.
bool BattleCompletedUI::ContinueChain(Battle& battle, const Ref<BattleResult>& battleResult) {
    RollbackChainComponent& chain = Profile().RollbackChain();
    const bool won = battle.Hero->BattleStats->Result == BattleStats::Results::Win;
    // False hands the choice of the next place back to LeaveBattle; true means that a popup or the
    // next level has taken over.
    if (battle.Type() != BattleType::Chain || !won || !chain.Config() || chain.IsAllLevelsCompleted()) {
        return false;
    }
    const Handle<SceneObject>& choiceTemplate = Game::Config() && Game::Config()->Visual
                                                    ? Game::Config()->Visual->UI.RollbackSelectBonusUI
                                                    : Handle<SceneObject>{};
    if (chain.IsNeedSelectBonus() && choiceTemplate) {
        const Handle<SceneObject> popup = UI::ShowPopup(choiceTemplate);
        // If the popup does not open or lacks the component, control falls through to StartLevel,
        // so the run goes on without the choice.
        if (const Handle<RollbackSelectBonusUI> choice =
                popup ? popup->GetComponent<RollbackSelectBonusUI>() : nullptr) {
            choice->Init(battleResult, 1, -1);
            return true;
        }
    }
    chain.StartLevel();
    return true;
}

/// The power gap is told in hundreds, so that the event groups battles of like strength.
void BattleCompletedUI::SendLevelExit(const Battle& battle) const {
    const float heroPower = static_cast<float>(MainChainComponent::HeroPower());
    const float enemyPower = battle.Arena->Config->Scale.PowerUI;
    // For example, a hero of 1250 against 1490 has a gap of 240; 240 / 100 truncates to 2 and 200
    // is sent, with MyPowerBigger false to tell the direction. A gap under 100 is sent as 0.
    const int64_t powerDiff = 100 * static_cast<int64_t>(std::trunc(std::fabs(heroPower - enemyPower) / 100.0f));
    Analytics::SendEvent("LevelExit", Json::MakeObject({
                                          {"PowerDiff", powerDiff},
                                          {"MyPowerBigger", enemyPower < heroPower},
                                          {"Fails", Profile().MainChain().LoseLevelCount()},
                                          {"Type", EnumName(battle.Type())},
                                      }));
}

/// How heavy the battle was and how smoothly it ran, with the first arena's landscape and spawn.
void BattleCompletedUI::SendBattlePerformance(const Battle& battle) {
    const BattlePerfomanceStats& performance = battle.PerfomanceStats;
    const std::vector<ArenaInfo>& arenas = battle.Arena->Config->Infos;
    Analytics::SendTechEvent("BattlePreformance",
                             Json::MakeObject({
                                 {"Units", performance.MaxUnits},
                                 {"Areas", performance.MaxAreas},
                                 {"Drops", performance.MaxDrops},
                                 {"Ticks", battle.Tick},
                                 {"Time", static_cast<double>(battle.Time)},
                                 {"Fps", static_cast<int>(performance.Fps())},
                                 {"FrameP50", performance.GetFrameMs(0.5f)},
                                 {"FrameP90", performance.GetFrameMs(0.9f)},
                                 {"FrameP99", performance.GetFrameMs(0.99f)},
                                 {"Landscape", arenas.empty() ? std::string{} : arenas.front().Landscape},
                                 {"Spawn", arenas.empty() ? std::string{} : arenas.front().Spawn},
                             }));
}

/// A won campaign battle may end with an interstitial before the menu; without one the screen closes at once.
void BattleCompletedUI::OnNext() {
    const bool wonMain = HasHeroAndArena() && Battle::Active->Type() == BattleType::Main &&
                         Battle::Active->Hero->BattleStats->Result == BattleStats::Results::Win;
    if (!wonMain || !Ads::CanShowAds(false, true)) {
        Close();
        return;
    }
    // The ad may end after the screen is gone, so the callback holds a handle. It ignores its
    // bool, so the screen closes whatever the ad reports.
    const Handle<BattleCompletedUI> screen(this);
    Ads::OnShowAds(
        "BattleCompleted",
        [screen](bool) {
            Log::Error("Interstitial rewards removed");
            if (screen) {
                screen->Close();
            }
        },
        std::nullopt, nullptr, true);
}

/// A lost chain run starts again from its panel, and a tower's floor costs a ticket there: neither is fought again
/// from here.
bool BattleCompletedUI::CanRetry(const Battle& battle) {
    const BattleType type = battle.Type();
    return type != BattleType::Chain && type != BattleType::Tower;
}

/// Only for battles that may be fought again.
void BattleCompletedUI::Retry() {
    if (HasHeroAndArena() && !CanRetry(*Battle::Active)) {
        return;
    }
    // Released before the new battle starts, so that it does not begin under this screen's pause.
    // DestroyScreen and WhenDestroyed release it again, so Unpause has to bear repeated calls.
    TimeController::Instance().Unpause(this);
    BattleLauncher::RetryBattle();
    Game::StartBattle(true);
    DestroyScreen();
}

// Needs a dead hero: a loss with the hero alive cannot be bought back. When the gems cannot be
// taken, the screen stays open and the other choices remain.
void BattleCompletedUI::Revive() {
    if (!HasHeroAndArena() || !Battle::Active->Hero->Health->IsDead) {
        return;
    }
    const int price = Battle::Active->Hero->BattleStats->GetRevivePrice();
    if (!Profile().Resources().SubstractGems(price, "Revive")) {
        return;
    }
    if (Battle::Active->Revive() && Battle::Active->BattleCamera) {
        Battle::Active->BattleCamera->SetToFollowHero();
    }
    DestroyScreen();
}

// Unlike Close, this leaves the battle as it is: no analytics, no BattleResult and no menu, just
// the screen gone and its pause released.
void BattleCompletedUI::ReturnToGame() {
    DestroyScreen();
}

void BattleCompletedUI::ReviveByAds() {
    Log::Error("BattleCompletedUI::ReviveByAds is not available");
}

// Unpauses at once instead of waiting for WhenDestroyed, which may run later than this call.
void BattleCompletedUI::DestroyScreen() {
    TimeController::Instance().Unpause(this);
    Destroy(GetSceneObject());
}

}
