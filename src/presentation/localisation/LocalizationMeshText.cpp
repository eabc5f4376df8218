/*
 * Writes a key's text into a label when the component is created. It does not follow language
 * changes by itself, so Refresh must be called again after one.
 */
#include "presentation/localisation/LocalizationMeshText.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/TextTables.h"

namespace game {

DESCRIBE(LocalizationMeshText, Component) {
    FIELD(Key);
    FIELD(Text).Optional();
    METHOD(Refresh);
    type.Shorthand("Key");
}

void LocalizationMeshText::Refresh() {
    // Looked up only while unset, so a label assigned in content takes precedence.
    if (!Text) {
        Text = GetComponent<Label>();
    }
    Text->SetText(Localized(Key));
}

void LocalizationMeshText::CheckContent() const {
    TextTables::RequireKey(Key);
}

void LocalizationMeshText::WhenCreated() {
    Refresh();
}

}
