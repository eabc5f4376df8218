/*
 * Keeps one tool selected across a set of buttons and forwards their taps and drags. Setup fills a
 * map from tool type to button, which later selection changes use to move the highlight. A drag
 * selects its tool before listeners hear of it, and the default tool returns after they have heard
 * of its end.
 */
#include "modes/mining/dig/screen/ToolsSelectorUI.h"

#include "engine/reflect/Describe.h"
#include "modes/mining/dig/screen/ToolButtonUI.h"

namespace game {

DESCRIBE(ToolsSelectorUI, Component) {
    FIELD(DefaultToolType);
    FIELD(Buttons);
}

void ToolsSelectorUI::WhenCreated() {
    for (const Handle<ToolButtonUI>& button : Buttons) {
        const MiningToolType type = button->ToolType;
        button->SetSelected(false);
        button->OnClicked.Add(this, [this, type] { SelectTool(type); });
        button->OnBeginDragEvent.Add(this, [this, type](Vector2 position) { BeginDrag(type, position); });
        button->OnDragEvent.Add(this, [this](Vector2 position) { OnDrag.Raise(position); });
        button->OnEndDragEvent.Add(this, &ToolsSelectorUI::EndDrag);
        // If two buttons share a type, the later one receives the highlight.
        _toolButtons[type] = button;
    }
    SelectTool(DefaultToolType);
}

// Clearing before setting leaves the highlight on when the same tool is selected again.
void ToolsSelectorUI::SelectTool(MiningToolType type) {
    SetMarker(_selectedToolType, false);
    _selectedToolType = type;
    SetMarker(type, true);
}

void ToolsSelectorUI::SelectDefaultTool() {
    SelectTool(DefaultToolType);
}

void ToolsSelectorUI::BeginDrag(MiningToolType toolType, Vector2 screenPosition) {
    SelectTool(toolType);
    OnBeginDrag.Raise(screenPosition);
}

void ToolsSelectorUI::EndDrag(Vector2 screenPosition) {
    OnEndDrag.Raise(screenPosition);
    SelectTool(DefaultToolType);
}

void ToolsSelectorUI::SetMarker(MiningToolType type, bool isSelected) {
    // A type without a button is skipped, so a tool can be selected without being on the bar.
    if (const auto button = _toolButtons.find(type); button != _toolButtons.end() && button->second) {
        button->second->SetSelected(isSelected);
    }
}

}
