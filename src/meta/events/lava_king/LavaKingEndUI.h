#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>
#include <vector>

namespace game {

class Button;
class ItemIconUI;
class LavaKingAvatar;
class ReceivedRewards;
class Text;

/// The prize of a cleared lava king stage: the share the player won and the faces of the other winners. It can be
/// closed only after a short delay; closing flies the prize home and runs the close action.
class LavaKingEndUI final : public BehaviourWithPlayerProfile {
public:
    using CloseAction = std::function<void()>;

    Handle<ItemIconUI> RewardRef;
    Handle<game::Button> CloseButton;
    float CloseDelay = 1.0f;
    Handle<SceneObject> CloseReadyPanel;
    Handle<Text> Caption;
    Handle<LavaKingAvatar> Avatar;
    int MaxFaces = 14;  ///< The most winners' faces the panel shows.
    std::vector<Handle<SceneObject>> SingleWinnerObjects;
    std::vector<Handle<SceneObject>> MultipleWinnersObjects;
    CloseAction OnCloseAction;
    Ref<ReceivedRewards> ReceivedRewards;

    void Init(Ref<game::ReceivedRewards> rewards, int otherWinners, CloseAction onClose);
    void ActivateCloseButton();
    void OnClose();

private:
    void WhenCreated() override;
};

}
