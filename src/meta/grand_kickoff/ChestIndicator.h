#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"
#include "presentation/widgets/tooltips/TooltipHelper.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace game {

class Button;
class IReward;
class ItemIconUI;
class ReceivedRewards;
class RewardsTooltip;
class RewardsTooltipView;
class Text;

/// A chest at a points milestone: closed, ready with a glow once the points reach it, or open once collected. A tap
/// on a ready chest collects it; otherwise its tooltip lists what it holds.
class ChestIndicator final : public Component {
public:
    Handle<SceneObject> NotCollectedImage;
    Handle<SceneObject> CollectedImage;  ///< Optional.
    Handle<SceneObject> ReadyEffect;
    Handle<game::Text> PointsText;  ///< Optional.
    Handle<Button> CollectButton;
    Handle<ItemIconUI> RewardIcon;               ///< Optional: shows the first reward instead of the images.
    Handle<RewardsTooltipView> TooltipTemplate;  ///< Optional: without it the chest has no tooltip.
    game::TooltipTailPosition TooltipTailPosition = game::TooltipTailPosition::Bottom;
    game::TooltipBackTouchBehaviour TooltipBackTouchBehaviour =
        game::TooltipBackTouchBehaviour::HideTooltipAndPassEvent;
    Ref<RewardsTooltip> TooltipBackField;
    Callback OnRefresh;
    std::function<Ref<ReceivedRewards>()> CollectAction;
    bool CanCollectReward = false;

    void Init(const std::vector<Ref<IReward>>& rewards, int32_t required, int32_t current, bool alreadyCollected,
              std::function<Ref<ReceivedRewards>()> onCollect, Callback onRefresh);
    void InitGrandKickofChest(int32_t milestone, int32_t points, Callback onRefresh);
    void CollectReward();
    void OnTap();
    void OnPressed();
    void OnReleased();
    bool HasTooltip() const;
    RewardsTooltip& Tooltip();

private:
    void WhenCreated() override;
    void OnButtonDown(PointerEvent& event);
    void OnButtonUp(PointerEvent& event);
};

}
