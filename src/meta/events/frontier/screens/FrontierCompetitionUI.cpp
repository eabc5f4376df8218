/*
 * Draws the points, the progress bar and a pooled row of milestone tiles, then scrolls the row to
 * the first milestone not yet collected. A tile's click comes back to CollectMilestone, which
 * collects through the competition part, shows what was received, redraws and scrolls on. The pool
 * must be initialised in WhenCreated before Refresh takes tiles from it.
 */
#include "meta/events/frontier/screens/FrontierCompetitionUI.h"

#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/frontier/FrontierPartCompetition.h"
#include "meta/events/frontier/screens/FrontierCompetitionRewardUI.h"
#include "meta/menu/UI.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

DESCRIBE(FrontierCompetitionUI, Component) {
    FIELD(PointsText);
    FIELD(ProgressFill);
    FIELD(ScrollView);
    METHOD(Close);
}

void FrontierCompetitionUI::WhenCreated() {
    _milestones.Init(ScrollView->Content);
}

void FrontierCompetitionUI::WhenStarted() {
    Refresh();
    ScrollToFirstUncollected();
}

void FrontierCompetitionUI::Refresh() {
    if (!HasProfile()) {
        return;
    }
    FrontierPartCompetition& competition = Profile().Frontier().Competition();
    PointsText->SetText(StringExtensions::ToCurrenyString(competition.Points()));
    const Vector2 anchorMax = ProgressFill->AnchorMax();
    // Only the right anchor moves; the left one and the vertical ones are kept. With a left anchor
    // of 0, a progress of 0.25 spans a quarter of the parent's width.
    ProgressFill->SetAnchors(ProgressFill->AnchorMin(), {competition.Progress(), anchorMax.Y});
    // The tiles keep the callback, so it holds a checked handle instead of a bare pointer and does
    // nothing once the screen is gone.
    const Handle<FrontierCompetitionUI> self(this);
    for (std::int32_t index = 0; index < competition.MilestoneCount(); ++index) {
        _milestones.Get(index)->SetTo(index, [self](std::int32_t collected) {
            if (self) {
                self->CollectMilestone(collected);
            }
        });
    }
    // Hides tiles left over from an earlier, longer row.
    _milestones.DisableStartsWith(competition.MilestoneCount());
}

void FrontierCompetitionUI::ScrollToFirstUncollected() {
    FrontierPartCompetition& competition = Profile().Frontier().Competition();
    const std::int32_t count = competition.MilestoneCount();
    if (count < 1) {
        return;
    }
    // CenterOn measures sizes and positions, so the layout has to be settled before it runs.
    engine::Layout::Rebuild(GetSceneObject());
    // With 2 of 5 collected the target is index 2; with all 5 collected it stays on the last tile,
    // index 4.
    const std::int32_t target = std::min(competition.CollectedCount(), count - 1);
    CenterOn(_milestones.Get(target)->GetRectTransform());
}

void FrontierCompetitionUI::CenterOn(const engine::RectTransform& target) {
    const engine::RectTransform& content = *ScrollView->Content;
    const float viewport =
        ScrollView->Viewport ? ScrollView->Viewport->Size().X : ScrollView->GetRectTransform().Size().X;
    const float width = content.Size().X;
    // Content no wider than the viewport has nothing to scroll, and the division below would be by
    // zero or less.
    if (width - viewport <= 0.0f) {
        return;
    }
    const Vector2 local = target.LocalRect().Center();
    // Going through world space gives the centre in the content's own coordinates, whatever the
    // tile's pivot.
    const Vector3 centre = target.TransformPoint(Vector3(local.X, local.Y, 0.0f));
    const float position = content.InverseTransformPoint(centre).X;
    const float left = content.LocalRect().X;
    // Example: content 2000 wide from 0, viewport 800, target 200 wide centred at 1000. The offset
    // is 1000 + 160 - 400 = 760 of 1200, about 0.63, which leaves the target 160 left of the
    // middle.
    const float scroll = (position - left + 0.8f * target.Size().X - 0.5f * viewport) / (width - viewport);
    // Targets near either end ask for a position outside 0 to 1 and stop at the edge.
    ScrollView->SetHorizontalNormalizedPosition(std::clamp(scroll, 0.0f, 1.0f));
}

void FrontierCompetitionUI::CollectMilestone(std::int32_t index) {
    const Ref<ReceivedRewards> received = Profile().Frontier().Competition().Collect(index);
    if (received) {
        UI::ShowRewards(received.Get());
    }
    Refresh();
    ScrollToFirstUncollected();
}

void FrontierCompetitionUI::Close() {
    Destroy(GetSceneObject());
}

}
