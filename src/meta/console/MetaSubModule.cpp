#include "meta/console/MetaSubModule.h"

#include "battle/runtime/core/Battle.h"

namespace game {

const Ref<game::Battle>& MetaSubModule::Battle() const {
    return game::Battle::Active;
}

}
