#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Image;
class SceneObject;

}

namespace game {

class Button;

/// One tile of the avatar selection: the picture or frame, and its locked, new, selected and applied marks.
class SelectAvatarIconUI final : public Component {
public:
    Handle<Image> Icon;
    Handle<SceneObject> Locked;
    Handle<SceneObject> IsNew;
    Handle<SceneObject> Selected;
    Handle<SceneObject> Applied;
    Handle<Button> SelectButton;
};

}
