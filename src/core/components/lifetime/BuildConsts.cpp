/*
 * Tells batch mode at run time by the lack of a graphics device.
 */
#include "core/components/lifetime/BuildConsts.h"

#include "engine/render/Graphics.h"

namespace game {

bool BuildConsts::IsBatchMode() {
    return !engine::Graphics::HasDevice();
}

}
