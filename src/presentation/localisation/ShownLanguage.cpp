/*
 * Compares the game's language with the one remembered from the last change.
 */
#include "presentation/localisation/ShownLanguage.h"

#include "presentation/localisation/Localization.h"

namespace game {

bool ShownLanguage::Changed() {
    const SystemLanguage language = Localization::Language();
    // An empty optional equals no language, so the first call goes on.
    if (_language == language) {
        return false;
    }
    _language = language;
    return true;
}

}
