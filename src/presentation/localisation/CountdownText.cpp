#include "presentation/localisation/CountdownText.h"

#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

void CountdownText::Show(Text& text, int seconds) {
    // Every count below one second reads "finished".
    const int shown = std::max(seconds, 0);
    const SystemLanguage language = Localization::Language();
    if (_shownSeconds == shown && _shownLanguage == language) {
        return;
    }
    _shownSeconds = shown;
    _shownLanguage = language;
    text.SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeOrFinishedString(shown));
}

}
