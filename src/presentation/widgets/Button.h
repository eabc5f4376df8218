#pragma once

#include "engine/math/Color.h"
#include "engine/object/Event.h"
#include "engine/scene/CallList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvent.h"

#include <string>

namespace engine {

class AudioClip;
class Graphic;
class Image;
class Sprite;

}

namespace game {

/// The game's pressable control. It draws its three states from a shared skin or colour preset, or from its own
/// sprites and colours, and obeys the canvas groups above it.
class Button : public Component,
               public IPointerClickHandler,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public ICanvasGroupListener {
public:
    enum class SelectionState { Normal = 0, Pressed = 2, Disabled = 4 };

    struct ColorBlock {
        Color m_NormalColor;
        Color m_PressedColor;
        Color m_DisabledColor;
    };

    struct SpriteState {
        Ref<Sprite> m_PressedSprite;
        Ref<Sprite> m_DisabledSprite;
    };

    struct ColorPresetWithName {
        std::string Name;
        Color Normal;
        Color Pressed;
        Color Disabled;
    };

    /// An entry of a list to choose from in an editor.
    struct Choice {
        std::string Label;
        int Value = 0;
    };

    struct ButtonSkin {
        std::string Name;
        Ref<Sprite> Normal;
        Ref<Sprite> Pressed;
        Ref<Sprite> Disabled;
        int ColorPreset = 0;

        static std::vector<Choice> GetColorPresets();
    };

    struct SpriteSwap {
        Handle<engine::Image> Image;
        Ref<engine::Sprite> Sprite;
    };

    struct GraphicColor {
        Handle<engine::Graphic> Graphic;
        engine::Color Color;
    };

    /// What else changes in one state.
    struct StateData {
        SelectionState State = SelectionState::Normal;
        std::vector<Handle<SceneObject>> Object;  ///< Shown in this state only.
        std::vector<SpriteSwap> SpriteSwaps;
        std::vector<GraphicColor> Colors;
    };

    static constexpr ColorBlock DefaultColorBlock = {Color::White, Color::FromBytes(200, 200, 200),
                                                     Color::FromBytes(200, 200, 200, 128)};

    /// Shared by all buttons; see ButtonPresetsConfig.
    static std::vector<ButtonSkin> Skins;
    static std::vector<ColorPresetWithName> ColorPresets;
    /// Every click of any button, with its ClickSound, after the button's own listeners.
    static Event<Button&, PointerEvent&, const Ref<AudioClip>&> OnClick;

    int Skin = -1;                      ///< Out of range: the button's own sprites, and ColorPreset.
    int ColorPreset = 0;                ///< Out of range: the button's own colours.
    bool BackButton = false;            ///< While enabled, it answers the back key.
    std::vector<Handle<Image>> Images;  ///< These take the state's colour too.
    std::vector<StateData> States;
    Ref<AudioClip> ClickSound;  ///< Empty: the usual click.
    Event<PointerEvent&> OnDown;
    Event<PointerEvent&> OnUp;

    /// This button's listeners. They run after the calls that its template gives as "OnClick".
    Event<>& onClick() { return m_OnClick; }
    /// The image that the states act on; by default the one on the button's object.
    Handle<Image> image() const { return m_TargetGraphic; }
    void SetImage(Handle<Image> image) { m_TargetGraphic = image; }

    /// Its own flag.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    /// Its own flag and the canvas groups above it.
    virtual bool IsInteractable() const;
    /// What the canvas groups on its object and above it said when one of them last changed.
    bool GroupsAllowInteraction() const { return _groupsAllowInteraction; }
    bool IsPointerDown() const { return _isPointerDown; }
    void SetIsPointerDown(bool isDown) { _isPointerDown = isDown; }
    bool IsPressed() const;
    SelectionState currentSelectionState() const;

    void SetSkin(int skin);
    void SetColorPreset(int colorPreset);
    /// Shows the current state anew.
    void OnSetProperty();
    /// Runs the listeners, even when it is not interactable, and makes no sound.
    void OnAndroidBackbutton();

    static std::vector<Choice> GetSkins();
    static std::vector<Choice> GetColorPresets();

    void OnPointerClick(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void WhenCanvasGroupChanged() override;
    void WhenFieldsChanged() override;

protected:
    virtual void InstantClearState();
    virtual void DoStateTransition(SelectionState state);

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenParentChanged() override;

private:
    DESCRIBED;

    const ButtonSkin* FindSkin() const;
    Color ColorOf(SelectionState state) const;
    Ref<Sprite> SpriteOf(SelectionState state) const;
    bool TakesPointer() const;
    void InvokeListeners();

    Handle<Image> m_TargetGraphic;
    bool m_Interactable = true;
    SpriteState m_SpriteState;
    ColorBlock m_Colors = DefaultColorBlock;
    Event<> m_OnClick;
    CallList _clickCalls;
    bool _groupsAllowInteraction = true;
    bool _isPointerDown = false;
};

}
