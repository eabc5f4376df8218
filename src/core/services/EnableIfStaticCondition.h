#pragma once

#include "core/interfaces/IStaticCondition.h"
#include "engine/scene/Component.h"

namespace game {

/// Shows its object only while its condition is met, checked each time it is enabled.
class EnableIfStaticCondition final : public Component {
public:
    Ref<IStaticCondition> Condition;  ///< Optional: none counts as met.

private:
    void WhenEnabled() override;
};

}
