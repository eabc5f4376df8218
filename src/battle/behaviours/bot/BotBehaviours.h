#pragma once

#include "engine/reflect/TypeInfo.h"

#include <vector>

namespace engine {
class BehaviourTree;
}

namespace game {

/// A behaviour tree and its share of the draws.
struct BotBehaviourWithWeight {
    float Weight = 0.0f;
    Ref<engine::BehaviourTree> BehaviourTree;
};

/// The trees from which each bot hero of an arena draws its own.
class BotBehaviours final : public virtual Object {
public:
    std::vector<BotBehaviourWithWeight> Behaviours;
};

}
