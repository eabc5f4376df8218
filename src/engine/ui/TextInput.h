#pragma once

#include "engine/math/Rect.h"
#include "engine/object/Event.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace engine {

class Image;
class Label;

/// A field that the player types into. It has the keyboard while it is the selected object.
class TextInput : public Selectable, public ISelectHandler {
public:
    Handle<Label> TextLabel;          ///< Fills its parent, which should have a RectMask: long texts slide in it.
    Handle<SceneObject> Placeholder;  ///< Optional; active while the text is empty.
    int CharacterLimit = 0;           ///< For typing; 0: none.
    bool Multiline = false;
    bool DigitsOnly = false;
    std::function<bool(char32_t)> Filter;  ///< Optional; false rejects a typed character.
    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnSubmit;   ///< Enter in a single line; OnEndEdit follows.
    Event<const std::string&> OnEndEdit;  ///< It lost the keyboard.

    const std::string& GetText() const { return _text; }
    /// Puts the caret at the end.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    bool IsFocused() const { return _isFocused; }
    void Focus();
    /// In characters.
    int Caret() const { return _caret; }
    void SetCaret(int position);
    void MoveCaretToEnd();

    void OnPointerDown(PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void ShowState() override;
    void WhenDisabled() override;

private:
    DESCRIBED;

    void EachFrame() override;
    void DropFocus();
    void Type(std::u32string_view typed);
    void HandleEditingKeys();
    void HandleEnter();
    void Replace(int first, int count, std::u32string_view replacement);
    bool Admits(char32_t character) const;
    int Length() const;
    void ShowText();
    void ShowCaret();
    void SlideToCaret(const Rect& caret);

    std::string _text;
    int _caret = 0;
    bool _isFocused = false;
    float _caretMovedAt = 0;
    Vector2 _slide;
    Handle<Image> _caretImage;
};

}
