#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"
#include "meta/rewards/cosmetic/MiningToolType.h"

#include <map>
#include <vector>

namespace game {

class ToolButtonUI;

/// The tool bar: it keeps the selected tool, returns to its default tool after each use, and publishes the drags of
/// the tools' icons to the field's input.
class ToolsSelectorUI final : public Component {
public:
    MiningToolType DefaultToolType = MiningToolType::Shovel;
    std::vector<Handle<ToolButtonUI>> Buttons;

    /// Screen positions of the dragging pointer.
    Event<Vector2> OnBeginDrag;
    Event<Vector2> OnDrag;
    Event<Vector2> OnEndDrag;

    MiningToolType SelectedToolType() const { return _selectedToolType; }

    const std::map<MiningToolType, Handle<ToolButtonUI>>& ToolButtons() const { return _toolButtons; }

    void SelectTool(MiningToolType type);
    void SelectDefaultTool();
    /// Selects the dragged tool and tells the field.
    void BeginDrag(MiningToolType toolType, Vector2 screenPosition);
    /// Tells the field first, so that the dragged tool is still selected when it is applied.
    void EndDrag(Vector2 screenPosition);

private:
    MiningToolType _selectedToolType = MiningToolType::Shovel;
    std::map<MiningToolType, Handle<ToolButtonUI>> _toolButtons;

    void WhenCreated() override;
    void SetMarker(MiningToolType type, bool isSelected);
};

}
