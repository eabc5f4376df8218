#pragma once

#include "engine/ui/RecyclingList.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace engine {
class Image;
}

namespace game {

class Button;
class FirstWeekPassDayUI;
class Text;

/// The first-week pass screen: seven day cells, the purchase of the paid track and a collect-all button. Closing it
/// completes a pass whose seven free rewards are collected.
class FirstWeekPassUI final : public BehaviourWithPlayerProfile, public engine::IListSource {
public:
    Handle<engine::Image> MainRewardIcon;  ///< Optional.
    Handle<FirstWeekPassDayUI> DayCell;
    Handle<engine::RecyclingList> Scroller;
    Handle<SceneObject> PurchaseButtonContainer;
    Handle<Button> PurchaseButton;
    Handle<Text> PurchaseButtonText;
    Handle<Button> GetAllButton;
    bool IsStarted = false;

    void RefreshAll();
    void ScrollToDesiredDay();
    void CollectDay(int32_t dayIndex, bool paid, Handle<engine::Transform> fxParent);
    void OnGetAll();
    void OnPurchase();

    int GetNumberOfCells() override;
    float GetCellViewSize(int dataIndex) override;
    Handle<engine::ListCell> GetCellView(engine::RecyclingList& list, int dataIndex) override;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
};

}
