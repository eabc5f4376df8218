/*
 * Shows a list of rewards in a tooltip bubble, with or without a line of experience. SetData
 * stores the list in the tooltip and asks for a refresh; OnRefreshView then hands it to the view,
 * which fills its icons. The tooltip owns the data and the view owns the icons, so the same icons
 * serve one list after another.
 */
#include "meta/menu/RewardsTooltip.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Label.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/rewards/IReward.h"

#include <algorithm>

namespace game {

DESCRIBE(RewardsTooltipView, AbstractTooltipView) {
    FIELD(Container);
}

DESCRIBE(LevelRewardsTooltipView, RewardsTooltipView) {
    FIELD(ExpText);
}

DESCRIBE(RewardsTooltipShowTooltip, ShowTooltipOnPress) {
    FIELD(TooltipTemplate);
    FIELD(TailPosition);
    FIELD(Interactable);
}

/// The view must hold one icon under its container to copy from; the copies are kept and only hidden.
void RewardsTooltipView::ShowRewards(const std::vector<Ref<IReward>>& rewards, int maxRewards) {
    // Runs once per view and takes in hidden icons too. From then on Icons is the view's own list,
    // which only grows as copies are appended.
    if (!IconsCollected) {
        IconsCollected = true;
        Icons = Container->GetSceneObject().GetComponentsInChildren<ItemIconUI>(Inactive::Include);
        for (const Handle<ItemIconUI>& icon : Icons) {
            icon->SetActive(false);
        }
    }
    // With a limit of 5, seven rewards show as five; three rewards then fill the first three
    // icons, and the last loop hides the other two.
    const int shown = std::min(maxRewards, static_cast<int>(rewards.size()));
    for (int index = 0; index < shown; ++index) {
        if (index >= static_cast<int>(Icons.size())) {
            const Handle<ItemIconUI> copy = Instantiate(Icons.front(), Container);
            copy->SetActive(false);
            Icons.push_back(copy);
        }
        Icons[index]->SetActive(true);
        Icons[index]->Init(rewards[index]);
    }
    for (int index = shown; index < static_cast<int>(Icons.size()); ++index) {
        Icons[index]->SetActive(false);
    }
}

void RewardsTooltip::SetData(std::vector<Ref<IReward>> rewards) {
    Rewards = std::move(rewards);
    // The refresh reads Rewards, so the list has to be stored before it is asked for.
    RefreshView();
}

void RewardsTooltip::OnRefreshView(RewardsTooltipView& view) {
    view.ShowRewards(Rewards, MaxRewards);
}

void LevelRewardsTooltip::SetData(int currentExp, int neededExp, std::vector<Ref<IReward>> rewards) {
    CurrentExp = currentExp;
    NeededExp = neededExp;
    Rewards = std::move(rewards);
    RefreshView();
}

void LevelRewardsTooltip::OnRefreshView(LevelRewardsTooltipView& view) {
    // An experience of 30 out of 100 reads "30/100".
    view.ExpText->SetText(Format("{0}/{1}", CurrentExp, NeededExp));
    view.ShowRewards(Rewards, MaxRewards);
}

void RewardsTooltipShowTooltip::SetTo(std::vector<Ref<IReward>> rewards) {
    // Relies on CreateTooltip below making a RewardsTooltip; the two types have to change
    // together.
    TooltipAs<RewardsTooltip>().SetData(std::move(rewards));
}

// Each of the three handlers tests the flag at its own event, and while it is off the base class
// does not hear of the touch.
void RewardsTooltipShowTooltip::OnPointerDown(PointerEvent& event) {
    if (Interactable) {
        ShowTooltipOnPress::OnPointerDown(event);
    }
}

void RewardsTooltipShowTooltip::OnPointerUp(PointerEvent& event) {
    if (Interactable) {
        ShowTooltipOnPress::OnPointerUp(event);
    }
}

void RewardsTooltipShowTooltip::OnPointerClick(PointerEvent& event) {
    if (Interactable) {
        ShowTooltipOnPress::OnPointerClick(event);
    }
}

Ref<AbstractTooltip> RewardsTooltipShowTooltip::CreateTooltip() {
    const Ref<RewardsTooltip> tooltip = New<RewardsTooltip>(TooltipTemplate, &GetSceneObject(), &GetRectTransform());
    tooltip->SetTailPosition(TailPosition);
    tooltip->SetBackTouchBehaviour(BackTouchBehaviour);
    return tooltip;
}

}
