#include "core/pools/PoolUtils.h"

#include "engine/object/Statics.h"

namespace game::PoolUtils {

ON_RESET {
    OffscreenPosition = DefaultOffscreenPosition;
}

}
