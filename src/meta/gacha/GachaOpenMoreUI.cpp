/*
 * Offers one more opening from within a reward screen. Init packs the continuation into a single
 * stored action and fills either the price or the safe widgets, then shows the block unless a
 * tutorial quest is active; OnClick takes that action out and runs it. The block stays hidden from
 * creation until an Init with both an item and an action.
 */
#include "meta/gacha/GachaOpenMoreUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "meta/menu/PriceIconUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/IPrice.h"
#include "meta/tutorials/QuestConfig.h"
#include "meta/tutorials/QuestsComponent.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

#include <algorithm>

namespace game {

DESCRIBE(GachaOpenMoreUI, Component) {
    FIELD(Container);
    FIELD(Button);
    FIELD(Price).Optional();
    FIELD(ResourceIcon).Optional();
    FIELD(ResourceAmount).Optional();
    FIELD(OpenCount).Optional();
    METHOD(OnClick);
}

namespace {

void SetShown(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}

void GachaOpenMoreUI::WhenCreated() {
    SetShown(Container, false);
}

bool GachaOpenMoreUI::IsActive() const {
    return Container && Container->IsActiveSelf();
}

void GachaOpenMoreUI::Init(const GachaConfig::Item* item, IOpenMoreRewards::OpenMoreAction onOpenMore,
                           Callback savedOnClose, Callback close) {
    // Returning here leaves the block and any action stored earlier as they were.
    if (!item || !onOpenMore) {
        return;
    }
    // savedOnClose is handed on to the new opening, not run here, so whatever waits for the reward
    // screens to end is left to onOpenMore. The close callback comes second and may be empty.
    OpenMoreAction = [onOpenMore = std::move(onOpenMore), savedOnClose = std::move(savedOnClose),
                      close = std::move(close)] {
        onOpenMore(savedOnClose);
        if (close) {
            close();
        }
    };
    const bool priced = static_cast<bool>(item->Price);
    // An optional widget that is not set becomes an empty handle, which SetShown skips.
    SetShown(ResourceIcon ? Handle<SceneObject>(&ResourceIcon->GetSceneObject()) : Handle<SceneObject>(), !priced);
    SetShown(ResourceAmount ? Handle<SceneObject>(&ResourceAmount->GetSceneObject()) : Handle<SceneObject>(), !priced);
    SetShown(OpenCount ? Handle<SceneObject>(&OpenCount->GetSceneObject()) : Handle<SceneObject>(), !priced);
    SetShown(Price ? Handle<SceneObject>(&Price->GetSceneObject()) : Handle<SceneObject>(), priced);
    if (priced && Price) {
        Price->Init(*item->Price);
    } else if (item->Resource) {
        const int32_t held = Profile().Resources().GetResourceCount(item->Resource.Get());
        if (ResourceIcon) {
            ResourceIcon->SetSprite(item->Resource->Icon);
        }
        if (ResourceAmount) {
            ResourceAmount->SetText("x" + std::to_string(held));
        }
        if (OpenCount) {
            // With MaxResource 10, 4 safes held offer 4 and 25 held offer 10, while the amount
            // beside it still reads x25. The outer max keeps the number from going below 0.
            OpenCount->SetText(Localized("s_shop_category_ui.open_x", std::max(0, std::min(item->MaxResource, held))));
        }
    }
    // A tutorial leads the player by the hand: another opening would lead away from it. Without its button the
    // offer leaves no empty place beside the popup's other buttons.
    const bool offered = !HasActiveTutorialQuest();
    if (Button) {
        Button->GetSceneObject().SetActive(offered);
    }
    SetShown(Container, offered);
}

bool GachaOpenMoreUI::HasActiveTutorialQuest() {
    if (!HasProfile()) {
        return false;
    }
    // A single tutorial quest among the active ones is enough; other kinds of quest do not hide
    // the offer.
    return std::ranges::any_of(Profile().Quests().ActiveQuests,
                               [](const Ref<QuestConfig>& quest) { return Is<TutorialQuestConfig>(quest); });
}

void GachaOpenMoreUI::OnClick() {
    // The action is taken out and the member cleared before the call: a second tap finds nothing,
    // and an action that Init stores during the call is not wiped afterwards. The local also keeps
    // the captured callbacks alive should the call destroy this block.
    const Callback action = std::move(OpenMoreAction);
    OpenMoreAction = {};
    if (action) {
        action();
    }
}

}
