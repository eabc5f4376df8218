#pragma once

#include "presentation/widgets/tooltips/ShowTooltipOnPress.h"

#include <vector>

namespace engine {

class Label;

}

namespace game {

class IReward;
class ItemIconUI;

/// The bubble of a rewards tooltip: a row of item icons, copied from the first one under the container.
class RewardsTooltipView : public AbstractTooltipView {
public:
    Handle<engine::Transform> Container;
    /// Collected at the first refresh.
    std::vector<Handle<ItemIconUI>> Icons;
    bool IconsCollected = false;

    /// Shows the first rewards, up to the most given, and hides the other icons.
    void ShowRewards(const std::vector<Ref<IReward>>& rewards, int maxRewards);
};

/// The same with a line of experience above the row.
class LevelRewardsTooltipView final : public RewardsTooltipView {
public:
    Handle<Label> ExpText;
};

/// A tooltip that lists rewards as item icons.
class RewardsTooltip final : public AbstractTooltipOf<RewardsTooltipView> {
public:
    using AbstractTooltipOf::AbstractTooltipOf;

    std::vector<Ref<IReward>> Rewards;
    int MaxRewards = 5;

    void SetData(std::vector<Ref<IReward>> rewards);

private:
    void OnRefreshView(RewardsTooltipView& view) override;
};

/// A rewards tooltip that also tells how far the player is towards them.
class LevelRewardsTooltip final : public AbstractTooltipOf<LevelRewardsTooltipView> {
public:
    using AbstractTooltipOf::AbstractTooltipOf;

    std::vector<Ref<IReward>> Rewards;
    int MaxRewards = 5;
    int CurrentExp = 0;
    int NeededExp = 0;

    void SetData(int currentExp, int neededExp, std::vector<Ref<IReward>> rewards);

private:
    void OnRefreshView(LevelRewardsTooltipView& view) override;
};

/// Shows the rewards of a preview in a tooltip when the preview is touched.
class RewardsTooltipShowTooltip final : public ShowTooltipOnPress {
public:
    Handle<RewardsTooltipView> TooltipTemplate;
    TooltipTailPosition TailPosition = TooltipTailPosition::Bottom;
    /// Off: no touch shows or hides it.
    bool Interactable = true;

    void SetTo(std::vector<Ref<IReward>> rewards);
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

private:
    Ref<AbstractTooltip> CreateTooltip() override;
};

}
