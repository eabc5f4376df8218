/*
 * Plays queued texts one after another in a bubble. The front of Texts is the one on show:
 * ShowNext displays it and sets its timer, and UpdateTexts removes it once MinShowTime has passed,
 * then calls ShowNext again. An empty queue hides the bubble.
 */
#include "battle/runtime/hud/UnitTextBubbleUI.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"

namespace game {

namespace {

/// Makes sure that the least time has run out when the next look comes.
constexpr float UpdateMargin = 0.01f;

}

DESCRIBE(UnitTextBubbleUI, Component) {
    FIELD(Text);
    FIELD(MinShowTime);
}

void UnitTextBubbleUI::ShowText(std::string text, float hideAfter, Vector2 offset, std::optional<Color> color) {
    Texts.push_back({.Text = std::move(text), .HideAfter = hideAfter, .Offset = offset, .Color = color});
    if (Texts.size() == 1) {
        ShowNext();
    } else {
        // Lets the new text replace the shown one at once if that has had its least time.
        UpdateTexts();
    }
}

void UnitTextBubbleUI::ShowTextImmediate(std::string text, float hideAfter, Vector2 offset,
                                         std::optional<Color> color) {
    Texts.clear();
    // Otherwise the dropped text's timer would run on into the new one.
    CancelCall(&UnitTextBubbleUI::UpdateTexts);
    ShowText(std::move(text), hideAfter, offset, color);
}

float UnitTextBubbleUI::CurrentTime() const {
    return BattleExtensions::BattleTime();
}

void UnitTextBubbleUI::ShowNext() {
    SetActive(!Texts.empty());
    if (Texts.empty()) {
        return;
    }
    TextWithTime& shown = Texts.front();
    Text->SetText(shown.Text);
    if (shown.Color) {
        Text->SetColor(*shown.Color);
    }
    GetTransform().SetLocalPosition(Vector3(shown.Offset));
    shown.StartTime = CurrentTime();
    // A text without a time limit would hold up those behind it, so it gets the least time when
    // others are waiting.
    if (shown.HideAfter <= 0.0f && Texts.size() > 1) {
        shown.HideAfter = MinShowTime;
    }
    if (shown.HideAfter > 0.0f) {
        CallAfter(shown.HideAfter, &UnitTextBubbleUI::UpdateTexts);
    }
}

void UnitTextBubbleUI::UpdateTexts() {
    if (Texts.empty()) {
        SetActive(false);
        return;
    }
    // With MinShowTime 1 and an unlimited text shown for 0.3 seconds, 0.7 remain and the next look
    // comes after 0.71. By then the remainder is below zero and the text gives way.
    const float remaining = MinShowTime - (CurrentTime() - Texts.front().StartTime);
    if (remaining < 0.0f) {
        CancelCall(&UnitTextBubbleUI::UpdateTexts);
        Texts.pop_front();
        ShowNext();
    } else if (!IsCallPending(&UnitTextBubbleUI::UpdateTexts)) {
        CallAfter(remaining + UpdateMargin, &UnitTextBubbleUI::UpdateTexts);
    }
}

}
