/*
 * Makes a group of visuals look like one. Add runs each creator for the same effect and unit and
 * collects the results in an Instance, whose Remove later passes the call on to all of them in the
 * order they were added.
 */
#include "battle/behaviours/vocabulary/status/UnitFxList.h"

#include "battle/units/effects/StatusEffect.h"
#include "battle/units/unit/Unit.h"
#include "engine/reflect/Describe.h"

namespace game {

/// The visuals that one effect got from the list.
class UnitFxs::List::Instance final : public IUnitFx {
public:
    std::vector<Ref<IUnitFx>> Fxs;

    Handle<game::StatusEffect> StatusEffect() const override { return _statusEffect; }
    void SetStatusEffect(game::StatusEffect& effect) { _statusEffect = effect; }

    void Remove() override {
        for (const Ref<IUnitFx>& fx : Fxs) {
            fx->Remove();
        }
    }

private:
    Handle<game::StatusEffect> _statusEffect;
};

DESCRIBE(UnitFxs::List, IUnitFxCreator) {
    FIELD(Fxs);
}

Ref<IUnitFx> UnitFxs::List::Add(StatusEffect& effect, Unit& unit) {
    const auto instance = New<Instance>();
    instance->SetStatusEffect(effect);
    for (const Ref<IUnitFxCreator>& creator : Fxs) {
        // A creator may yield no visual. Leaving out the null here is what lets Remove call every
        // element without a check.
        if (const Ref<IUnitFx> fx = creator->Add(effect, unit)) {
            instance->Fxs.push_back(fx);
        }
    }
    // Returned even if no creator yielded a visual; removing such an instance does nothing.
    return instance;
}

}
