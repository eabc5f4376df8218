#include "meta/heroes/PetConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(PetConfig, AbstractConfig) {
    FIELD(Icon);
    FIELD(Rarity);
}

DESCRIBE(PetsConfig, Asset) {
    FIELD(Pets);
}

std::string PetConfig::Caption() const {
    return Localized(Id());
}

std::string PetConfig::Description() const {
    return Localized(Id() + "Description");
}

}
