#include "presentation/widgets/PendingUI.h"

#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace game {

DESCRIBE(PendingUI, Component) {}

namespace {

/// The first is the one that is shown.
std::vector<Handle<PendingUI>> PendingUIs;

void RemoveDestroyed() {
    std::erase_if(PendingUIs, [](const Handle<PendingUI>& ui) { return !ui; });
}

const std::string& NameOf(const Handle<PendingUI>& ui) {
    return ui->GetSceneObject().Name();
}

}

ON_RESET {
    PendingUIs.clear();
}

void PendingUI::AddPending(Handle<PendingUI> ui) {
    RemoveDestroyed();
    if (CollectionExtensions::Contains(PendingUIs, ui)) {
        return;
    }
    if (std::ranges::find(PendingUIs, NameOf(ui), NameOf) != PendingUIs.end()) {
        Destroy(ui->GetSceneObject());
        return;
    }
    PendingUIs.push_back(ui);
    if (PendingUIs.size() > 1) {
        ui->SetActive(false);
    }
}

void PendingUI::RemovePending(Handle<PendingUI> ui) {
    RemoveDestroyed();
    std::erase(PendingUIs, ui);
    if (!PendingUIs.empty()) {
        PendingUIs.front()->SetActive(true);
    }
}

void PendingUI::WhenEnabled() {
    AddPending(this);
}

void PendingUI::WhenDestroyed() {
    RemovePending(this);
}

}
