/*
 * Describes the single reference and makes it the short written form.
 */
#include "core/assets/RootRefConfigAsset.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(RootRefConfigAsset) {
    FIELD(Ref).Optional();
    type.Shorthand("Ref");
}

}
