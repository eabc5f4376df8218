#pragma once

#include "presentation/localisation/ShownLanguage.h"

#include <optional>

namespace game {

class Text;

/// An event's countdown in a text that is refreshed every frame: written again only when its whole seconds or the
/// language change, "finished" below one second.
class CountdownText {
public:
    void Show(Text& text, int seconds);

private:
    std::optional<int> _shownSeconds;
    ShownLanguage _shownLanguage;
};

}
