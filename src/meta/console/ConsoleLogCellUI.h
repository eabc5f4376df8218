#pragma once

#include "core/services/Console.h"
#include "engine/math/Color.h"
#include "engine/ui/RecyclingList.h"

#include <functional>
#include <vector>

namespace engine {

class Image;
class Label;

}

namespace game {

class Button;

/// One line of the console's log: coloured by its kind, a captured message collapsed to its first line until it is
/// expanded, and a copy button that puts the message and its stack trace on the clipboard.
class ConsoleLogCellUI final : public engine::ListCell {
public:
    static constexpr float ExpandedHighlight = 0.5f;
    static constexpr float CopyButtonGap = 8.0f;
    static const engine::Color ExpandedColor;

    Handle<engine::Label> Text;
    Handle<engine::Image> Background;
    engine::Color CommandBackColor;
    std::vector<engine::Color> LogColors;  ///< By log kind: error, assert, warning, log, exception.
    Handle<Button> ExpandButton;
    Handle<Button> CopyButton;

    Console::LogData* Data = nullptr;
    std::function<void(Console::LogData&)> ExpandAction;
    float TextOffsetMax = 0.0f;  ///< The text's right edge offset as the template lays it out.

    void SetData(Console::LogData& line, std::function<void(Console::LogData&)> expandAction);
    /// The line's text, a line feed and its stack trace, on the clipboard.
    void Copy() const;
    /// How much room the copy button takes from the text's right edge.
    float CopyButtonInset() const;

private:
    void WhenCreated() override;
    void PaintBackground(const Console::LogData& line);
    void PlaceText(bool collapsed);
};

}
