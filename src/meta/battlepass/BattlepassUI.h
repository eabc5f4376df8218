/*
 * Declares the pass window, which is at once a profile-aware component, the source its list pulls
 * cells from and the handler of a close button. Scene objects and templates are public fields
 * described for reflection, whereas Pass is set in code through Init, which must happen before the
 * window starts. The window keeps no copy of season state, so Refresh can rebuild the display from
 * the pass at any time.
 */
#pragma once

#include "engine/ui/RecyclingList.h"
#include "meta/battlepass/BattlePassRewardType.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <vector>

namespace engine {
class Image;
class Slider;
}

namespace game {

class BattlePassFinalRewardUI;
class BattlePassPurchaseButton;
class BattlepassRewardUI;
class IBattlePass;
class Text;

/// The pass window: the level and points of the season, the ladder of level cells with the extra reward's cell last,
/// the two purchase buttons and collect-all. It works on any pass.
class BattlepassUI final : public BehaviourWithPlayerProfile, public engine::IListSource, public CloseButton::IHandler {
public:
    Handle<engine::Slider> Progress;
    Handle<Text> ProgressText;
    Handle<Text> LevelText;
    Handle<Text> SeasonText;
    Handle<Text> SeasonTitleText;
    // Inside this class the field's name hides the popup's component class, which therefore has to
    // be written game::BattlepassBuyUI.
    Handle<SceneObject> BattlepassBuyUI;  ///< The purchase popup's template.
    Handle<Text> TimerText;
    Handle<engine::Image> PointIcon;
    std::vector<Handle<SceneObject>> CanCollectObjects;
    std::vector<Handle<SceneObject>> LockedPremiumObjects;
    std::vector<Handle<SceneObject>> LockedPremium2Objects;
    std::vector<Handle<SceneObject>> SaleObjects;
    Handle<BattlepassRewardUI> BattlepassReward;
    // Serves both as the size reported to the list for a level cell and as the step from which the
    // opening scroll position is computed, so changing it moves both together.
    float BattlepassRewardHeight = 300;
    Handle<BattlePassFinalRewardUI> BattlepassFinalReward;
    Handle<BattlePassPurchaseButton> ButtonPremium;
    Handle<BattlePassPurchaseButton> ButtonPremium2;
    Handle<engine::RecyclingList> Scroller;
    // Empty until Init. Refresh, the timer and the cell count allow for that; the purchase button
    // refresh and the collect methods do not.
    Handle<IBattlePass> Pass;

    void Init(Handle<IBattlePass> pass);
    void OnClose();
    void Close() override { OnClose(); }
    void OnActivatePremium();
    void OnActivatePremium2();
    void OnCollectExtra();
    void OnCollectAll();
    void Refresh();
    void RefreshPurchaseButtons();
    void OpenPurchasePopup(BattlePassRewardType type);

    int GetNumberOfCells() override;
    float GetCellViewSize(int dataIndex) override;
    Handle<engine::ListCell> GetCellView(engine::RecyclingList& list, int dataIndex) override;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void RefreshTimer();
    void RefreshPurchaseButton(BattlePassPurchaseButton& button);
    static Routine OpenAtReward(Handle<BattlepassUI> window);
};

}
