/*
 * Lifts the active popup just above this object's canvas whenever the popup event fires. The
 * canvas is looked up once on creation, and the handler is added on enabling and removed on
 * disabling, so a disabled component raises nothing.
 */
#include "meta/menu/RaisePopupsAboveOrderInLayerOffset.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"
#include "meta/menu/UI.h"

namespace game {

DESCRIBE(RaisePopupsAboveOrderInLayerOffset, Component) {}

/// A popup that already sorts above this canvas keeps its own settings.
void RaisePopupsAboveOrderInLayerOffset::RaiseActivePopup() {
    if (!Canvas) {
        return;
    }
    const Handle<SceneObject> popup = UI::ActivePopup();
    const Handle<engine::Canvas> popupCanvas = popup ? popup->GetComponent<engine::Canvas>() : nullptr;
    // Without the second test, a popup that carries this component would raise its own canvas by
    // one at each event.
    if (!popupCanvas || popupCanvas == Canvas) {
        return;
    }
    const int baseOrder = Canvas->SortingOrder;
    // A popup that does not override sorting is raised whatever its number. With this canvas at
    // 10, an overriding popup at 10 moves to 11, and one at 11 stays.
    if (!popupCanvas->OverridesSorting() || popupCanvas->SortingOrder < baseOrder + 1) {
        popupCanvas->SetOverrideSorting(true);
        popupCanvas->SortingLayer = Canvas->SortingLayer;
        popupCanvas->SortingOrder = baseOrder + 1;
    }
}

void RaisePopupsAboveOrderInLayerOffset::WhenCreated() {
    Canvas = GetComponent<engine::Canvas>();
}

void RaisePopupsAboveOrderInLayerOffset::WhenEnabled() {
    UI::OnPopupShown.Add(this, &RaisePopupsAboveOrderInLayerOffset::RaiseActivePopup);
}

void RaisePopupsAboveOrderInLayerOffset::WhenDisabled() {
    UI::OnPopupShown.Remove(this, &RaisePopupsAboveOrderInLayerOffset::RaiseActivePopup);
}

}
