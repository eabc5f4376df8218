#pragma once

#include "meta/campaign/stage_modes/metro/MetroMap.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>

namespace game {

class Button;
class ItemIconUI;
class UIEffect;

/// A node of the metro map: closed, open or won, with the reward it pays; only an open node can be tapped.
class MetroMapNodeUI final : public BehaviourWithPlayerProfile {
public:
    Handle<SceneObject> Notavailable;  ///< Optional.
    Handle<SceneObject> Available;     ///< Optional.
    Handle<SceneObject> Completed;     ///< Optional.
    Handle<ItemIconUI> Reward;         ///< Optional.
    Handle<game::Button> Button;
    Handle<UIEffect> RewardGrayscale;  ///< Optional.
    MetroMapNode Node;
    std::function<void(const MetroMapNode&)> OnClickCallback;

    void SetData(const MetroMapNode& node, std::function<void(const MetroMapNode&)> onClick);
    void UpdateVisual();
    void OnClick();

private:
    void WhenCreated() override;
};

}
