#pragma once

#include "meta/menu/RefreshableUI.h"

#include <vector>

namespace engine {

class ClipPlayer;
class Image;

}

namespace game {

class ItemIconUI;
class Text;

/// The order board's button of the early game: the current lore task with its character, level, goal and reward.
/// A tap claims the reward of a won lore level, or says which level comes next. A hand points at it while a reward
/// waits in the first levels.
class OrderBoardSingleTaskButton final : public RefreshableUI {
public:
    Handle<Image> HeadIcon;
    Handle<game::Text> Text;
    Handle<game::Text> Level;
    std::vector<Handle<SceneObject>> CompletedObjects;
    Handle<ItemIconUI> Reward;
    Handle<ClipPlayer> Animation;  ///< Optional.
    float RefreshAfterCollectTime = 1.0f;
    Handle<SceneObject> TutorialHand;  ///< Optional.
    float TutorialHandTimer = 0.0f;

    static constexpr const char* ShownPreference = "OrderBoardSingleTaskButton";

    void Refresh() override;
    void OnTap();
    void RefreshAfterCollect();

private:
    void WhenEnabled() override;
    void EachFrame() override;
    bool NeedShowHand() const;

    bool _refreshing = true;
};

}
