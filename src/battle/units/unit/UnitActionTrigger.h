#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace game {

class IUnitAction;
class IUnitCondition;
class Unit;

/// Applies actions when a unit touches its owner. Every action and the condition are optional.
class UnitActionTrigger final : public Component, public ITriggerListener {
public:
    Handle<game::Unit> Unit;            ///< The owner.
    Ref<IUnitCondition> SelfCondition;  ///< Tested on the owner before anything runs.
    Ref<IUnitAction> SelfAction;        ///< Applied to the owner.
    Ref<IUnitAction> Action;            ///< Applied to the unit that touched.
    std::function<void(game::Unit&)> OnUnitTriggerEnter;
    std::vector<Handle<game::Unit>> TouchingUnits;  ///< They touch again only after they have left.

    void WhenTriggerEntered(engine::Collider& other) override;
    void WhenTriggerExited(engine::Collider& other) override;

private:
    void WhenEnabled() override;
    void Touch(game::Unit& other);
};

}
