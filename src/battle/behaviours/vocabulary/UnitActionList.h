#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "engine/reflect/TypeInfo.h"

#include <vector>

namespace game {

class Unit;

namespace UnitActions {

/// Applies its actions in order.
class List final : public IUnitAction {
public:
    std::vector<Ref<IUnitAction>> Actions;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

}

namespace UnitActionExtension {

/// The first T in an action tree, depth first. Only lists are looked into.
template <class T>
Ref<T> GetAction(const Ref<IUnitAction>& action) {
    if (const Ref<T> found = Cast<T>(action)) {
        return found;
    }
    if (const auto list = Cast<UnitActions::List>(action)) {
        for (const Ref<IUnitAction>& child : list->Actions) {
            if (const Ref<T> found = GetAction<T>(child)) {
                return found;
            }
        }
    }
    return {};
}

}

}
