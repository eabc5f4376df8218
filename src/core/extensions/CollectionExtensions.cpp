/*
 * Creates the shared random source when it is first asked for, and again after a reset drops it.
 */
#include "core/extensions/CollectionExtensions.h"

#include "core/random/SystemRandom.h"
#include "engine/object/Statics.h"

namespace game::CollectionExtensions {
namespace {

Ref<IRandom> sharedRandom;

ON_RESET {
    sharedRandom = {};
}

}

IRandom& Random() {
    if (!sharedRandom) {
        sharedRandom = New<SystemRandom>();
    }
    return *sharedRandom;
}

}
