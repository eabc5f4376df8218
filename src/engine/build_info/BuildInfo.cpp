/*
 * Returns the build's stamped macros as strings, and tells a debug build by NDEBUG being undefined
 * when this source is compiled.
 */
#include "engine/build_info/BuildInfo.h"

#include "BuildStamp.inc"

namespace engine::BuildInfo {

std::string SourceRoot() {
    return DUSTWARD_SOURCE_ROOT;
}

std::string Version() {
    return DUSTWARD_VERSION;
}

std::string Revision() {
    return DUSTWARD_REVISION;
}

std::string Timestamp() {
    return DUSTWARD_TIMESTAMP;
}

bool IsDebug() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

}
