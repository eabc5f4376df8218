#pragma once

#include "engine/ui/Label.h"

namespace game {

/// The label of the game's screens. With a key, it shows that key's text each time it is enabled, and again whenever
/// the language changes while it is.
/// In content, `"Text": "common.ok"` gives just the key.
class Text final : public Label {
public:
    std::string LocalizationKey;

    /// Drops the key, so that the text stays, unless the key is the marker for texts set by code.
    void SetText(std::string text) override;

    void CheckContent() const;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void ShowKeyText();
};

}
