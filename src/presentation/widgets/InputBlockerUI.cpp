#include "presentation/widgets/InputBlockerUI.h"

#include "core/services/GameManagers.h"
#include "engine/object/Statics.h"
#include "engine/scene/Templates.h"

#include <algorithm>

namespace game {

static Handle<SceneObject> Instance;
static int Count = 0;

ON_RESET {
    Instance = {};
    Count = 0;
}

void InputBlockerUI::Show() {
    ++Count;
    Refresh();
}

void InputBlockerUI::Hide() {
    --Count;
    Refresh();
}

bool InputBlockerUI::IsShown() {
    return Count > 0;
}

void InputBlockerUI::Refresh() {
    Count = std::max(Count, 0);
    CheckInstance();
    Instance->SetActive(Count > 0);
}

void InputBlockerUI::CheckInstance() {
    if (!Instance) {
        Instance = Instantiate(Templates::Require("InputBlockerUI"), GameManagers::Instance()->GetTransform());
    }
}

}
