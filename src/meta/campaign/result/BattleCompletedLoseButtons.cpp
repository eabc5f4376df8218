/*
 * Builds the hint buttons once, when the component is created: each hint from the config gets a
 * copy of the template, filled with its icon and caption and wired to its action, and the template
 * itself is hidden at the end.
 */
#include "meta/campaign/result/BattleCompletedLoseButtons.h"

#include "core/components/display/ViewHolders.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/campaign/bridge/BattleLoseHintsConfig.h"
#include "meta/campaign/result/BattleCompletedUI.h"
#include "meta/menu/IIconUIData.h"
#include "meta/menu/ItemIconUI.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/Button.h"

namespace game {

namespace {

/// An item shows on the button's item icon when it has one; otherwise the plain icon shows the sprite.
void ShowIcon(IconWithTextUI& button, const BattleLoseHintsConfig::IIconGetter& icon) {
    const Ref<IIconUIData> item = icon.GetItem();
    // Inactive children are searched too, since the item icon may be switched off in the template
    // and is switched on only below.
    const Handle<ItemIconUI> itemIcon = button.GetComponentInChildren<ItemIconUI>(Inactive::Include);
    if (item && itemIcon) {
        if (button.Icon) {
            button.Icon->GetSceneObject().SetActive(false);
        }
        itemIcon->GetSceneObject().SetActive(true);
        itemIcon->Init(item);
        return;
    }
    if (button.Icon) {
        button.Icon->SetSprite(icon.GetIcon());
    }
}

}

DESCRIBE(BattleCompletedLoseButtons) {
    FIELD(BattleCompletedUI);
    FIELD(Hints);
    FIELD(ButtonRef);
}

void BattleCompletedLoseButtons::WhenCreated() {
    if (!ButtonRef || !Hints) {
        return;
    }
    for (const BattleLoseHintsConfig::ButtonInfo* hint : Hints->GetButtons()) {
        const Handle<IconWithTextUI> button = Instantiate(ButtonRef, ButtonRef->GetTransform().Parent());
        // Switched on by hand, because a copy of an inactive template would stay inactive.
        button->GetSceneObject().SetActive(true);
        ShowIcon(*button, *hint->Icon);
        if (button->Text) {
            button->Text->SetText(Localized(hint->Caption));
        }
        const Handle<Button> click = button->GetComponent<Button>();
        if (hint->Action && click) {
            // The screen handle is tested when the click fires, not when the button is built, as
            // the screen may be gone by then.
            click->onClick().Add([action = hint->Action, screen = BattleCompletedUI] {
                if (screen) {
                    action->Invoke(*screen);
                }
            });
        }
    }
    ButtonRef->GetSceneObject().SetActive(false);
}

}
