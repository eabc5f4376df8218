/*
 * Offers a set of bonuses on scroller panels, plays the roll over them when the chain has not yet
 * marked it as seen, and handles rerolls. Init and OnReroll both save the previous offer, fetch a
 * new one from the chain and hand it to SetTo. SetTo fills the panels, builds one roll effect per
 * bonus and starts RollRoutine, which hides the reroll button until the last scroller stops. The
 * order matters throughout: the old offer must be saved before SetTo replaces CurrentBonuses, and
 * the effects are built from the new one.
 */
#include "meta/modes/rollback/RollbackSelectNextBonus.h"

#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"
#include "meta/menu/PriceIconUI.h"
#include "meta/modes/rollback/RollbackChainComponent.h"
#include "meta/modes/rollback/RollbackStatusPanel.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/shop/FreePrices.h"
#include "meta/shop/IPrice.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(RollbackSelectNextBonus, Component) {
    FIELD(SelectNumText).Optional();
    FIELD(BonusPanels);
    FIELD(StatusPanel).Optional();
    FIELD(RerollButton).Optional();
    FIELD(ExitButton).Optional();
    FIELD(RerollPriceUI).Optional();
    FIELD(RerollPriceFreeRemainText).Optional();
    FIELD(WaveText).Optional();
    FIELD(ScrollCount).Optional();
    FIELD(ScrollTime).Optional();
    FIELD(ScrollEase).Optional();
    FIELD(DelayBetweenScrollers).Optional();
    FIELD(StartTimeOffset).Optional();
    FIELD(SelectNumString).Optional();
    METHOD(OnReroll);
    METHOD(OnExitButton);
}

void RollbackSelectNextBonus::WhenCreated() {
    if (RerollButton) {
        RerollButton->onClick().Add(this, &RollbackSelectNextBonus::OnReroll);
    }
    if (ExitButton) {
        ExitButton->onClick().Add(this, &RollbackSelectNextBonus::OnExitButton);
    }
}

void RollbackSelectNextBonus::Init(int selectNum, int selectCount, std::function<void(int)> onSelect,
                                   std::function<void()> onExit) {
    OnSelect = std::move(onSelect);
    OnExit = std::move(onExit);
    RollbackChainComponent& chain = Profile().RollbackChain();
    if (WaveText) {
        WaveText->SetText(Localized("rollback_chain_ui.wave", chain.Level() + 1));
    }
    if (SelectNumText) {
        SelectNumText->SetText(Localized(SelectNumString, selectNum, selectCount));
    }
    // A second Init on the same view, for the next choice, treats the previous offer like a
    // rerolled one: the roll starts from those bonuses and skips StartTimeOffset. On the first
    // Init the list is empty and the roll has no start bonuses.
    if (!CurrentBonuses.empty()) {
        RerolledBonuses = CurrentBonuses;
        WasRerolled = true;
    }
    SetTo(chain.GetBonusesForSelect(chain.BonusPanelsCount(), {}));
}

/// Panels past the authored ones are copies of the first, under the same parent.
Handle<RollbackBonusScrollerView> RollbackSelectNextBonus::PanelAt(int index) {
    while (static_cast<int>(BonusPanels.size()) <= index) {
        // The reference is taken anew in each pass, since push_back may move the vector's storage.
        // With 3 panels, index 4 adds two copies; with none, at(0) throws.
        const Handle<RollbackBonusScrollerView>& first = BonusPanels.at(0);
        BonusPanels.push_back(Instantiate(first, first->GetTransform().Parent()));
    }
    return BonusPanels[index];
}

void RollbackSelectNextBonus::SetTo(const std::vector<Ref<RollbackChainBonusConfig>>& bonuses) {
    RollbackChainComponent& chain = Profile().RollbackChain();
    // Must come before the MakeEffect calls, which read the bonus from CurrentBonuses by index.
    CurrentBonuses = bonuses;
    const std::vector<Ref<RollbackChainBonusConfig>> filler = chain.GetBonusesForRollEffect(CurrentBonuses);
    // Nothing here sets WasRerolled back to false, so the initial wait applies only until the
    // first reroll or repeated Init.
    const float offset = WasRerolled ? 0.0f : StartTimeOffset;
    std::vector<RollEffectData> effects;
    // Covers the longer list, so that surplus panels are hidden and missing ones are created.
    // Effects are added only for offered bonuses, which keeps effects[i] matched to
    // BonusPanels[i].
    const int count = std::max(static_cast<int>(BonusPanels.size()), static_cast<int>(bonuses.size()));
    for (int index = 0; index < count; ++index) {
        if (index >= static_cast<int>(bonuses.size())) {
            BonusPanels[index]->SetActive(false);
            continue;
        }
        const Handle<RollbackBonusScrollerView> panel = PanelAt(index);
        panel->SetActive(true);
        // The callback copies the id, so a click does not depend on the bonus list, which may have
        // been replaced by then.
        const int id = bonuses[index]->Id;
        panel->SetTo(bonuses[index], chain.GetBonusLevel(id), [view = Handle<RollbackSelectNextBonus>(this), id] {
            if (view) {
                view->SelectBonus(id);
            }
        });
        effects.push_back(MakeEffect(index, filler, offset));
    }
    // Runs before the effect is marked as seen, so on an unseen roll the reroll button stays
    // hidden here; RollRoutine calls this again once the roll is over.
    UpdateRerollButton();
    if (StatusPanel) {
        StatusPanel->Refresh();
    }
    if (!chain.IsRollEffectSeen()) {
        ShowRollEffect(std::move(effects));
        // Marked as soon as the roll starts, not when it ends, so the refresh at the end of
        // RollRoutine finds it seen and can show the reroll button.
        chain.MarkRollEffectSeen();
    }
}

/// The roll starts on the bonus that stood at the same place before a reroll.
RollbackSelectNextBonus::RollEffectData
RollbackSelectNextBonus::MakeEffect(int index, const std::vector<Ref<RollbackChainBonusConfig>>& filler, float offset) {
    RollbackChainComponent& chain = Profile().RollbackChain();
    const Ref<RollbackChainBonusConfig>& bonus = CurrentBonuses[index];
    RollEffectData effect;
    effect.MainData = RollbackSelectBonusPanel::Data::Create(bonus, chain.GetBonusLevel(bonus->Id));
    for (const Ref<RollbackChainBonusConfig>& passing : filler) {
        effect.ScrolledData.push_back(
            RollbackSelectBonusPanel::Data::Create(passing, chain.GetBonusLevel(passing->Id)));
    }
    // Each panel gets the same filler bonuses, and shuffling them per panel lets neighbouring
    // scrollers pass them in different orders.
    CollectionExtensions::Shuffle(effect.ScrolledData);
    // The new offer can be longer than the old one: with 3 earlier bonuses, the panel at index 3
    // has no start bonus.
    effect.HasStartData = index < static_cast<int>(RerolledBonuses.size());
    if (effect.HasStartData) {
        const Ref<RollbackChainBonusConfig>& start = RerolledBonuses[index];
        effect.StartData = RollbackSelectBonusPanel::Data::Create(start, chain.GetBonusLevel(start->Id));
    }
    effect.ScrollCount = ScrollCount;
    effect.ScrollTime = ScrollTime;
    effect.ScrollEase = ScrollEase;
    // Staggers the scrollers from left to right by index. With the default values the panel at
    // index 2 waits 1.0 + 0.1 * 2 = 1.2 before the first roll, and 0.2 after a reroll.
    effect.StartTimeOffset = offset + DelayBetweenScrollers * static_cast<float>(index);
    return effect;
}

void RollbackSelectNextBonus::UpdateRerollButton() {
    RollbackChainComponent& chain = Profile().RollbackChain();
    if (RerollButton) {
        RerollButton->SetActive(chain.IsRollEffectSeen() && chain.CanRerollBonuses(CurrentBonuses));
    }
    // Kept for OnReroll, which hands this same price to the chain.
    RerollPrice = chain.GetRerollBonusesPrice();
    if (RerollPriceUI) {
        if (RerollPrice) {
            RerollPriceUI->Init(*RerollPrice);
        } else {
            const Ref<FreePrice> free = New<FreePrice>();
            RerollPriceUI->Init(static_cast<const IPrice&>(*free));
        }
    }
    const int freeRemain = chain.GetRerollBonusesPriceFreeRemain();
    if (RerollPriceFreeRemainText) {
        RerollPriceFreeRemainText->SetText(Localized("rollback_chain_ui.free_remain", freeRemain));
        RerollPriceFreeRemainText->SetActive(freeRemain > 0);
    }
}

void RollbackSelectNextBonus::ShowRollEffect(std::vector<RollEffectData> effects) {
    // The effects are moved into the routine's own parameters, so they outlive this call while the
    // roll plays over many frames.
    StartRoutine(RollRoutine(Handle<RollbackSelectNextBonus>(this), std::move(effects)));
}

/// Every scroller starts at once, each with its own delay; the reroll waits for the last one.
Routine RollbackSelectNextBonus::RollRoutine(Handle<RollbackSelectNextBonus> view,
                                             std::vector<RollEffectData> effects) {
    // Hidden for the whole roll, so that no reroll can replace the offer while the scrollers still
    // move.
    if (view->RerollButton) {
        view->RerollButton->SetActive(false);
    }
    std::vector<RoutineHandle> rolls;
    // The shorter list sets the limit, because hidden surplus panels have no effect to play.
    const size_t count = std::min(effects.size(), view->BonusPanels.size());
    for (size_t index = 0; index < count; ++index) {
        const Handle<RollbackBonusScrollerView> panel = view->BonusPanels[index];
        rolls.push_back(panel->StartRoutine(
            RollbackBonusScrollerView::ShowRollEffectRoutine(panel, std::move(effects[index]), true)));
    }
    // Waiting for the rolls one after another takes only as long as the longest, as those already
    // finished are passed at once. The view is tested every frame, so the wait ends when the popup
    // is destroyed.
    for (const RoutineHandle& roll : rolls) {
        while (view && roll.IsRunning()) {
            co_yield NextFrame;
        }
    }
    if (view) {
        view->UpdateRerollButton();
    }
}

void RollbackSelectNextBonus::OnReroll() {
    RollbackChainComponent& chain = Profile().RollbackChain();
    // If the chain refuses the reroll, the offer, the price and the saved start bonuses all stay
    // untouched.
    if (!chain.RerollBonuses(RerollPrice)) {
        return;
    }
    RerolledBonuses = CurrentBonuses;
    WasRerolled = true;
    // Passes the offer being replaced, unlike Init, which passes an empty list.
    SetTo(chain.GetBonusesForSelect(chain.BonusPanelsCount(), CurrentBonuses));
}

void RollbackSelectNextBonus::OnExitButton() {
    if (OnExit) {
        OnExit();
    }
}

void RollbackSelectNextBonus::SelectBonus(int bonusId) {
    if (OnSelect) {
        OnSelect(bonusId);
    }
}

}
