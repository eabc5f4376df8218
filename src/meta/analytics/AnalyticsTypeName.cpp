/*
 * Rewrites a type's qualified name with dots.
 */
#include "meta/analytics/AnalyticsTypeName.h"

#include "engine/reflect/TypeInfo.h"

namespace game {

std::string AnalyticsTypeName(const engine::TypeInfo& type) {
    std::string dotted = type.Name();
    // "A::B::C" becomes "A.B::C", then "A.B.C".
    for (size_t at = dotted.find("::"); at != std::string::npos; at = dotted.find("::", at + 1)) {
        dotted.replace(at, 2, ".");
    }
    return dotted;
}

}
