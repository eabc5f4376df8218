/*
 * Skips the formatting and the text update while neither the clamped seconds nor the language has
 * changed.
 */
#include "presentation/localisation/CountdownText.h"

#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

void CountdownText::Show(Text& text, int seconds) {
    // Every count below one second reads "finished".
    const int shown = std::max(seconds, 0);
    const bool languageChanged = _shownLanguage.Changed();
    // Before the first call _shownSeconds is empty and equals no number, so that call writes.
    if (_shownSeconds == shown && !languageChanged) {
        return;
    }
    _shownSeconds = shown;
    text.SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeOrFinishedString(shown));
}

}
