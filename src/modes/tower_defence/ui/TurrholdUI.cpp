/*
 * Directs the tower-defence scene between peace, fight and result. It swaps the panels, starts the
 * fight behind the fade, and reacts to the battle's finished event with a victory or a lose flow,
 * both of which lead back to ShowPeace. The flows are routines spread over many frames, so they
 * ask for the active battle again after waiting instead of trusting an earlier answer. In peace, a
 * per-frame refresh keeps the start button, its cooldown and its reward up to date. Leaving, from
 * the peace panel or the pause popup, exits the event and opens the main menu.
 */
#include "modes/tower_defence/ui/TurrholdUI.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/hud/BattlePauseUI.h"
#include "battle/runtime/hud/BattleUnpauseTimerCountdownUI.h"
#include "battle/runtime/hud/WaveBattleProgressUI.h"
#include "core/components/lifetime/BuildConsts.h"
#include "core/pools/SceneObjectPool.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/ResourceDisplays.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/kinds/ListReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/EventShopItemConfig.h"
#include "meta/shop/ShopPackOfferComponent.h"
#include "meta/shop/ShopPackOfferConfig.h"
#include "modes/tower_defence/build_points/TurrholdEquipBuildPoint.h"
#include "modes/tower_defence/build_points/TurrholdTowerBuildPoint.h"
#include "modes/tower_defence/runtime/RewardsByStage.h"
#include "modes/tower_defence/runtime/TurrholdArenaRef.h"
#include "modes/tower_defence/runtime/TurrholdBattle.h"
#include "modes/tower_defence/state/TurrholdComponent.h"
#include "modes/tower_defence/state/TurrholdConfig.h"
#include "modes/tower_defence/state/TurrholdSpendConfig.h"
#include "modes/tower_defence/state/VictoryFlowConfig.h"
#include "modes/tower_defence/ui/TurrholdBaseHealthUI.h"
#include "modes/tower_defence/ui/TurrholdBaseTooltip.h"
#include "modes/tower_defence/ui/TurrholdBuildPointUI.h"
#include "modes/tower_defence/ui/TurrholdFadeScreen.h"
#include "modes/tower_defence/ui/TurrholdLoseUI.h"
#include "presentation/audio/Sounds.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/Button.h"

#include <memory>

namespace game {

using State = TurrholdBattle::TurrholdState;

// Fields marked Optional may stay empty, and the code tests them before use. FadeScreen, LoseUI
// and BattlePauseUITemplate are used without a test, so the scene must set them.
DESCRIBE(TurrholdUI, Component) {
    FIELD(PeacePanel);
    FIELD(BattlePanel);
    FIELD(ResourcePanel).Optional();
    FIELD(StartBattleButton).Optional();
    FIELD(StartBattleWave).Optional();
    FIELD(StartBattleReward).Optional();
    FIELD(CompletedBattleButton).Optional();
    FIELD(CompletedBattleWave).Optional();
    FIELD(ExitButton).Optional();
    FIELD(CheatPanel).Optional();
    FIELD(BaseHealthUI).Optional();
    FIELD(PauseButton).Optional();
    FIELD(ArcherBattleProgressUI).Optional();
    FIELD(BattlePauseUITemplate);
    FIELD(LoseUI);
    FIELD(FadeScreen);
    METHOD(OnStartBattle);
    METHOD(OnExit);
    METHOD(OnPause);
    METHOD(SetIsCheatPanelActive);
}

namespace {

constexpr const char* RewardSource = "Turrhold";
constexpr const char* WinRewardHeader = "turrhold.win_reward_header";

// Switches an optional element's whole object on or off; an empty handle is skipped, so callers
// need no test of their own.
template <class T>
void SetShown(const Handle<T>& item, bool shown) {
    if (item) {
        item->GetSceneObject().SetActive(shown);
    }
}

/// Fills the battle's pools without a sound from the templates that wake up.
void FillBattlePools() {
    if (!Battle::Active || !Battle::Config || !Battle::Active->Pool) {
        return;
    }
    // The earlier value is kept and put back, so that filling the pools does not turn sounds on
    // for someone who had already disabled them.
    const bool soundsWereDisabled = Sounds::BattleSoundsDisabled;
    Sounds::BattleSoundsDisabled = true;
    Battle::Config->Pool.Fill(*Battle::Active->Pool, Battle::Active->BattleSpawnedRoot);
    Sounds::BattleSoundsDisabled = soundsWereDisabled;
}

}

// Null when no battle is active, which callers must allow for. Inside this class the method's name
// hides the type's, hence the spelling game::TurrholdBattle for the type.
Ref<TurrholdBattle> TurrholdUI::TurrholdBattle() {
    return game::TurrholdBattle::Active;
}

bool TurrholdUI::IsCheatPanelActive() const {
    return CheatPanel && CheatPanel->IsActiveSelf();
}

void TurrholdUI::SetIsCheatPanelActive(bool active) {
    if (CheatPanel) {
        CheatPanel->SetActive(active);
    }
}

// --- Lifecycle ----------------------------------------------------------------------------------------------------

void TurrholdUI::WhenCreated() {
    // The template itself stays hidden; OnPause shows a copy of it.
    BattlePauseUITemplate->GetSceneObject().SetActive(false);
    LoseUI->GetSceneObject().SetActive(false);
    LoseUI->OnClose.Add(this, &TurrholdUI::OnLoseClose);
    // With no stored preference a development build shows the panel and other builds do not. A
    // stored value overrides that, and only 1 shows the panel.
    SetIsCheatPanelActive(Preferences::GetInt("ShowBattleCheatPanel", BuildConsts::IsDev ? 1 : 0) == 1);
}

void TurrholdUI::WhenStarted() {
    SubscribeBattleFinished();
    if (StartBattleButton) {
        StartBattleButton->onClick().Add(this, &TurrholdUI::OnStartBattle);
    }
    if (ExitButton) {
        ExitButton->onClick().Add(this, &TurrholdUI::OnExit);
    }
    if (PauseButton) {
        PauseButton->onClick().Add(this, &TurrholdUI::OnPause);
    }
    // Peace comes first, so that any popup with leftover rewards opens over a scene that is
    // already set up.
    ShowPeace();
    CollectStageRewards();
}

void TurrholdUI::WhenDestroyed() {
    UnsubscribeBattleFinished();
}

void TurrholdUI::EachFrame() {
    // The refresh is for peace alone: during a fight, or with the peace panel hidden behind a
    // result, the button's texts are left as they are.
    if (!IsInPeace() || !PeacePanel->IsActiveSelf()) {
        return;
    }
    InitCoinFlySource();
    UpdateStartButton();
}

bool TurrholdUI::IsInPeace() const {
    const Ref<game::TurrholdBattle> battle = TurrholdBattle();
    return battle && battle->State == State::Peace;
}

void TurrholdUI::SubscribeBattleFinished() {
    if (const Ref<game::TurrholdBattle> battle = TurrholdBattle()) {
        // Removing before adding keeps a single subscription however often this is called. A
        // double one would run the end-of-fight flow twice.
        battle->OnBattleFinished.Remove(this, &TurrholdUI::HandleBattleFinished);
        battle->OnBattleFinished.Add(this, &TurrholdUI::HandleBattleFinished);
    }
}

void TurrholdUI::UnsubscribeBattleFinished() {
    if (const Ref<game::TurrholdBattle> battle = TurrholdBattle()) {
        battle->OnBattleFinished.Remove(this, &TurrholdUI::HandleBattleFinished);
    }
}

// --- Panels -------------------------------------------------------------------------------------------------------

void TurrholdUI::ShowPeace() {
    if (const Ref<game::TurrholdBattle> battle = TurrholdBattle()) {
        // The state changes along with the panel, because EachFrame refreshes the start button
        // only when the battle is in peace and the panel is active.
        battle->EnterPeaceState();
    }
    SetPanel(PeacePanel);
}

void TurrholdUI::ShowBattle() {
    SetPanel(BattlePanel);
    InitBaseHealthUI();
}

void TurrholdUI::SetPanel(Handle<SceneObject> panel) {
    // Exactly the panel passed in becomes active and the other one inactive, so the two are not
    // shown together.
    if (PeacePanel) {
        PeacePanel->SetActive(PeacePanel == panel);
    }
    if (BattlePanel) {
        BattlePanel->SetActive(BattlePanel == panel);
    }
}

void TurrholdUI::InitBaseHealthUI() {
    const Ref<game::TurrholdBattle> battle = TurrholdBattle();
    // The health display follows the first base only. It is left untouched when there is no
    // battle, no base or an empty first entry.
    if (BaseHealthUI && battle && !battle->Bases.empty() && battle->Bases.front()) {
        BaseHealthUI->Init(*battle->Bases.front());
    }
}

void TurrholdUI::HideBattlePanel() {
    if (BattlePanel) {
        BattlePanel->SetActive(false);
    }
}

// Stage rewards won earlier and never granted: the player sees them as the scene opens.
void TurrholdUI::CollectStageRewards() {
    if (!HasProfile()) {
        return;
    }
    const Ref<ReceivedRewards> received = Profile().Turrhold().CollectStageRewards(RewardSource);
    if (received && !received->Rewards.empty()) {
        UI::ShowRewards(received.Get(), Localized(WinRewardHeader));
    }
}

// --- The peace panel ----------------------------------------------------------------------------------------------

void TurrholdUI::InitCoinFlySource() {
    const Ref<game::TurrholdBattle> battle = TurrholdBattle();
    // Called every peace frame until it succeeds once. Until the battle, its spend config and the
    // build points exist it returns without setting the flag, and so tries again next frame. With
    // FlyFromPanel off it does nothing and the coins keep their usual start.
    if (CoinFlyInitialized || !battle || !ResourcePanel || !battle->Config || !battle->Config->SpendConfig ||
        !battle->Config->SpendConfig->FlyFromPanel) {
        return;
    }
    if (battle->TowerBuildPoints.empty() && battle->EquipBuildPoints.empty()) {
        return;
    }
    CoinFlyInitialized = true;
    const Handle<Transform> source(&ResourcePanel->GetTransform());
    const auto setSource = [&source](const TurrholdBuildPoint& point) {
        // Inactive children are searched too, because a point's sign may be hidden at the moment
        // of this single pass and would otherwise miss its coin source.
        const Handle<TurrholdBuildPointUI> ui = point.GetComponentInChildren<TurrholdBuildPointUI>(Inactive::Include);
        if (ui) {
            ui->SetCoinFlySource(source);
        }
    };
    for (const Handle<TurrholdTowerBuildPoint>& point : battle->TowerBuildPoints) {
        if (point) {
            setSource(*point);
        }
    }
    for (const Handle<TurrholdEquipBuildPoint>& point : battle->EquipBuildPoints) {
        if (point) {
            setSource(*point);
        }
    }
}

void TurrholdUI::UpdateStartButton() {
    TurrholdComponent& event = Profile().Turrhold();
    // Three cases follow. With all stages done, the completed button replaces the start button.
    // During the cooldown, the start button is shown but disabled and its text counts down.
    // Otherwise it can be pressed and its text names the next stage.
    const bool all = event.AllStagesCompleted();
    const bool can = !all && event.CanStartBattle();
    SetShown(StartBattleButton, !all);
    if (StartBattleButton) {
        StartBattleButton->SetInteractable(can);
    }
    SetShown(CompletedBattleButton, all);
    if (all) {
        return;
    }
    // The reward goes with the stage, also while the cooldown runs: it would otherwise show the stage just won.
    UpdateStartBattleReward();
    if (!can) {
        const int32_t remain = event.BattleCooldownRemain();
        // The text is built again only when the number of seconds changes, not on every frame.
        if (StartBattleWave && remain != LastShownCooldownSeconds) {
            LastShownCooldownSeconds = remain;
            StartBattleWave->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain));
        }
        return;
    }
    // Forgets the last countdown value, since the stage text now replaces it. Without this, a
    // later cooldown that began at the same number would leave the stage text standing until the
    // next second.
    LastShownCooldownSeconds = -1;
    const int32_t stage = event.CurrentStage();
    const auto arena = event.CurrentArena();
    if (StartBattleWave) {
        const bool unlimited = arena && arena->LastStageUnlimited;
        // Stages count from 0 but are shown from 1: with CurrentStage 3 of 20 the text is "4/20",
        // or just "4" when the arena's last stage is unlimited.
        StartBattleWave->SetText(unlimited ? Format("{0}", stage + 1)
                                           : Format("{0}/{1}", stage + 1, event.TotalStages()));
    }
}

void TurrholdUI::UpdateStartBattleReward() {
    if (!StartBattleReward) {
        return;
    }
    TurrholdComponent& event = Profile().Turrhold();
    const int32_t stage = event.CurrentStage();
    // The icon is set up once per stage, as this runs every peace frame. The stage is remembered
    // even when it has no reward, so an empty result is not looked up again either.
    if (LastShownStageForReward == stage) {
        return;
    }
    LastShownStageForReward = stage;
    const Ref<TurrholdConfig>& config = event.Config();
    const auto entry = config ? config->GetRewardsForStage(stage) : nullptr;
    const Ref<IReward> reward = entry ? entry->GetVisualReward() : nullptr;
    // A stage without a config, entry or visual reward hides the icon, so the previous stage's
    // reward does not linger.
    SetShown(StartBattleReward, static_cast<bool>(reward));
    if (reward) {
        StartBattleReward->Init(reward);
    }
}

// --- Starting a fight ---------------------------------------------------------------------------------------------

void TurrholdUI::OnStartBattle() {
    const Ref<game::TurrholdBattle> battle = TurrholdBattle();
    // The battle is asked again at the click, because the button's state was set by an earlier
    // frame's refresh.
    if (battle && battle->CanStartBattle()) {
        StartRoutine(StartBattleFlow());
    }
}

Routine TurrholdUI::StartBattleFlow() {
    // Everything up to Pause happens behind the opaque screen, so the player does not see the
    // panels swap or the pools fill. The battle is fetched after this wait because it may have
    // ended meanwhile.
    co_yield FadeScreen->Show();
    const Ref<game::TurrholdBattle> battle = TurrholdBattle();
    if (!battle) {
        co_return;
    }
    battle->StartBattle();
    // The pools are filled after StartBattle, since filling needs an active battle, its config and
    // its pool, and is skipped when one is missing.
    FillBattlePools();
    SetPanel(BattlePanel);
    InitBaseHealthUI();
    co_yield FadeScreen->Pause();
    co_yield FadeScreen->Hide();
    if (const Ref<game::TurrholdBattle> running = TurrholdBattle()) {
        running->ApplyTowerUnitsToSRPFast();
    }
}

// --- The end of a fight -------------------------------------------------------------------------------------------

// The stage rewards come to the hero as the stage reward drop; the screens take what was picked up.
void TurrholdUI::HandleBattleFinished(bool victory, const std::vector<Ref<IReward>>& stageRewards) {
    StartRoutine(EndBattleFlow(victory, stageRewards));
}

Routine TurrholdUI::EndBattleFlow(bool victory, std::vector<Ref<IReward>>) {
    // Not a coroutine itself: it hands back the routine of the chosen flow, which the caller then
    // starts.
    return victory ? VictoryFlow() : LoseFlow();
}

Routine TurrholdUI::VictoryFlow() {
    const Ref<VictoryFlowConfig> timing = VictoryTiming();
    // Order matters here: the effect plays and the loot rests for a moment, then the drops fly to
    // the hero. Only when they have arrived is the battle disposed of and the result shown.
    co_yield PlayWinEffect(timing);
    if (timing && timing->LootRestDelay > 0.0f) {
        co_yield WaitSeconds(timing->LootRestDelay);
    }
    const Ref<game::TurrholdBattle> battle = TurrholdBattle();
    if (!battle) {
        co_return;
    }
    battle->PullDropsToHero();
    co_yield WaitDrops();
    // The wait also ends when the battle disappears, so it has to be checked again before it is
    // used.
    if (!TurrholdBattle()) {
        co_return;
    }
    HideBattlePanel();
    TurrholdBaseTooltip::HideAll();
    TurrholdBattle()->DisposeBattle(true);
    co_yield ShowVictoryResult();
}

Routine TurrholdUI::PlayWinEffect(Ref<VictoryFlowConfig> timing) {
    // The effect's lifetime is the configured duration. With no timing, or a duration of 0, it is
    // destroyed in the same step that created it.
    Handle<SceneObject> effect;
    if (Battle::Config && Battle::Config->Effects.WaveCompleteFx) {
        effect = engine::Instantiate(Battle::Config->Effects.WaveCompleteFx);
    }
    if (timing && timing->FxDuration > 0.0f) {
        co_yield WaitSeconds(timing->FxDuration);
    }
    if (effect) {
        Destroy(effect);
    }
}

Routine TurrholdUI::WaitDrops() {
    // Noted before the loop, because afterwards collecting is over in any case. The extra delay is
    // meant for drops that were really flying, so a fight without drops goes on at once.
    const bool wasCollecting = TurrholdBattle() && TurrholdBattle()->IsCollectingDrops();
    while (TurrholdBattle() && TurrholdBattle()->IsCollectingDrops()) {
        co_yield NextFrame;
    }
    const Ref<VictoryFlowConfig> timing = VictoryTiming();
    if (wasCollecting && timing && timing->AfterDropCollectDelay > 0.0f) {
        co_yield WaitSeconds(timing->AfterDropCollectDelay);
    }
}

Ref<VictoryFlowConfig> TurrholdUI::VictoryTiming() const {
    // Null without a profile, config or victory settings; the flows then skip their delays.
    const Ref<TurrholdConfig> config = HasProfile() ? Profile().Turrhold().Config() : nullptr;
    return config ? config->VictoryFlow : nullptr;
}

Routine TurrholdUI::ShowVictoryResult() {
    const Ref<game::TurrholdBattle> battle = TurrholdBattle();
    // The round's rewards and gold are read after VictoryFlow has disposed of the battle, so
    // DisposeBattle must leave both readable.
    std::vector<Ref<IReward>> rewards = battle ? battle->GetRoundRewards() : std::vector<Ref<IReward>>{};
    const int32_t gold = battle ? battle->GetGoldEarned() : 0;
    // Gold is tallied apart from the other rewards and joins the list as one more entry; with 0
    // earned there is none.
    if (gold > 0) {
        rewards.push_back(New<GoldReward>(gold));
    }
    const Ref<ReceivedRewards> received = Profile().Resources().CollectRewards(rewards, RewardSource, true);
    if (received && !received->Rewards.empty()) {
        Profile().Turrhold().MarkStageRewardsCollected();
        // The flag is shared between this routine and the popup's callback. Each holds its own
        // reference, so the callback can still write to it if the routine has been stopped before
        // the popup closes.
        const auto closed = std::make_shared<bool>(false);
        UI::ShowRewards(RewardsToShow(*received), Localized(WinRewardHeader), [closed] { *closed = true; });
        while (!*closed) {
            co_yield NextFrame;
        }
    }
    ShowPeace();
    co_yield FadeScreen->Hide();
}

std::vector<Ref<IReward>> TurrholdUI::RewardsToShow(const ReceivedRewards& received) {
    std::vector<Ref<IReward>> shown;
    for (const Ref<IReward>& reward : received.GetList()) {
        // A bundle is replaced by its contents, one level deep: a bundle of A and B followed by C
        // is shown as A, B, C. A bundle inside a bundle stays whole.
        if (const auto* bundle = dynamic_cast<const ListReward*>(reward.Get())) {
            shown.insert(shown.end(), bundle->Rewards.begin(), bundle->Rewards.end());
        } else {
            shown.push_back(reward);
        }
    }
    return shown;
}

Routine TurrholdUI::LoseFlow() {
    if (const Ref<game::TurrholdBattle> battle = TurrholdBattle()) {
        // Unlike a victory, a defeat has no waiting: the battle is cleared away and the lose
        // screen appears in the same step. Without an active battle nothing is shown.
        HideBattlePanel();
        TurrholdBaseTooltip::HideAll();
        battle->DisposeBattle(false);
        ShowLoseResult();
    }
    co_return;
}

void TurrholdUI::ShowLoseResult() {
    LoseUI->GetSceneObject().SetActive(true);
    TurrholdComponent& event = Profile().Turrhold();
    const auto arena = event.CurrentArena();
    // Called on every showing, even without a model, because it also makes the close button work
    // again.
    LoseUI->SetHeroModel(arena ? arena->LoseHeroModel : nullptr);
    const Ref<EventShopItemConfig> item = event.GetTopAvailablePaidPackItem();
    // The fallback is looked up only when the event has no pack left, since the lookup itself may
    // activate a shop offer.
    const Ref<ShopPackOfferConfig> fallback = item ? nullptr : GetFallbackShopOffer();
    LoseUI->SetOffer(item, fallback);
}

Ref<ShopPackOfferConfig> TurrholdUI::GetFallbackShopOffer() {
    ShopPackOfferComponent& packs = Profile().ShopPackOffer();
    const int32_t placement = packs.BattleLosePlacementIndex();
    // Activation is tried first so that an offer can be there to find; when the placement still
    // has none to show, the result is null and the lose screen goes without.
    packs.TryActivateOffer(placement, false);
    return packs.HasOfferToShow(placement) ? packs.GetActiveOffer(placement) : nullptr;
}

void TurrholdUI::OnLoseClose() {
    StartRoutine(LoseCloseRoutine());
}

Routine TurrholdUI::LoseCloseRoutine() {
    // The lose screen gives way to the peace panel only once the fade covers both.
    co_yield FadeScreen->Show();
    LoseUI->GetSceneObject().SetActive(false);
    ShowPeace();
    co_yield FadeScreen->Pause();
    co_yield FadeScreen->Hide();
}

// --- Leaving and pausing ------------------------------------------------------------------------------------------

void TurrholdUI::OnExit() {
    if (const Ref<game::TurrholdBattle> battle = TurrholdBattle()) {
        battle->ExitEvent();
    }
    Game::OpenMainMenu(nullptr, true);
}

void TurrholdUI::OnPause() {
    const Ref<game::TurrholdBattle> battle = TurrholdBattle();
    // A popup that is already open blocks another one, and outside a fight there is nothing to
    // pause.
    if (!battle || battle->State != State::Battle || BattlePauseUI) {
        return;
    }
    BattlePauseUI = engine::Instantiate(BattlePauseUITemplate);
    // The copy comes from a template hidden at creation, so it has to be switched on.
    BattlePauseUI->GetSceneObject().SetActive(true);
    BattlePauseUI->OnClose.Add(this, &TurrholdUI::PauseOnClose);
    BindPauseExit();
}

// The popup's leave button is the scene's own: it ends the fight here rather than through the battle.
void TurrholdUI::BindPauseExit() {
    for (const Handle<Button>& button : BattlePauseUI->GetComponentsInChildren<Button>(Inactive::Include)) {
        // The button is found by its object's name, also when inactive. Renaming it in the popup
        // would leave it without this handler.
        if (button->GetSceneObject().Name() == "LeaveButton") {
            button->onClick().Add(this, &TurrholdUI::OnPauseExitClick);
        }
    }
}

void TurrholdUI::PauseOnClose() {
    ShowUnpauseTimer();
    if (BattlePauseUI) {
        BattlePauseUI->OnClose.Remove(this, &TurrholdUI::PauseOnClose);
    }
    // Emptying the handle is what lets OnPause open the popup again.
    BattlePauseUI = {};
}

void TurrholdUI::ShowUnpauseTimer() {
    // Any countdown still running is removed first, so repeated pauses do not stack several of
    // them.
    DestroyUnpauseTimer();
    if (Battle::Config && Battle::Config->UI.BattleUnpauseTimerUI) {
        UnpauseTimerUI = engine::Instantiate(Battle::Config->UI.BattleUnpauseTimerUI);
    }
}

void TurrholdUI::OnPauseExitClick() {
    DestroyPauseUI();
    if (const Ref<game::TurrholdBattle> battle = TurrholdBattle()) {
        // Unsubscribed before the exit, so that a finish reported while leaving cannot start a
        // victory or lose flow on the way to the main menu.
        UnsubscribeBattleFinished();
        battle->ExitEvent();
    }
    Game::OpenMainMenu(nullptr, true);
}

void TurrholdUI::DestroyPauseUI() {
    if (BattlePauseUI) {
        // The close handler is detached before the popup is destroyed, so that its removal cannot
        // be taken for a resume and start the countdown.
        BattlePauseUI->OnClose.Remove(this, &TurrholdUI::PauseOnClose);
        Destroy(Handle<SceneObject>(&BattlePauseUI->GetSceneObject()));
    }
    BattlePauseUI = {};
    DestroyUnpauseTimer();
}

void TurrholdUI::DestroyUnpauseTimer() {
    if (UnpauseTimerUI) {
        Destroy(Handle<SceneObject>(&UnpauseTimerUI->GetSceneObject()));
    }
    UnpauseTimerUI = {};
}

}
