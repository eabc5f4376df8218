/*
 * Formats the fixed Params into the key's text and hands the result to the Text on the same
 * object.
 */
#include "presentation/localisation/SetTextWithParams.h"

#include "engine/reflect/Describe.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/localisation/TextTables.h"

namespace game {

DESCRIBE(SetTextWithParams, Component) {
    FIELD(Key);
    FIELD(Params);
}

void SetTextWithParams::CheckContent() const {
    TextTables::RequireKey(Key);
}

void SetTextWithParams::WhenEnabled() {
    const std::vector<FormatArgument> args(Params.begin(), Params.end());
    // Text::SetText leaves no key that could be shown again, so a language change alone does not
    // replace this text.
    GetComponent<Text>()->SetText(LocalizationExtensions::LocalizedList(Key, args));
}

}
