#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "meta/rewards/cosmetic/MiningToolType.h"
#include "modes/mining/dig/NotAbleToApplyReason.h"
#include "modes/mining/dig/ToolAffectedCells.h"

#include <cstdint>

namespace game {

class MiningDependenciesUI;

/// The mining window's way into the game for tools and items, used by the player's touches and by quick mining
/// alike. Field cell coordinates throughout.
class ActionsUI final : public Component {
public:
    Handle<MiningDependenciesUI> Dependencies;
    /// Where a refusal's message shows, clear of the window's title: its top edge meets this rectangle's top edge.
    Handle<engine::RectTransform> MessagePlace;

    bool CanCollectItem(std::int32_t x, std::int32_t y, NotAbleToApplyReason& reason) const;
    bool CanApplyTool(MiningToolType toolType, std::int32_t x, std::int32_t y, NotAbleToApplyReason& reason) const;
    /// Collects when allowed, else shows the refusal.
    void TryCollectItem(std::int32_t x, std::int32_t y);
    /// The cells that the tool selected in the tool bar would hit.
    ToolAffectedCells GetSelectedToolAffectedCells(std::int32_t x, std::int32_t y) const;
    void TryApplySelectedTool(std::int32_t x, std::int32_t y);
    /// Applies when allowed, then returns the tool bar to its default tool; else shows the refusal.
    void TryApplyTool(MiningToolType toolType, std::int32_t x, std::int32_t y);
    /// Only a missing tool is worth a message.
    void ShowNotAbleApplyMessage(NotAbleToApplyReason reason) const;

private:
    void MoveToMessagePlace(const Handle<SceneObject>& message) const;
};

}
