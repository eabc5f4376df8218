/*
 * Compares the recorded installer with the build's own store and a configured list.
 */
#include "core/services/InstallSourceCondition.h"

#include "core/services/StoreVerifier.h"
#include "engine/reflect/Describe.h"

#include <algorithm>

namespace game {

DESCRIBE(InstallSourceCondition, IStaticCondition) {
    FIELD(Stores);
}

bool InstallSourceCondition::IsMet() {
    const std::string source = StoreVerifier::GetInstallSource().value_or("");
    // An absent source became empty text above and passes, whatever Stores holds.
    if (source.empty() || source == BuildStore) {
        return true;
    }
    return std::find(Stores.begin(), Stores.end(), source) != Stores.end();
}

}
