/*
 * Holds one link string in a function-local static that is made on first use and emptied by the
 * reset step.
 */
#include "platform/application/LaunchLink.h"

#include "engine/object/Statics.h"

#include <utility>

namespace game::LaunchLink {

namespace {

std::string& Stored() {
    static std::string url;
    return url;
}

}

ON_RESET {
    Stored().clear();
}

const std::string& Url() {
    return Stored();
}

void SetUrl(std::string url) {
    Stored() = std::move(url);
}

}
