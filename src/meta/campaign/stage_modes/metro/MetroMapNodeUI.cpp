/*
 * Shows one map node and passes its taps on to the owner. SetData stores the node and the
 * callback, then UpdateVisual asks the metro for the node's state and rewards and sets the
 * markers, the icon and the button from them. The view does not follow later changes by itself:
 * UpdateVisual has to be called again.
 */
#include "meta/campaign/stage_modes/metro/MetroMapNodeUI.h"

#include "engine/reflect/Describe.h"
#include "meta/campaign/stage_modes/metro/MetroComponent.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/UIEffect.h"

namespace game {

DESCRIBE(MetroMapNodeUI, Component) {
    FIELD(Notavailable).Optional();
    FIELD(Available).Optional();
    FIELD(Completed).Optional();
    FIELD(Reward).Optional();
    FIELD(Button);
    FIELD(RewardGrayscale).Optional();
    METHOD(OnClick);
}

namespace {

void ShowIf(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}

void MetroMapNodeUI::WhenCreated() {
    // Added once at creation and not in SetData, so setting the data again does not make one tap
    // count twice.
    Button->onClick().Add(this, &MetroMapNodeUI::OnClick);
}

void MetroMapNodeUI::SetData(const MetroMapNode& node, std::function<void(const MetroMapNode&)> onClick) {
    // The node is copied, so the view does not depend on the life of the map it came from.
    Node = node;
    OnClickCallback = std::move(onClick);
    UpdateVisual();
}

void MetroMapNodeUI::UpdateVisual() {
    // Without a profile or a metro config the view keeps its previous look.
    if (!HasProfile() || !Profile().Metro().Config()) {
        return;
    }
    MetroComponent& metro = Profile().Metro();
    const MetroNodeState state = metro.GetNodeState(Node.Row, Node.Column);
    ShowIf(Notavailable, state == MetroNodeState::Unavailable);
    ShowIf(Completed, state == MetroNodeState::Completed);
    ShowIf(Available, state == MetroNodeState::Available);
    if (Reward) {
        const std::vector<Ref<IReward>> rewards = metro.GetRewards(&Node);
        // A won node hides its reward. The check for an empty list also guards the front() below,
        // and only the first reward is shown.
        const bool shown = state != MetroNodeState::Completed && !rewards.empty();
        Reward->GetSceneObject().SetActive(shown);
        if (shown) {
            Reward->Init(rewards.front());
        }
    }
    if (RewardGrayscale) {
        const bool grey = state == MetroNodeState::Unavailable;
        RewardGrayscale->Set(grey ? UIEffect::EffectMode::Grayscale : UIEffect::EffectMode::None, grey ? 1.0f : 0.0f);
    }
    Button->SetInteractable(state == MetroNodeState::Available);
}

void MetroMapNodeUI::OnClick() {
    if (OnClickCallback) {
        OnClickCallback(Node);
    }
}

}
