/*
 * Ties the battle's HUD together: it places widgets under anchor pivots, hands out boss health
 * bars, and moves between pause screen and unpause countdown. Pause opens the screen, whose
 * OnClose leads back here to start the countdown; pausing again cancels that countdown. Battle
 * events switch the panels off at the end, after which the back key no longer pauses.
 */
#include "battle/runtime/hud/BattleUI.h"

#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/BattlePauseUI.h"
#include "battle/runtime/hud/BattleUnpauseTimerCountdownUI.h"
#include "battle/runtime/hud/BossHealthUI.h"
#include "core/components/lifetime/BuildConsts.h"
#include "engine/reflect/Describe.h"
#include "engine/storage/Preferences.h"
#include "presentation/widgets/AndroidBackButton.h"

namespace game {

ON_RESET {
    BattleUI::Instance = {};
}

DESCRIBE(BattleUI, Component) {
    FIELD(CheatPanel).Optional();
    FIELD(UIPanels);
    FIELD(Pivots);
    FIELD(BossHealthUI);
    METHOD(Pause);
    METHOD(SetIsCheatPanelActive);
}

void BattleUI::AddBossHealthUI(Unit& unit, const Ref<Sprite>& icon, const std::vector<EnemyConfigRef>& extraEnemies) {
    if (!Instance) {
        return;
    }
    const Handle<game::BossHealthUI> bar = Instance->CreateHealthUI();
    bar->SetTo(unit.Config, icon, extraEnemies);
    // Comes after SetTo, which gives the bar its config and the list of extra enemies.
    bar->TryAddUnit(unit);
    bar->AwaitOtherUnits();
}

Handle<Transform> BattleUI::GetPivot(Anchors anchor) const {
    const int index = static_cast<int>(anchor);
    // None is -1 and fails the range check, as does an anchor beyond the list; an empty entry
    // falls through as well.
    if (index >= 0 && index < std::ssize(Pivots) && Pivots[index]) {
        return Pivots[index];
    }
    return GetTransform();
}

// Takes the next bar in order. The index only grows, so a bar that was handed out is not given to
// another boss.
Handle<BossHealthUI> BattleUI::CreateHealthUI() {
    const Handle<game::BossHealthUI> bar = GetHealthUI(NextHealthIndex);
    ++NextHealthIndex;
    bar->SetActive(true);
    return bar;
}

Handle<BossHealthUI> BattleUI::GetHealthUI(int index) {
    // Fills the list up to the index: asking for 2 with an empty list creates bars 0, 1 and 2, all
    // inactive until CreateHealthUI shows them.
    while (index >= std::ssize(Healths)) {
        const Handle<game::BossHealthUI> bar = engine::Instantiate(BossHealthUI, GetPivot(Anchors::UpCenter));
        // Keeps the order under the pivot the same as the order in the list.
        bar->GetTransform().SetSiblingIndex(static_cast<int>(Healths.size()));
        bar->SetActive(false);
        Healths.push_back(bar);
    }
    return Healths.at(index);
}

int BattleUI::GetBossHealthUICount() const {
    return NextHealthIndex;
}

void BattleUI::Pause() {
    if (BattlePauseUI || !Battle::Config->UI.BattlePauseUI) {
        return;
    }
    // A countdown left from the previous pause must not run on behind the new screen.
    RemoveUnpauseTimer();
    BattlePauseUI = engine::Instantiate(Battle::Config->UI.BattlePauseUI);
    BattlePauseUI->OnClose.Add(this, &BattleUI::PauseOnClose);
}

void BattleUI::ShowUnpauseTimer() {
    RemoveUnpauseTimer();
    if (Battle::Config->UI.BattleUnpauseTimerUI) {
        UnpauseTimerUI = engine::Instantiate(Battle::Config->UI.BattleUnpauseTimerUI);
    }
}

void BattleUI::DisableUI() {
    // Nothing here resets this flag, so the back key stays without effect from now on.
    _isDisabled = true;
    for (const Handle<SceneObject>& panel : UIPanels) {
        panel->SetActive(false);
    }
}

bool BattleUI::IsCheatPanelActive() const {
    return CheatPanel && CheatPanel->IsActiveSelf();
}

void BattleUI::SetIsCheatPanelActive(bool active) {
    if (CheatPanel) {
        CheatPanel->SetActive(active);
    }
}

void BattleUI::WhenCreated() {
    Instance = this;
    // A stored preference wins over the default, which is on for development builds and off for
    // others.
    SetIsCheatPanelActive(Preferences::GetInt("ShowBattleCheatPanel", BuildConsts::IsDev ? 1 : 0) == 1);
    AndroidBackButton::Register({this, &BattleUI::HandleBackKey});
    if (Battle::Active) {
        Battle::Active->OnWaveCompletedEvent.Add(this, &BattleUI::HandleWaveCompleted);
        Battle::Active->OnBattleCompleted.Add(this, &BattleUI::HandleBattleCompleted);
    }
}

void BattleUI::WhenDestroyed() {
    AndroidBackButton::Unregister({this, &BattleUI::HandleBackKey});
    // Another HUD may have taken over Instance by now, and its registration must survive.
    if (Instance.Get() == this) {
        Instance = {};
    }
}

// Runs inside the screen's Close, before that object is destroyed. Clearing the handle is what
// allows Pause to open a new screen.
void BattleUI::PauseOnClose() {
    ShowUnpauseTimer();
    BattlePauseUI->OnClose.Remove(this, &BattleUI::PauseOnClose);
    BattlePauseUI = {};
}

void BattleUI::RemoveUnpauseTimer() {
    if (UnpauseTimerUI) {
        Destroy(UnpauseTimerUI->GetSceneObject());
    }
    UnpauseTimerUI = {};
}

void BattleUI::HandleBackKey() {
    const Handle<Hero> hero = Battle::Active ? Battle::Active->Hero : nullptr;
    // Pauses while the hero's result is still open, and not once the battle is won or lost.
    if (!_isDisabled && hero && hero->BattleStats->Result == BattleStats::Results::None) {
        Pause();
    }
}

void BattleUI::HandleWaveCompleted() {
    // After the last wave the panels go at once, without waiting for the battle to be completed.
    if (!Battle::Active->Arena->HasNextWave()) {
        DisableUI();
    }
}

void BattleUI::HandleBattleCompleted() {
    // Any other result leaves the panels as they are.
    if (Battle::Active->Hero->BattleStats->Result == BattleStats::Results::Win) {
        DisableUI();
    }
}

}
