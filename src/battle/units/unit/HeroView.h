#pragma once

#include "battle/units/UnitView.h"
#include "battle/units/unit/HeroWear.h"
#include "engine/math/Color.h"

#include <vector>

namespace game {

/// The view of a hero: it wears equipment, and can be tinted as a ghost.
class HeroView final : public UnitView {
public:
    /// Where a slot's pieces go. Several may name one slot.
    struct TransformBySlot {
        HeroWear::SlotType Slot = HeroWear::SlotType::Armor;
        Handle<engine::Transform> Transform;
    };

    std::vector<TransformBySlot> Transforms;
    Color GhostColor;
    std::vector<Handle<HeroWear>> Wear;

    void SetGhostView();
    /// A sprite that was added after the view was created becomes white.
    void SetOriginalView();

    /// Without replace, a place that is taken is left as it is. The source may be none.
    void AddWear(const IHeroWearSource* source, bool replace);
    /// Takes everything off, then puts these on: the first source wins a slot.
    void Apply(const std::vector<Ref<IHeroWearSource>>& sources);
    void MoveStatusChanged(bool moving);

private:
    void WhenCreated() override;
    void RemoveWear(HeroWear::SlotType slot);

    OrderedMap<Handle<SpriteRenderer>, Color> _originalColors;
};

}
