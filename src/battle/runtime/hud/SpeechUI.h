#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}

namespace game {

/// A panel on which a character says something.
class SpeechUI final : public Component {
public:
    Handle<Image> Icon;
    Handle<Label> Name;
    Handle<Label> Message;
    Handle<SceneObject> ClosePanel;  ///< Catches the tap that closes it; hidden until the player may.

    /// Destroys the panel.
    void Close();
};

}
