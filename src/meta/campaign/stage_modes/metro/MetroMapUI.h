#pragma once

#include "engine/math/Vector2.h"
#include "meta/campaign/stage_modes/metro/MetroMap.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <vector>

namespace engine {
class ScrollView;
}

namespace game {

class MetroMapLineUI;
class MetroMapNodeUI;
class MetroNodePopupUI;
class Text;

/// The metro map popup: the run's rows of nodes joined by their lines, scrolled to the current row, with the run's
/// progress, time left and tickets. Opening it starts a run when none is going.
class MetroMapUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    Handle<Transform> NodesContainer;
    Handle<Transform> LinesContainer;
    Handle<MetroMapNodeUI> NodeTemplate;
    Handle<MetroMapNodeUI> NodeFinalTemplate;
    Handle<MetroMapLineUI> LineTemplate;
    Handle<engine::ScrollView> ScrollRect;  ///< Optional.
    float RowSpacing = 150.0f;
    float ColumnSpacing = 120.0f;
    float StartY = 100.0f;
    Handle<Text> TitleText;        ///< Optional.
    Handle<Text> TimerText;        ///< Optional.
    Handle<SceneObject> HintText;  ///< Optional.
    Handle<Text> TicketsText;      ///< Optional.
    Handle<MetroNodePopupUI> NodePopup;
    std::vector<Handle<MetroMapNodeUI>> NodeViews;
    std::vector<Handle<MetroMapLineUI>> LineViews;

    Vector2 GetNodePosition(int row, int column) const;
    void RefreshUI();
    void RefreshTickets();
    void RebuildMap();
    void ScrollToCurrentRow();
    void OnNodeClicked(const MetroMapNode& node);
    void Close() override;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void CreateNodeView(const MetroMapNode& node, int rows);
    void CreateLineView(const MetroMapNode& fromNode, int toColumn);
    void ClearMap();
    void FitContent(int rows);
    void UpdateTimer();
};

}
