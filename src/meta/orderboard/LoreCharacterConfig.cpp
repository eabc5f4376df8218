/*
 * Describes a story character's asset, with portraits and unit optional, and turns its name key
 * into localised text on request.
 */
#include "meta/orderboard/LoreCharacterConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(LoreCharacterConfig, Asset) {
    FIELD(Name);
    FIELD(Head).Optional();
    FIELD(Full).Optional();
    FIELD(Unit).Optional();
}

std::string LoreCharacterConfig::GetName() const {
    return Localized(Name);
}

}
