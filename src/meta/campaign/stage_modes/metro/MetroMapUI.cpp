/*
 * Draws the metro map and lets the player choose the next battle. Creation makes sure a run
 * exists, starts the timer and calls RefreshUI, which writes the texts and rebuilds the views of
 * nodes and lines from the metro's map. A tap on an open node stores the choice in the metro and
 * opens the popup, whose updates refresh only the ticket count. The metro component holds the
 * progress; the view lists here serve to destroy the old views before new ones are made.
 */
#include "meta/campaign/stage_modes/metro/MetroMapUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "meta/campaign/stage_modes/metro/MetroComponent.h"
#include "meta/campaign/stage_modes/metro/MetroMapLineUI.h"
#include "meta/campaign/stage_modes/metro/MetroMapNodeUI.h"
#include "meta/campaign/stage_modes/metro/MetroNodePopupUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

DESCRIBE(MetroMapUI, Component) {
    FIELD(NodesContainer);
    FIELD(LinesContainer);
    FIELD(NodeTemplate);
    FIELD(NodeFinalTemplate);
    FIELD(LineTemplate);
    FIELD(ScrollRect).Optional();
    FIELD(RowSpacing).Optional();
    FIELD(ColumnSpacing).Optional();
    FIELD(StartY).Optional();
    FIELD(TitleText).Optional();
    FIELD(TimerText).Optional();
    FIELD(HintText).Optional();
    FIELD(TicketsText).Optional();
    FIELD(NodePopup);
}

namespace {

bool HasMetro() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile && profile->Metro().Config();
}

}

void MetroMapUI::WhenCreated() {
    if (!HasMetro()) {
        return;
    }
    // Comes before RefreshUI, so that the map drawn belongs to the new run if one starts. A run
    // already going is left as it is.
    Profile().Metro().TryStartNewRun();
    CallRepeating(1.0f, 1.0f, &MetroMapUI::UpdateTimer);
    RefreshUI();
}

void MetroMapUI::WhenStarted() {
    // RefreshUI has scrolled once already at creation; this repeats it with the sizes the
    // rectangles have at the start.
    ScrollToCurrentRow();
}

// Nodes and line ends both use this, which keeps them joined. Row 0 stands at StartY and higher
// rows have a larger Y; column 0 is at X = 0, with negative columns to its left when the spacing
// is positive.
Vector2 MetroMapUI::GetNodePosition(int row, int column) const {
    return {ColumnSpacing * static_cast<float>(column), StartY + RowSpacing * static_cast<float>(row)};
}

void MetroMapUI::RefreshUI() {
    if (!HasMetro()) {
        return;
    }
    MetroComponent& metro = Profile().Metro();
    if (TitleText) {
        // Rows count from 0, the title from 1.
        TitleText->SetText(Localized("metro_ui.title_with_progress", metro.EffectiveRow() + 1, metro.TotalRows()));
    }
    if (HintText) {
        // The hint appears only when there is a real choice of nodes.
        HintText->SetActive(metro.GetAvailableNodes().size() > 1);
    }
    RefreshTickets();
    RebuildMap();
    UpdateTimer();
}

void MetroMapUI::RefreshTickets() {
    if (TicketsText && HasMetro()) {
        TicketsText->SetText(std::to_string(Profile().Metro().GetTickets()));
    }
}

void MetroMapUI::RebuildMap() {
    ClearMap();
    const MetroMap& map = Profile().Metro().Map();
    const int rows = static_cast<int>(map.Rows.size());
    // The content gets its height before the scroll at the end, which computes its position from
    // it.
    FitContent(rows);
    for (const std::vector<MetroMapNode>& row : map.Rows) {
        for (const MetroMapNode& node : row) {
            CreateNodeView(node, rows);
        }
    }
    // The last row is left out, as nothing follows it.
    for (int row = 0; row < rows - 1; ++row) {
        for (const MetroMapNode& node : map.Rows[row]) {
            for (int column : node.Connections) {
                CreateLineView(node, column);
            }
        }
    }
    ScrollToCurrentRow();
}

/// The scroll's content is as tall as the rows with a margin of StartY at both ends.
void MetroMapUI::FitContent(int rows) {
    if (!ScrollRect || !ScrollRect->Content) {
        return;
    }
    const Vector2 size = ScrollRect->Content->SizeDelta();
    // Fifteen rows have 14 gaps: with StartY 100 and a spacing of 200 the height is 200 + 2800 =
    // 3000.
    const float height = StartY * 2.0f + RowSpacing * static_cast<float>(std::max(rows - 1, 0));
    ScrollRect->Content->SetSizeDelta({size.X, height});
}

void MetroMapUI::CreateNodeView(const MetroMapNode& node, int rows) {
    const Handle<MetroMapNodeUI> source = node.Row == rows - 1 ? NodeFinalTemplate : NodeTemplate;
    const Handle<MetroMapNodeUI> view = Instantiate(source, NodesContainer);
    // Shows the copy even if the template is kept inactive.
    view->GetSceneObject().SetActive(true);
    if (const Handle<engine::RectTransform> rect = view->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(GetNodePosition(node.Row, node.Column));
    }
    // The handle is checked on each tap, so a callback that outlives the map does nothing.
    view->SetData(node, [map = Handle<MetroMapUI>(this)](const MetroMapNode& clicked) {
        if (map) {
            map->OnNodeClicked(clicked);
        }
    });
    NodeViews.push_back(view);
}

void MetroMapUI::CreateLineView(const MetroMapNode& fromNode, int toColumn) {
    const Handle<MetroMapLineUI> view = Instantiate(LineTemplate, LinesContainer);
    view->GetSceneObject().SetActive(true);
    const MetroNodeState state = Profile().Metro().GetLineUIState(fromNode.Row, fromNode.Column, toColumn);
    view->SetData(GetNodePosition(fromNode.Row, fromNode.Column), GetNodePosition(fromNode.Row + 1, toColumn), state);
    LineViews.push_back(view);
}

void MetroMapUI::ClearMap() {
    // A view may already be gone, hence the check. The whole scene object is destroyed, not just
    // the component.
    for (const Handle<MetroMapNodeUI>& view : NodeViews) {
        if (view) {
            Destroy(Handle<SceneObject>(&view->GetSceneObject()));
        }
    }
    for (const Handle<MetroMapLineUI>& view : LineViews) {
        if (view) {
            Destroy(Handle<SceneObject>(&view->GetSceneObject()));
        }
    }
    NodeViews.clear();
    LineViews.clear();
}

void MetroMapUI::ScrollToCurrentRow() {
    if (!ScrollRect || !ScrollRect->Content || !HasMetro()) {
        return;
    }
    const float contentHeight = ScrollRect->Content->SizeDelta().Y;
    const Handle<engine::RectTransform> viewport =
        ScrollRect->Viewport ? ScrollRect->Viewport : ScrollRect->GetComponent<engine::RectTransform>();
    const float viewHeight = viewport ? viewport->Size().Y : 0.0f;
    // Content that fits needs no scrolling, and leaving here also keeps the divisor below above 0.
    if (contentHeight <= viewHeight) {
        return;
    }
    // Centres the last won row, or row 0 before the first win. With 6 rows won, StartY 100, a
    // spacing of 200, a view of 1000 and content of 3000, row 5 gives 100 + 1000 - 500 = 600, and
    // 600 / 2000 = 0.3. The clamp holds the view at the ends for the outer rows.
    const int row = std::max(0, Profile().Metro().CurrentRow() - 1);
    const float target = StartY + RowSpacing * static_cast<float>(row) - viewHeight / 2.0f;
    ScrollRect->SetVerticalNormalizedPosition(std::clamp(target / (contentHeight - viewHeight), 0.0f, 1.0f));
}

void MetroMapUI::UpdateTimer() {
    if (TimerText && HasMetro()) {
        const int remain = Profile().Metro().GetRemainingTime();
        TimerText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain));
    }
}

void MetroMapUI::OnNodeClicked(const MetroMapNode& node) {
    // Asked again at the tap, because the button still shows the state of the last rebuild.
    if (!HasMetro() || !Profile().Metro().IsNodeAvailable(node.Row, node.Column)) {
        return;
    }
    // The choice is stored before the popup opens, so the popup can already read it from the
    // metro.
    Profile().Metro().SelectNode(node.Row, node.Column);
    if (const Handle<MetroNodePopupUI> popup = UI::ShowPopup(NodePopup)) {
        popup->OnUpdateUI = [map = Handle<MetroMapUI>(this)] {
            if (map) {
                map->RefreshTickets();
            }
        };
    }
}

void MetroMapUI::Close() {
    // Destroys the scene object that carries this component, so the map has to be created anew to
    // be shown again.
    Destroy(Handle<SceneObject>(&GetSceneObject()));
}

}
