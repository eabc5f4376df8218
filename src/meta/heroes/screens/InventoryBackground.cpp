/*
 * Resizes and shifts its own rectangle to match the vertical offset of the scroll content.
 * Recompute works from the current values alone, so it may run at any time: on start, on enable,
 * on a scroll event, or when the scroll view is switched on or off.
 */
#include "meta/heroes/screens/InventoryBackground.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace game {

DESCRIBE(InventoryBackground, Component) {
    FIELD(ScrollRect);
    FIELD(MaxOffset);
    FIELD(MinOffset);
}

void InventoryBackground::WhenStarted() {
    _scrollEnabled = ScrollRect->IsEnabled();
    Recompute();
}

void InventoryBackground::WhenEnabled() {
    ScrollRect->OnValueChanged.Add(this, &InventoryBackground::OnScrolled);
    _scrollEnabled = ScrollRect->IsEnabled();
    Recompute();
}

void InventoryBackground::WhenDisabled() {
    ScrollRect->OnValueChanged.RemoveAll(*this);
}

void InventoryBackground::EachLateFrame() {
    const bool enabled = ScrollRect->IsEnabled();
    // The enabled flag is polled each frame, but only a change of it costs a recompute.
    if (enabled != _scrollEnabled) {
        _scrollEnabled = enabled;
        Recompute();
    }
}

void InventoryBackground::Recompute() {
    if (!ScrollRect || !ScrollRect->Content) {
        return;
    }
    const float y = ScrollRect->Content->AnchoredPosition().Y;
    // With MaxOffset 100 and MinOffset 20, y = 30 gives d = 70, so the position is -35 and the
    // size delta -70; y = 200 gives -100, which is held at 20.
    const float d = std::max(MaxOffset - y, MinOffset);
    RectTransform& rect = GetRectTransform();
    rect.SetAnchoredPosition({rect.AnchoredPosition().X, -0.5f * d});
    rect.SetSizeDelta({rect.SizeDelta().X, -d});
}

}
