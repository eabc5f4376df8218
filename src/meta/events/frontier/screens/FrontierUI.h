#pragma once

#include "engine/scene/Routine.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <string>

namespace game {

class BattlepassUI;
class Button;
class FrontierBattlePass;
class FrontierCompetitionUI;
class FrontierComponent;
class FrontierLevelsUI;
class FrontierTreasuryUI;
class FrontierUpgradeUI;
class MarketUI;
class Text;
class TextShowTooltip;

/// The frontier event's own screen: the time left, the ladder and the buttons of its features, each with its lock
/// and its badge. While it is open the launch cannot finish; closing it goes back to the main menu.
class FrontierUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    /// Set by the defeat screen's hint: the next frontier screen opens on its upgrades.
    static inline bool OpenUpgradeOnReopen = false;

    Handle<Text> TimerText;
    Handle<game::Button> LevelsButton;
    Handle<game::Button> UpgradeButton;
    Handle<game::Button> ShopButton;
    Handle<game::Button> TreasuryButton;
    Handle<game::Button> CompetitionButton;
    Handle<game::Button> BattlePassButton;
    Handle<game::Button> OfferButton;
    Handle<SceneObject> TreasuryUnlocked;
    Handle<SceneObject> TreasuryLocked;
    Handle<SceneObject> TreasuryIndicator;
    Handle<SceneObject> CompetitionUnlocked;
    Handle<SceneObject> CompetitionLocked;
    Handle<SceneObject> CompetitionIndicator;
    Handle<SceneObject> BattlePassUnlocked;
    Handle<SceneObject> BattlePassLocked;
    Handle<SceneObject> BattlePassIndicator;
    Handle<SceneObject> OfferDailyIndicator;
    Handle<TextShowTooltip> InfoTooltip;
    Handle<FrontierTreasuryUI> TreasuryUI;
    Handle<FrontierLevelsUI> LevelsUI;
    Handle<FrontierUpgradeUI> UpgradeUI;
    Handle<MarketUI> ShopUI;
    Handle<BattlepassUI> BattlePassUI;
    Handle<FrontierCompetitionUI> CompetitionUI;

    void RefreshAll();
    void OpenLevels();
    void OpenUpgrade();
    void OpenShop();
    void OpenTreasury();
    void OpenCompetition();
    void OpenBattlePass();
    void OpenOffer();
    /// Leaves for the main menu behind the loading screen.
    void Close() override;

private:
    /// The pass window reads this adapter while it is open.
    Ref<FrontierBattlePass> _battlePass;

    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void EachFrame() override;
    FrontierComponent& Frontier() const;
    void RefreshTimer();
    void RefreshLocks();
    void RefreshIndicators();
    void ShowIndicator(const Handle<SceneObject>& indicator, const char* field, bool shown);
    void ShowLockedMessage(int level);
    Routine CloseRoutine();
};

}
