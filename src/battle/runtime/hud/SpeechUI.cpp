/*
 * Closes a speech panel by destroying its whole scene object, and describes its fields and Close
 * to the engine.
 */
#include "battle/runtime/hud/SpeechUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

DESCRIBE(SpeechUI, Component) {
    FIELD(Icon);
    FIELD(Name);
    FIELD(Message);
    FIELD(ClosePanel);
    METHOD(Close);
}

void SpeechUI::Close() {
    Destroy(GetSceneObject());
}

}
