#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Image;
class RectTransform;

}

namespace game {

class Button;
class ItemIconUI;
class Text;

/// The hero's speech bubble: a speech box with an arrow above or below, and the parts a shout may fill: a message,
/// an icon or an item, and a button that opens a window.
class HeroShoutBubbleView final : public Component {
public:
    Handle<RectTransform> SpeechTransform;
    Handle<RectTransform> ArrowTopTransform;
    Handle<RectTransform> ArrowBottomTransform;
    Handle<game::Text> Message;
    Handle<SceneObject> GoToButtonContainer;
    Handle<game::Button> GoToButton;
    Handle<SceneObject> IconContainer;
    Handle<ItemIconUI> ItemIcon;
    Handle<SceneObject> MergeItemsContainer;
    Handle<ItemIconUI> MergeItemIcon1;
    Handle<ItemIconUI> MergeItemIcon2;
    Handle<Image> AnyIcon;
    Handle<SceneObject> AnyIconNotification;
    Handle<Image> AnyIconArrowUpgradeLeft;
    Handle<Image> AnyIconArrowUpgradeRight;

    /// Hides every part and drops the button's listeners.
    void ResetAll();
};

}
