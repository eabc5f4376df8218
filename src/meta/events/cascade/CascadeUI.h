#pragma once

#include "engine/ui/RecyclingList.h"
#include "meta/menu/RefreshableUI.h"

#include <vector>

namespace engine {
class Image;
class Slider;
class Transform;
}

namespace game {

class LeaderboardUI;

class Button;
class CascadeStageUI;
class ModalWindow;
class Text;

/// The cascade event's screen: the variant's title, description and splash, the time left, the bar of the current
/// stage, the purchase of the paid track (with the old and new price in a sale), the panel of the cascade season and
/// the ladder of stage cells with their free and paid rewards. While it is open the launch does not finish.
class CascadeUI final : public RefreshableUI, public engine::IListSource {
public:
    Handle<game::ModalWindow> ModalWindow;
    Handle<Text> Title;
    Handle<Text> Description;
    Handle<Text> TimerText;
    std::vector<Handle<game::Button>> CloseButtons;
    Handle<engine::Image> Splash;
    Handle<SceneObject> PurchaseButtonContainer;
    Handle<game::Button> PurchaseButton;
    Handle<Text> PurchaseButtonText;
    Handle<SceneObject> SaleContainer;
    Handle<Text> OldPriceText;
    Handle<Text> NewPriceText;
    Handle<engine::Slider> StageProgress;
    Handle<Text> StageProgressText;
    Handle<engine::Image> StageProgressScoreIcon;
    Handle<CascadeStageUI> StageUI;
    Handle<engine::RecyclingList> Scroller;
    Handle<LeaderboardUI> LeadeboardsUI;
    Handle<Text> TextShowTooltip;
    Handle<SceneObject> SeasonPanel;
    Handle<Text> SeasonText;
    Handle<Text> SeasonWeekText;
    Handle<Text> SeasonScoreText;
    bool IsStarted = false;

    void Refresh() override;
    void RefreshTimer();
    void Purchase();
    void Collect(int stageIndex, bool paid, Handle<engine::Transform> tapped);
    void Close();
    void ShowLeaderboards();
    /// The first stage with a reward to take, else the one before the current stage.
    int DesiredStageIndex() const;

    /// Weeks of the season and the current one, from its start, end and now (event clock seconds).
    static int SeasonWeeks(int start, int end);
    static int SeasonCurrentWeek(int start, int end, int now);

    int GetNumberOfCells() override;
    float GetCellViewSize(int dataIndex) override;
    Handle<engine::ListCell> GetCellView(engine::RecyclingList& list, int dataIndex) override;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void RefreshTexts();
    void RefreshPurchase();
    void RefreshStageProgress();
    void RefreshSeason();
    void ScrollToDesiredStage();
};

}
