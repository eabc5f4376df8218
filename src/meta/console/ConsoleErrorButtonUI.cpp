#include "meta/console/ConsoleErrorButtonUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(ConsoleErrorButtonUI, Component) {
    FIELD(Button);
    FIELD(ErrorsText);
    FIELD(WarningsText);
    FIELD(BugReportButton).Optional();
}

Ref<Console::IErrorButton> ConsoleErrorButtonUI::Create(Console& console) {
    const Handle<SceneObject> original = Templates::Load(TemplateName);
    if (!original) {
        return {};
    }
    const Handle<SceneObject> made = Instantiate(original, console.GetTransform());
    const Handle<ConsoleErrorButtonUI> button = made->GetComponent<ConsoleErrorButtonUI>();
    if (!button) {
        Destroy(made);
        return {};
    }
    return Ref<Console::IErrorButton>(button.Get());
}

void ConsoleErrorButtonUI::Init(std::function<void()> clickAction, std::function<void()> reportAction) {
    _clickAction = std::move(clickAction);
    Button->onClick().Add([this] {
        // TODO(feature): dragging the button, its saved position, and no click after a drag.
        if (_clickAction && !Dragged) {
            _clickAction();
        }
    });
    if (BugReportButton) {
        BugReportButton->GetSceneObject().SetActive(static_cast<bool>(reportAction));
        if (reportAction) {
            BugReportButton->onClick().Add(reportAction);
        }
    }
}

void ConsoleErrorButtonUI::SetCounts(int errors, int warnings) {
    ErrorsText->SetText(std::to_string(errors));
    WarningsText->SetText(std::to_string(warnings));
}

void ConsoleErrorButtonUI::SetVisible(bool visible) {
    GetSceneObject().SetActive(visible);
}

}
