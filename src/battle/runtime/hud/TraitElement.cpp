/*
 * Puts a fixed prefix before the text of a trait and shows both in one label.
 */
#include "battle/runtime/hud/TraitElement.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"

namespace game {

DESCRIBE(TraitElement, Component) {
    FIELD(Text);
    FIELD(Prefix);
    METHOD(SetText);
}

void TraitElement::SetText(const std::string& text) {
    Text->SetText(Prefix + text);
}

}
