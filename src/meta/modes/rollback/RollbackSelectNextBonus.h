/*
 * Declares the bonus choice as a component whose texts, buttons and roll timing are set on the
 * scene object, while the offer, the price and the callbacks are filled in at run time. Init is
 * the entry point and must run before a pick or an exit can reach the owner.
 */
#pragma once

#include "engine/tween/Ease.h"
#include "meta/modes/rollback/RollbackBonusScrollerView.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class Button;
class IPrice;
class PriceIconUI;
class RollbackStatusPanel;
class Text;

/// The choice of a bonus between chain levels: the offer rolls in like a slot machine once, and can be rerolled,
/// for free while VIP rerolls last.
class RollbackSelectNextBonus final : public BehaviourWithPlayerProfile {
public:
    using RollEffectData = RollbackBonusScrollerView::RollEffectData;

    Handle<Text> SelectNumText;                                  ///< Optional.
    std::vector<Handle<RollbackBonusScrollerView>> BonusPanels;  ///< At least one.
    Handle<RollbackStatusPanel> StatusPanel;                     ///< Optional.
    Handle<game::Button> RerollButton;                           ///< Optional.
    Handle<game::Button> ExitButton;                             ///< Optional.
    Handle<PriceIconUI> RerollPriceUI;                           ///< Optional.
    Handle<Text> RerollPriceFreeRemainText;                      ///< Optional.
    Handle<Text> WaveText;                                       ///< Optional.
    int ScrollCount = 50;
    float ScrollTime = 10.0f;
    engine::Ease ScrollEase = engine::Ease::Linear;
    // Added once per panel index, so panel 3 starts 0.3 later than panel 0 by default.
    float DelayBetweenScrollers = 0.1f;
    // An extra wait for all scrollers, dropped once WasRerolled is set.
    float StartTimeOffset = 1.0f;
    // The localisation key for SelectNumText, formatted with the number of the choice and the
    // total.
    std::string SelectNumString;
    std::function<void(int)> OnSelect;
    std::function<void()> OnExit;
    std::vector<Ref<RollbackChainBonusConfig>> CurrentBonuses;
    // Refreshed by UpdateRerollButton; null is shown as free.
    Ref<IPrice> RerollPrice;
    bool WasRerolled = false;
    // The offer shown before the current one, matched by panel index to give each scroller its
    // start bonus.
    std::vector<Ref<RollbackChainBonusConfig>> RerolledBonuses;

    void Init(int selectNum, int selectCount, std::function<void(int)> onSelect, std::function<void()> onExit);
    void SetTo(const std::vector<Ref<RollbackChainBonusConfig>>& bonuses);
    void UpdateRerollButton();
    void ShowRollEffect(std::vector<RollEffectData> effects);
    void OnReroll();
    void OnExitButton();
    void SelectBonus(int bonusId);

private:
    void WhenCreated() override;
    Handle<RollbackBonusScrollerView> PanelAt(int index);
    RollEffectData MakeEffect(int index, const std::vector<Ref<RollbackChainBonusConfig>>& filler, float offset);
    // Static, with a handle instead of this, because the view may be destroyed while the routine
    // is suspended.
    static Routine RollRoutine(Handle<RollbackSelectNextBonus> view, std::vector<RollEffectData> effects);
};

}
