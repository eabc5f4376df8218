/*
 * Turns a text id into a localisation key or a finished text; with variants, the number is drawn
 * anew on each call, so two calls may differ.
 */
#include "meta/shouts/CompositeTextId.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(CompositeTextId) {
    FIELD(TextId);
    FIELD(HasVariants).Optional();
    FIELD(Variants).Optional();
}

std::string CompositeTextId::GetRandomTextId() const {
    if (!HasVariants) {
        return TextId;
    }
    return Format(TextId, Variants.GetRandom());
}

std::string CompositeTextId::GetRandomText() const {
    return Localized(GetRandomTextId());
}

}
