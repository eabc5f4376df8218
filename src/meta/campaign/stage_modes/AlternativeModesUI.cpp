/*
 * Fills the modes list with a panel for each configured entry that is shown and has a template,
 * and carries the scroll position from one opening to the next. Creation clears and rebuilds the
 * panels, the start step schedules the restoring of the scroll, and destruction stores the
 * position in a static field, so it outlasts the window but not the process.
 */
#include "meta/campaign/stage_modes/AlternativeModesUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/ScrollView.h"
#include "meta/campaign/stage_modes/AlternativeModePanel.h"
#include "meta/campaign/stage_modes/AlternativeModesComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/widgets/ModalWindow.h"

#include <vector>

namespace game {

DESCRIBE(AlternativeModesUI, Component) {
    FIELD(ModalWindow);
    FIELD(PanelsParent);
    FIELD(Scroll).Optional();
}

Handle<AlternativeModesUI> AlternativeModesUI::Open(BattleType battleType) {
    if (!HasProfile() || !Profile().AlternativeModes().Config()) {
        return nullptr;
    }
    return Profile().AlternativeModes().Open(battleType);
}

void AlternativeModesUI::WhenCreated() {
    // The children are gathered first, because destroying them while walking the parent's child
    // list would change that list under the loop.
    std::vector<Handle<SceneObject>> stale;
    for (engine::Transform* child : PanelsParent->Children()) {
        stale.push_back(child->GetSceneObject());
    }
    for (const Handle<SceneObject>& object : stale) {
        DestroyImmediate(object);
    }
    // The old children are already gone here, so without a profile or configuration the list stays
    // empty.
    if (!HasProfile() || !Profile().AlternativeModes().Config()) {
        return;
    }
    for (const Ref<IAlternativeModeInfo>& info : Profile().AlternativeModes().Config()->Modes) {
        if (!info || !info->Show() || !info->PanelTemplate()) {
            continue;
        }
        const Handle<AlternativeModePanel> panel = Instantiate(info->PanelTemplate(), PanelsParent);
        panel->Init(ModalWindow);
    }
}

/// The panels lay themselves out during the first frame, so the scroll is restored after it.
void AlternativeModesUI::WhenStarted() {
    CallAfter(0.0f, &AlternativeModesUI::RestoreScroll);
}

void AlternativeModesUI::RestoreScroll() {
    if (Scroll) {
        Scroll->SetVerticalNormalizedPosition(ScrollPosition);
    }
}

void AlternativeModesUI::ScrollTo(float position) {
    // Stored before the call because RestoreScroll reads this field; a restore still waiting from
    // WhenStarted then applies the same position.
    ScrollPosition = position;
    RestoreScroll();
}

void AlternativeModesUI::WhenDestroyed() {
    if (Scroll) {
        ScrollPosition = Scroll->NormalizedPosition().Y;
    }
}

}
