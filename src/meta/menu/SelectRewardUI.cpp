/*
 * Lets the player pick one reward out of several. In the popup a tap goes through SelectAt to
 * MarkSelected, which updates the icons, SelectedItemUI and SelectedReward together; OnConfirm
 * hands SelectedReward to the caller and destroys the popup. ReplaceSelectRewardUI opens that
 * popup from a badge and writes the choice back into its SelectReward.
 */
#include "meta/menu/SelectRewardUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/ItemListUI.h"
#include "meta/menu/UI.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/kinds/SelectReward.h"
#include "presentation/widgets/Button.h"

#include <algorithm>

namespace game {

DESCRIBE(SelectRewardUI, BehaviourWithPlayerProfile) {
    FIELD(ItemListUI);
    FIELD(InfoButton).Optional();
    METHOD(OnConfirm);
    METHOD(Close);
}

DESCRIBE(ReplaceSelectRewardUI, Component) {
    FIELD(SelectRewardUI);
    FIELD(ReplacePanel);
    FIELD(AddPanel);
    METHOD(OnClick);
}

/// Each icon's tap moves the choice to that icon's reward. The tap actions are set here once: a tap never replaces
/// the action that is running it.
void SelectRewardUI::Init(const std::vector<Ref<IReward>>& rewards, Ref<IReward> selected, Selected onSelect,
                          bool confirmOnClose, Callback onClose) {
    _rewards = rewards;
    OnClose = std::move(onClose);
    ConfirmOnClose = confirmOnClose;
    // Without an earlier choice the first reward is taken, so confirming without a tap still gives
    // one. An empty list leaves nothing selected, and OnConfirm then skips the callback.
    if (!selected && !rewards.empty()) {
        selected = rewards.front();
    }
    ItemListUI->Init(rewards, false);
    const Handle<SelectRewardUI> self = this;
    for (size_t index = 0; index < ItemListUI->Items.size(); ++index) {
        // The action keeps an index, not a reward, so the icons have to stand in the same order as
        // _rewards. The handle is tested because the popup may be gone by then.
        ItemListUI->Items[index]->SetOnTapAction([self, index] {
            if (self) {
                self->SelectAt(index);
            }
        });
    }
    MarkSelected(selected);
    OnSelect = std::move(onSelect);
    if (InfoButton) {
        // Cleared first, so that a second Init does not make one tap open the info twice.
        InfoButton->onClick().Clear();
        InfoButton->onClick().Add(this, &SelectRewardUI::OnInfoButton);
    }
}

void SelectRewardUI::SelectAt(size_t index) {
    MarkSelected(index < _rewards.size() ? _rewards[index] : nullptr);
}

void SelectRewardUI::MarkSelected(const Ref<IReward>& selected) {
    SelectedItemUI = {};
    for (size_t index = 0; index < ItemListUI->Items.size(); ++index) {
        const Ref<IReward> reward = index < _rewards.size() ? _rewards[index] : nullptr;
        const Handle<ItemIconUI> icon = ItemListUI->Items[index];
        const bool chosen = reward && reward == selected;
        icon->SetSelected(chosen);
        if (chosen) {
            SelectedItemUI = icon;
        }
    }
    // Stored even when it matched no icon; the info button then does nothing, but OnConfirm still
    // passes this reward on.
    SelectedReward = selected;
}

void SelectRewardUI::OnInfoButton() {
    if (SelectedItemUI) {
        SelectedItemUI->ShowItemInfo();
    }
}

void SelectRewardUI::OnConfirm() {
    if (OnSelect && SelectedReward) {
        OnSelect(SelectedReward);
    }
    Destroy(GetSceneObject());
}

void SelectRewardUI::Close() {
    // On this path OnClose does not run; the caller hears of the closing through OnSelect, if a
    // reward is selected.
    if (ConfirmOnClose) {
        OnConfirm();
        return;
    }
    if (OnClose) {
        OnClose();
    }
    Destroy(GetSceneObject());
}

void ReplaceSelectRewardUI::Init(Ref<SelectReward> reward) {
    Reward = std::move(reward);
    // No reward yet means nothing was chosen: the add panel shows, otherwise the replace panel,
    // never both.
    const bool chosen = Reward->Reward() != nullptr;
    AddPanel->SetActive(!chosen);
    ReplacePanel->SetActive(chosen);
}

/// Closing the choice confirms the reward that it shows.
void ReplaceSelectRewardUI::OnClick() {
    const Handle<game::SelectRewardUI> popup = UI::ShowPopup(SelectRewardUI);
    const Handle<ReplaceSelectRewardUI> self = this;
    popup->Init(Reward->Rewards, Reward->Reward(),
                [self](const Ref<IReward>& chosen) {
                    // The popup can outlive the badge that opened it, in which case the choice is
                    // dropped.
                    if (self) {
                        self->OnSelect(chosen);
                    }
                },
                true, {});
}

/// The icon that carries this badge is filled again for the new choice, the badge with it.
void ReplaceSelectRewardUI::OnSelect(const Ref<IReward>& reward) {
    // The choice has to be stored before the icon is filled, since Init is given this same Reward.
    Reward->OnSelectReward(reward);
    if (const Handle<ItemIconUI> icon = GetComponentInParent<ItemIconUI>()) {
        icon->Init(Reward);
    }
}

}
