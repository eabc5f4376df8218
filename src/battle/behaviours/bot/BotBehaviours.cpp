/*
 * Describes the weighted behaviour trees to reflection, so that stored data can fill them.
 */
#include "battle/behaviours/bot/BotBehaviours.h"

#include "engine/behaviour_tree/BehaviourTree.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(BotBehaviourWithWeight) {
    FIELD(Weight);
    FIELD(BehaviourTree);
}

DESCRIBE(BotBehaviours) {
    FIELD(Behaviours);
}

}
