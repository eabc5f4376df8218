#pragma once

#include "presentation/localisation/SystemLanguage.h"

#include <optional>

namespace game {

/// The language a view last wrote its texts in, for views that write a text only when what it shows changes.
class ShownLanguage {
public:
    /// True the first time and once after each change of the game's language; it then counts as shown.
    bool Changed();

private:
    std::optional<SystemLanguage> _language;
};

}
