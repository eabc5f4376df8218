#pragma once

#include "battle/behaviours/level/Condition.h"

#include <string>

namespace game::Conditions {

/// Met while an object, which must be active when the condition is made, is switched off or gone.
class DeactivateObject final : public IConditionCreator {
public:
    std::string ObjectName;

    Ref<Condition> Create() override;
};

/// Met while an object is switched on. It must carry a ForSearchInactiveSceneObject.
class ActivateObject final : public IConditionCreator {
public:
    std::string ObjectName;

    Ref<Condition> Create() override;
};

}
