/*
 * Runs a popup that opens a chosen number of mythic chests for one chosen reward. Init finds the
 * chest behind the given item, then fills the reward list and the slider. The slider and the
 * amount buttons all end in SetAmount, which keeps Amount, the slider, the text and the plus and
 * minus buttons in step. A tap on a reward goes through Select, which draws the list again, and
 * OnConfirm hands chest, reward and amount to the player's resources.
 */
#include "meta/gacha/GachaRewardSelectionUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "meta/heroes/ResourceEquipmentItem.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/ItemListUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/MetaResourceMythicChestConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

#include <algorithm>

namespace game {

DESCRIBE(GachaRewardSelectionUI, IEquipmentItemUIInfoPopup) {
    FIELD(Content);
    FIELD(MinusButton);
    FIELD(PlusButton);
    FIELD(MaxButton);
    FIELD(Progress);
    FIELD(ResAmount);
    FIELD(InfoButton).Optional();
    METHOD(OnInfoButton);
    METHOD(AddAmount);
    METHOD(RemoveAmount);
    METHOD(SetMax);
    METHOD(OnConfirm);
    METHOD(Close);
}

void GachaRewardSelectionUI::Init(const Ref<IEquipmentItemUIData>& item) {
    const Ref<ResourceEquipmentItem> resource = Cast<ResourceEquipmentItem>(item);
    Chest = resource ? Cast<MetaResourceMythicChestConfig>(resource->Resource) : nullptr;
    // An item that is not a resource, or whose resource is not a mythic chest, leaves Chest null,
    // and OnConfirm then does nothing.
    if (!Chest) {
        return;
    }
    Amount = 1;
    // The floor of 1 keeps the range from 1 to MaxAmount valid for the clamp in SetAmount, even
    // when the count is 0.
    MaxAmount = std::max(1, Profile().Resources().GetResourceCount(Chest.Get()));
    SelectedReward = Chest->Rewards.empty() ? nullptr : Chest->Rewards.front();
    ShowRewards();
    SetUpSlider();
}

void GachaRewardSelectionUI::ShowRewards() {
    const std::vector<Ref<IIconUIData>> rewards(Chest->Rewards.begin(), Chest->Rewards.end());
    // The list keeps the callback, so it holds a handle that is tested before use instead of a
    // bare pointer.
    const Handle<GachaRewardSelectionUI> self(this);
    Content->Init(rewards, [self](const Ref<IIconUIData>& reward) {
        if (self) {
            self->Select(reward);
        }
    });
    // Cleared first, so that OnInfoButton has no icon of an earlier selection when nothing
    // matches.
    SelectedItemUI = {};
    for (size_t index = 0; index < Content->Items.size() && index < rewards.size(); ++index) {
        const bool selected = rewards[index] == SelectedReward;
        Content->Items[index]->SetSelected(selected);
        if (selected) {
            SelectedItemUI = Content->Items[index];
        }
    }
}

void GachaRewardSelectionUI::Select(const Ref<IIconUIData>& reward) {
    SelectedReward = Cast<IReward>(reward);
    ShowRewards();
}

void GachaRewardSelectionUI::SetUpSlider() {
    Progress->WholeNumbers = true;
    Progress->SetMinValue(1);
    Progress->SetMaxValue(static_cast<float>(MaxAmount));
    Progress->SetInteractable(MaxAmount > 1);
    // Removing the old binding first keeps a repeated Init from handling each slider move twice.
    Progress->OnValueChanged.RemoveAll(this);
    Progress->OnValueChanged.Add(this, &GachaRewardSelectionUI::OnSliderMoved);
    SetAmount(Amount);
}

void GachaRewardSelectionUI::OnSliderMoved(float value) {
    SetAmount(static_cast<int>(value));
}

void GachaRewardSelectionUI::SetAmount(int amount) {
    Amount = std::clamp(amount, 1, MaxAmount);
    // Written without notifying, or the change would come back here through OnSliderMoved.
    Progress->SetValueWithoutNotify(static_cast<float>(Amount));
    ResAmount->SetText(Format("{0}", Amount));
    MinusButton->SetInteractable(Amount > 1);
    PlusButton->SetInteractable(Amount < MaxAmount);
}

void GachaRewardSelectionUI::OnInfoButton() {
    if (SelectedItemUI) {
        SelectedItemUI->ShowItemInfo();
    }
}

void GachaRewardSelectionUI::AddAmount() {
    SetAmount(Amount + 1);
}

void GachaRewardSelectionUI::RemoveAmount() {
    SetAmount(Amount - 1);
}

void GachaRewardSelectionUI::SetMax() {
    SetAmount(MaxAmount);
}

void GachaRewardSelectionUI::OnConfirm() {
    if (!Chest || !SelectedReward) {
        return;
    }
    const Ref<ReceivedRewards> received = Profile().Resources().OpenMythicChests(*Chest, SelectedReward, Amount);
    if (!received) {
        return;
    }
    UI::ShowRewards(received.Get());
    // An empty result leaves the popup open.
    if (!received->GetList().empty()) {
        Destroy(GetSceneObject());
    }
}

void GachaRewardSelectionUI::Close() {
    Destroy(GetSceneObject());
}

}
