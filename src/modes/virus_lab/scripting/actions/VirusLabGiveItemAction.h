#pragma once

#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"

#include <cstdint>
#include <optional>

namespace game {

class VirusLabQuestItemConfig;
class VirusLabTagConfig;

/// Gives the hero quest items, straight into the inventory or thrown on the ground as drops, one item each, at a tagged
/// place or at the dialog's character.
class VirusLabGiveItemAction final : public IVirusLabAction {
public:
    Ref<VirusLabQuestItemConfig> Item;
    std::int32_t Count = 1;
    bool DropOnGround = false;
    Ref<VirusLabTagConfig> DropPosition;  ///< Optional.

    void Apply(const VirusLabActionContext& context) const override;
    void Validate(VirusLabQuestValidation& validation, const Object* owner) const override;

private:
    std::optional<Vector2> FindDropPoint(const VirusLabActionContext& context) const;
    void DropItems(Vector2 point) const;
};

}
