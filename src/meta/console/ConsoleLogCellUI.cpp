/*
 * Binds one reusable list cell to a log line and lays it out for its collapsed or expanded state.
 * SetData runs again whenever the list gives the cell another line, so it sets everything that
 * depends on the line, while the click handlers are added once and look up the current line when
 * they run. The display text and the collapsed test come from ConsoleLogsUI, which measures
 * heights by the same rules.
 */
#include "meta/console/ConsoleLogCellUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/console/ConsoleLogsUI.h"
#include "platform/clipboard/Clipboard.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(ConsoleLogCellUI, engine::ListCell) {
    FIELD(Text);
    FIELD(Background).Optional();
    FIELD(CommandBackColor);
    FIELD(LogColors);
    FIELD(ExpandButton).Optional();
    FIELD(CopyButton).Optional();
}

const engine::Color ConsoleLogCellUI::ExpandedColor = {0.25f, 0.5f, 1.0f, 1.0f};

void ConsoleLogCellUI::WhenCreated() {
    // Taken before PlaceText first moves the edge. Later placements start from this value, so
    // insets do not add up as the cell is reused.
    TextOffsetMax = Text->GetRectTransform().OffsetMax().X;
    if (ExpandButton) {
        ExpandButton->onClick().Add([this] {
            if (Data && ExpandAction) {
                ExpandAction(*Data);
            }
        });
    }
    if (CopyButton) {
        CopyButton->onClick().Add([this] { Copy(); });
    }
}

void ConsoleLogCellUI::SetData(Console::LogData& line, std::function<void(Console::LogData&)> expandAction) {
    // Only the address is kept, so the line must stay in place while the cell can still be clicked
    // or copied.
    Data = &line;
    ExpandAction = std::move(expandAction);
    if (Background) {
        PaintBackground(line);
    }
    const bool collapsed = ConsoleLogsUI::IsCollapsed(line);
    engine::TextStyle style = Text->Style();
    style.Wrap = !collapsed;
    Text->SetStyle(style);
    Text->SetText(ConsoleLogsUI::GetDisplayText(line));
    PlaceText(collapsed);
    if (CopyButton) {
        CopyButton->GetSceneObject().SetActive(!collapsed);
    }
}

void ConsoleLogCellUI::PaintBackground(const Console::LogData& line) {
    engine::Color color = CommandBackColor;
    // Lines without a log type, and kinds beyond the end of LogColors, use the command colour.
    if (line.LogType) {
        const auto kind = static_cast<std::size_t>(*line.LogType);
        color = kind < LogColors.size() ? LogColors[kind] : CommandBackColor;
    }
    if (line.Expanded) {
        // Moves each channel halfway to the highlight, leaving alpha alone: a red of 0.75 becomes
        // 0.75 + (0.25 - 0.75) * 0.5 = 0.5.
        color.R += (ExpandedColor.R - color.R) * ExpandedHighlight;
        color.G += (ExpandedColor.G - color.G) * ExpandedHighlight;
        color.B += (ExpandedColor.B - color.B) * ExpandedHighlight;
    }
    Background->SetColor(color);
}

void ConsoleLogCellUI::PlaceText(bool collapsed) {
    engine::RectTransform& rect = Text->GetRectTransform();
    // With a template offset of -10 and a button 40 wide, the inset is 48 and an expanded line's
    // text ends at -58.
    const float right = collapsed ? TextOffsetMax : TextOffsetMax - CopyButtonInset();
    rect.SetOffsets(rect.OffsetMin(), {right, rect.OffsetMax().Y});
}

void ConsoleLogCellUI::Copy() const {
    if (!Data) {
        return;
    }
    Clipboard::SetText(Data->Text + "\n" + Data->CallStack.value_or(""));
}

float ConsoleLogCellUI::CopyButtonInset() const {
    if (!CopyButton) {
        return 0.0f;
    }
    return CopyButton->GetRectTransform().LocalRect().Width + CopyButtonGap;
}

}
