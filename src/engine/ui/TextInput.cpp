/*
 * Edits text from the keyboard while its object is selected. OnSelect and OnDeselect switch the
 * focus, and while it lasts EachFrame hands the typed text to Type and then looks at the editing
 * keys. Both change the text through Replace, which moves the caret, refreshes the label and
 * raises OnValueChanged. The text is stored as UTF-8, but the caret, the length and the limit
 * count decoded characters. At the end of the frame's work ShowCaret places the caret by the
 * label's arranged text and slides the label to keep it in view.
 */
#include "engine/ui/TextInput.h"

#include "engine/input/Keyboard.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/text/Utf8.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace engine {

DESCRIBE(TextInput, Selectable) {
    FIELD(TextLabel);
    FIELD(Placeholder).Optional();
    FIELD(CharacterLimit);
    FIELD(Multiline);
    FIELD(DigitsOnly);
    FIELD(_text);
}

namespace {

constexpr float BlinkPeriod = 1;
constexpr float CaretWidthInEms = 0.08f;

/// Where the caret stands before a character. The label ends in a space, so there is one after the text too.
Rect CaretRect(const TextLayout& layout, size_t position) {
    // The size is unsigned, so the subtraction needs at least one character; the space that
    // ShowText appends provides it for an empty text.
    Rect rect = TextMesh::CharacterBox(layout, std::min(position, layout.Characters().size() - 1));
    rect.Width = layout.FittedSize() * CaretWidthInEms;
    return rect;
}

// Height differences weigh a hundredfold, so the line is chosen before the column: a caret 5
// across and 20 down scores 2005 and loses to one 300 across on the pointer's own line. On a tie
// the earlier character wins.
int CaretNear(const TextLayout& layout, Vector2 point) {
    constexpr float linesCountMore = 100;
    int nearest = 0;
    float least = Math::Infinity;
    for (size_t i = 0; i < layout.Characters().size(); ++i) {
        const Vector2 offset = CaretRect(layout, i).Center() - point;
        const float distance = std::abs(offset.X) + std::abs(offset.Y) * linesCountMore;
        if (distance < least) {
            least = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

}

void TextInput::SetText(std::string text) {
    if (text != _text) {
        SetTextWithoutNotify(std::move(text));
        // Handlers get a copy, so one that sets the text again does not change the string it was
        // given.
        OnValueChanged(std::string(_text));
    }
}

void TextInput::SetTextWithoutNotify(std::string text) {
    _text = std::move(text);
    ShowText();
    MoveCaretToEnd();
}

void TextInput::Focus() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        Select();
    }
}

void TextInput::SetCaret(int position) {
    _caret = std::clamp(position, 0, Length());
    // Restarts the blink, so that the caret is visible right after it moves.
    _caretMovedAt = Time::UnscaledNow();
}

void TextInput::MoveCaretToEnd() {
    SetCaret(Length());
}

void TextInput::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const std::optional<Vector2> point = CanvasSpace::ScreenToLocal(TextLabel->GetTransform(), event.Position);
    // Must follow the base call, which selects the object: OnSelect puts the caret at the end, and
    // that would undo the place taken from the pointer.
    if (_isFocused && point) {
        SetCaret(CaretNear(TextLabel->Arranged(), *point));
    }
}

void TextInput::OnSelect() {
    _isFocused = true;
    Keyboard::SetWantsText(true);
    MoveCaretToEnd();
}

void TextInput::OnDeselect() {
    if (_isFocused) {
        DropFocus();
        OnEndEdit(std::string(_text));
    }
}

void TextInput::ShowState() {
    Selectable::ShowState();
    ShowText();
}

void TextInput::WhenDisabled() {
    // The focus goes before the base call deselects, so OnDeselect finds it gone and raises no
    // OnEndEdit for a field that is being disabled.
    if (_isFocused) {
        DropFocus();
    }
    Selectable::WhenDisabled();
}

void TextInput::DropFocus() {
    _isFocused = false;
    Keyboard::SetWantsText(false);
    if (_caretImage) {
        _caretImage->SetEnabled(false);
    }
    // Takes back only the slide added by SlideToCaret, which keeps a position that was set from
    // elsewhere.
    TextLabel->GetRectTransform().SetAnchoredPosition(TextLabel->GetRectTransform().AnchoredPosition() - _slide);
    _slide = {};
}

void TextInput::EachFrame() {
    if (_isFocused) {
        Type(Utf8::Decode(Keyboard::TypedText()));
        HandleEditingKeys();
    }
    // Asked again, because Enter or a handler of the events raised above may have ended the focus.
    if (_isFocused) {
        ShowCaret();
    }
}

void TextInput::Type(std::u32string_view typed) {
    std::u32string admitted;
    for (const char32_t character : typed) {
        // Counts what this call has admitted so far: with a limit of 5 and 3 characters present,
        // typing "abcd" admits "ab" if the other checks pass.
        const bool hasRoom = CharacterLimit <= 0 || Length() + std::ssize(admitted) < CharacterLimit;
        if (hasRoom && Admits(character)) {
            admitted += character;
        }
    }
    if (!admitted.empty()) {
        Replace(_caret, 0, admitted);
    }
}

void TextInput::HandleEditingKeys() {
    if (Keyboard::WasTyped(Key::Backspace) && _caret > 0) {
        Replace(_caret - 1, 1, {});
    }
    if (Keyboard::WasTyped(Key::Delete) && _caret < Length()) {
        Replace(_caret, 1, {});
    }
    if (Keyboard::WasTyped(Key::LeftArrow)) {
        SetCaret(_caret - 1);
    }
    if (Keyboard::WasTyped(Key::RightArrow)) {
        SetCaret(_caret + 1);
    }
    if (Keyboard::WasTyped(Key::Home)) {
        SetCaret(0);
    }
    if (Keyboard::WasTyped(Key::End)) {
        MoveCaretToEnd();
    }
    if (Keyboard::WasTyped(Key::Enter) || Keyboard::WasTyped(Key::NumpadEnter)) {
        HandleEnter();
    }
}

void TextInput::HandleEnter() {
    if (Multiline) {
        // A line break passes the same checks as a typed character, so the limit, DigitsOnly and
        // Filter can reject it.
        Type(U"\n");
        return;
    }
    OnSubmit(std::string(_text));
    // A handler of OnSubmit may have dropped the focus already, and perhaps selected another
    // object that must stay selected.
    if (_isFocused) {
        EventSystem::SetSelected(nullptr);
    }
}

void TextInput::Replace(int first, int count, std::u32string_view replacement) {
    // Both numbers count characters, so the text is decoded before the cut; cutting the UTF-8
    // bytes could split a character.
    _text = Utf8::Encode(Utf8::Decode(_text).replace(first, count, replacement));
    // Needs the new text in place, as SetCaret clamps to its length. Backspace at caret 3 replaces
    // one character at 2 with nothing and leaves the caret at 2.
    SetCaret(first + static_cast<int>(replacement.size()));
    ShowText();
    OnValueChanged(std::string(_text));
}

bool TextInput::Admits(char32_t character) const {
    const bool isDigit = character >= U'0' && character <= U'9';
    return (isDigit || !DigitsOnly) && (!Filter || Filter(character));
}

int TextInput::Length() const {
    return static_cast<int>(Utf8::Decode(_text).size());
}

void TextInput::ShowText() {
    TextStyle style = TextLabel->Style();
    // With markup off, typed tags are shown as ordinary characters, which keeps them in step with
    // the caret's count.
    style.Markup = false;
    style.BestFit = false;
    style.Wrap = Multiline;
    TextLabel->SetStyle(style);
    TextLabel->SetText(_text + " ");
    if (Placeholder) {
        Placeholder->SetActive(_text.empty());
    }
}

void TextInput::ShowCaret() {
    if (!_caretImage) {
        _caretImage = SceneObject::Create("Caret", TextLabel->GetTransform())->AddComponent<Image>();
        _caretImage->SetCatchesPointer(false);
    }
    const Rect caret = CaretRect(TextLabel->Arranged(), _caret);
    RectTransform& rect = _caretImage->GetRectTransform();
    rect.SetPlacement({.SizeDelta = caret.Size()});
    rect.SetLocalPosition2D(caret.Center());
    _caretImage->SetColor(TextLabel->GetColor());
    // Visible in the first half of each period, counted from the caret's last move.
    _caretImage->SetEnabled(Math::Repeat(Time::UnscaledNow() - _caretMovedAt, BlinkPeriod) < BlinkPeriod / 2);
    SlideToCaret(caret);
}

/// Slides the label no further than it takes to keep the caret where the label rests.
void TextInput::SlideToCaret(const Rect& caret) {
    const Rect window = TextLabel->LocalRect();
    const Rect text = TextLabel->Arranged().Bounds().Union(caret);
    // These bounds keep the text from sliding further than its overflow. For a window from 0 to
    // 100 and a text from 0 to 250, X may go from -150 to 0; a caret that ends at 182 then needs a
    // slide of -82.
    const Vector2 least = Vector2::Min({}, window.Max() - text.Max());
    const Vector2 most = Vector2::Max({}, window.Min() - text.Min());
    Vector2 slide = Vector2::Min(Vector2::Max(_slide, window.Min() - caret.Min()), window.Max() - caret.Max());
    slide = Vector2::Min(Vector2::Max(slide, least), most);
    if (!Multiline) {
        slide.Y = 0;
    }
    RectTransform& rect = TextLabel->GetRectTransform();
    // Only the difference from the last slide is applied, so calls in successive frames do not add
    // up: going from -50 to -82 moves the label by -32.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + slide - std::exchange(_slide, slide));
}

}
