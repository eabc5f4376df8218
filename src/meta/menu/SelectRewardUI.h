#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace game {

class Button;
class IReward;
class ItemIconUI;
class ItemListUI;
class SelectReward;

/// A popup in which the player picks one reward of several: a tap moves the choice, confirming takes it.
class SelectRewardUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    using Selected = std::function<void(const Ref<IReward>&)>;

    Handle<game::ItemListUI> ItemListUI;
    Handle<game::Button> InfoButton;  ///< Optional.
    Ref<IReward> SelectedReward;
    Handle<ItemIconUI> SelectedItemUI;
    Selected OnSelect;
    Callback OnClose;
    bool ConfirmOnClose = false;

    /// Without a choice given, the first reward is chosen.
    void Init(const std::vector<Ref<IReward>>& rewards, Ref<IReward> selected, Selected onSelect, bool confirmOnClose,
              Callback onClose);
    void OnInfoButton();
    void OnConfirm();
    /// With ConfirmOnClose it confirms; otherwise it goes without a choice.
    void Close() override;

private:
    /// A tap on the icon at that place: its reward becomes the choice; past the list's end, none.
    void SelectAt(size_t index);
    /// Marks the icon of that reward and makes it the choice.
    void MarkSelected(const Ref<IReward>& selected);

    std::vector<Ref<IReward>> _rewards;
};

/// The add or replace badge over the icon of a choice of rewards: a tap opens the choice.
class ReplaceSelectRewardUI final : public Component {
public:
    Handle<SelectRewardUI> SelectRewardUI;
    Handle<SceneObject> ReplacePanel;
    Handle<SceneObject> AddPanel;
    Ref<SelectReward> Reward;

    void Init(Ref<SelectReward> reward);
    void OnClick();
    void OnSelect(const Ref<IReward>& reward);
};

}
