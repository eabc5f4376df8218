/*
 * Binds the bubble's parts to its scene description and gives the bubble a blank state, from which
 * a shout's setters switch on what they fill.
 */
#include "meta/shouts/HeroShoutBubbleView.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "meta/menu/ItemIconUI.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(HeroShoutBubbleView, Component) {
    FIELD(SpeechTransform);
    FIELD(ArrowTopTransform);
    FIELD(ArrowBottomTransform);
    FIELD(Message);
    FIELD(GoToButtonContainer);
    FIELD(GoToButton);
    FIELD(IconContainer);
    FIELD(ItemIcon);
    FIELD(MergeItemsContainer);
    FIELD(MergeItemIcon1);
    FIELD(MergeItemIcon2);
    FIELD(AnyIcon);
    FIELD(AnyIconNotification);
    FIELD(AnyIconArrowUpgradeLeft);
    FIELD(AnyIconArrowUpgradeRight);
}

void HeroShoutBubbleView::ResetAll() {
    // The button outlives a single shout, so without this a click would also run the listeners
    // added for earlier ones.
    GoToButton->onClick().Clear();
    // From here the parts are hidden one by one; the two arrows are left alone, because their
    // state comes from the bubble's placement and not from the shout.
    Message->GetSceneObject().SetActive(false);
    GoToButton->SetInteractable(false);
    GoToButtonContainer->SetActive(false);
    IconContainer->SetActive(false);
    ItemIcon->GetSceneObject().SetActive(false);
    MergeItemsContainer->SetActive(false);
    MergeItemIcon1->GetSceneObject().SetActive(false);
    MergeItemIcon2->GetSceneObject().SetActive(false);
    AnyIcon->GetSceneObject().SetActive(false);
    AnyIconNotification->SetActive(false);
    AnyIconArrowUpgradeLeft->GetSceneObject().SetActive(false);
    AnyIconArrowUpgradeRight->GetSceneObject().SetActive(false);
}

}
