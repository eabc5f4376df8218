#pragma once

#include "meta/menu/OpenChestUIBase.h"
#include "presentation/widgets/CloseButton.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

class OpenChestAnimationUI;

/// The opening of an ordinary chest: a chest model opens once for each reward, last given first, and after the last
/// one, or a skip, the rewards popup lists the whole haul.
class OpenChestUI : public OpenChestUIBase, public CloseButton::IHandler {
public:
    Handle<engine::Transform> ChestPanel;
    float CloseDelay = 0.5f;
    Handle<SceneObject> ClosePanel;
    Handle<SceneObject> SkipPanel;
    Callback OnClose;
    RewardList OriginalRewards;
    RewardList Rewards;  ///< Still to reveal, in reverse order of the given list.
    Handle<game::OpenChestAnimationUI> OpenChestAnimationUI;
    Handle<game::OpenChestAnimationUI> OpenChestAnimationUITemplate;
    bool JustOneReward = false;

    void Init(const Ref<IChestReward>& chest, const RewardList& rewards, Callback onClose,
              bool showAsLevelReward) override;
    /// Opens on the next reward, or ends once none is left.
    void Close() override;
    /// Hurries the reveal on.
    void SkipAnimation();
    /// Ends at once: the rewards popup lists every reward.
    void OnSkip();
    void EnableClosePanel();
    void Complete();
    void DoClose();
    /// Shows the close panel after CloseDelay seconds of real time.
    void WaitToEnableClosePanel();

private:
    void MakeModel();
    /// Shows the first of Rewards on the model and takes it off the list.
    void RevealNext(bool drop, bool showAsReward);
};

}
