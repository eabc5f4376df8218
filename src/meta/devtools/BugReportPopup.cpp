/*
 * Logs an error and destroys its own scene object as soon as it is created, so the linked inputs
 * are never read; Close destroys the same object on request.
 */
#include "meta/devtools/BugReportPopup.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(BugReportPopup, Component) {
    FIELD(TitleInput).Optional();
    FIELD(DescriptionInput).Optional();
    FIELD(AuthorInput).Optional();
    FIELD(SendButton).Optional();
    FIELD(StatusLabel).Optional();
}

void BugReportPopup::WhenCreated() {
    engine::Log::Error("Bug report window in production");
    Destroy(GetSceneObject());
}

void BugReportPopup::Close() {
    Destroy(GetSceneObject());
}

}
