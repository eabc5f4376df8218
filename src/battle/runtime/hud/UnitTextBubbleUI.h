#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <deque>
#include <optional>
#include <string>

namespace engine {
class Label;
}

namespace game {

/// A speech bubble in the world. It shows its texts in turn, and hides when none is left. Times are seconds.
class UnitTextBubbleUI : public Component {
public:
    struct TextWithTime {
        std::string Text;
        float StartTime = 0.0f;
        float HideAfter = 0.0f;  ///< 0 or less: until another replaces it.
        Vector2 Offset;          ///< The bubble's local position.
        std::optional<engine::Color> Color;
    };

    Handle<Label> Text;
    float MinShowTime = 0.0f;
    std::deque<TextWithTime> Texts;  ///< The first is on show.

    void ShowText(std::string text, float hideAfter, Vector2 offset, std::optional<Color> color = {});
    /// Drops the texts that are shown or waiting.
    void ShowTextImmediate(std::string text, float hideAfter, Vector2 offset, std::optional<Color> color = {});

protected:
    /// The battle's time.
    virtual float CurrentTime() const;

private:
    void ShowNext();
    void UpdateTexts();
};

}
