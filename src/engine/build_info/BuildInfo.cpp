#include "engine/build_info/BuildInfo.h"

namespace engine::BuildInfo {

std::string SourceRoot() {
    return DUSTWARD_SOURCE_ROOT;
}

std::string Version() {
    return DUSTWARD_VERSION;
}

bool IsDebug() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

}
