/*
 * Keeps a button's look in step with its state and turns pointer and back-key input into click
 * calls. The state follows from m_Interactable, the canvas groups above and whether the left
 * button is held. Redraws go through OnSetProperty to DoStateTransition, which sets tint, sprites
 * and the objects of each state. Colours and sprites come from the static Skins and ColorPresets
 * when an index finds an entry there, otherwise from the button's own fields. Enabling refreshes
 * the state before drawing it, and disabling clears the press and the tint.
 */
#include "presentation/widgets/Button.h"

#include "core/extensions/SetAllActive.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "presentation/widgets/AndroidBackButton.h"

namespace game {

DESCRIBE_ENUM(Button::SelectionState, Normal, Pressed, Disabled);

DESCRIBE(Button::ColorBlock) {
    FIELD_AS("Normal", m_NormalColor);
    FIELD_AS("Pressed", m_PressedColor);
    FIELD_AS("Disabled", m_DisabledColor);
}

DESCRIBE(Button::SpriteState) {
    FIELD_AS("Pressed", m_PressedSprite).Optional();
    FIELD_AS("Disabled", m_DisabledSprite).Optional();
}

DESCRIBE(Button::ColorPresetWithName) {
    FIELD(Name);
    FIELD(Normal);
    FIELD(Pressed);
    FIELD(Disabled);
}

DESCRIBE(Button::ButtonSkin) {
    FIELD(Name);
    FIELD(Normal).Optional();
    FIELD(Pressed).Optional();
    FIELD(Disabled).Optional();
    FIELD(ColorPreset);
}

DESCRIBE(Button::SpriteSwap) {
    FIELD(Image);
    FIELD(Sprite).Optional();
}

DESCRIBE(Button::GraphicColor) {
    FIELD(Graphic);
    FIELD(Color);
}

DESCRIBE(Button::StateData) {
    FIELD(State);
    FIELD(Object);
    FIELD(SpriteSwaps);
    FIELD(Colors);
}

DESCRIBE(Button, Component) {
    FIELD_AS("TargetGraphic", m_TargetGraphic).Optional();
    FIELD_AS("Interactable", m_Interactable);
    FIELD(Skin);
    FIELD_AS("SpriteState", m_SpriteState);
    FIELD(ColorPreset);
    FIELD_AS("Colors", m_Colors);
    FIELD(BackButton);
    FIELD(Images);
    FIELD(States);
    FIELD_AS("OnClick", _clickCalls);
    FIELD(ClickSound).Optional();
    METHOD(SetInteractable);
    METHOD(SetSkin);
}

namespace {

using SelectionState = Button::SelectionState;

std::vector<Button::ColorPresetWithName> DefaultPresets() {
    const Button::ColorBlock& colors = Button::DefaultColorBlock;
    return {{"Default", colors.m_NormalColor, colors.m_PressedColor, colors.m_DisabledColor}};
}

template <class T>
T ByState(SelectionState state, const T& normal, const T& pressed, const T& disabled) {
    if (state == SelectionState::Disabled) {
        return disabled;
    }
    return state == SelectionState::Pressed ? pressed : normal;
}

// Null for an index outside the list, so the -1 of the "None" and "Custom" choices means no entry.
template <class T>
const T* Find(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

// A choice carries its position in the list, the same number that Skin and ColorPreset hold.
// Reordering a list therefore changes what stored numbers refer to.
template <class T>
std::vector<Button::Choice> WithNamesOf(const std::vector<T>& list, std::vector<Button::Choice> choices) {
    for (int index = 0; index < std::ssize(list); ++index) {
        choices.push_back({list[index].Name, index});
    }
    return choices;
}

/// Walks up from the button. A level whose groups, enabled or not, include one that is not interactable or that
/// ignores the groups above it is the last one looked at.
bool CanvasGroupsAllowInteraction(Transform& start) {
    bool allowed = true;
    for (Handle<Transform> level = &start; level; level = level->Parent()) {
        bool stops = false;
        for (const Handle<CanvasGroup>& group : level->GetComponents<CanvasGroup>()) {
            allowed = allowed && group->Interactable();
            // A group that is not interactable also ends the walk, since nothing further up could
            // turn the result back to true.
            stops = stops || !group->Interactable() || group->IgnoreParentGroups();
        }
        if (stops) {
            break;
        }
    }
    return allowed;
}

void ApplySwapsAndColors(const Button::StateData& data) {
    for (const Button::SpriteSwap& swap : data.SpriteSwaps) {
        if (swap.Image) {
            swap.Image->SetOverrideSprite(swap.Sprite);
        }
    }
    for (const Button::GraphicColor& color : data.Colors) {
        if (color.Graphic) {
            color.Graphic->SetColor(color.Color);
        }
    }
}

}

std::vector<Button::ButtonSkin> Button::Skins;
std::vector<Button::ColorPresetWithName> Button::ColorPresets = DefaultPresets();
Event<Button&, PointerEvent&, const Ref<AudioClip>&> Button::OnClick;

ON_RESET {
    Button::Skins.clear();
    Button::ColorPresets = DefaultPresets();
    Button::OnClick.Clear();
}

std::vector<Button::Choice> Button::ButtonSkin::GetColorPresets() {
    return WithNamesOf(ColorPresets, {});
}

std::vector<Button::Choice> Button::GetSkins() {
    return WithNamesOf(Skins, {{"None", -1}});
}

std::vector<Button::Choice> Button::GetColorPresets() {
    return WithNamesOf(ColorPresets, {{"Custom", -1}});
}

void Button::SetInteractable(bool interactable) {
    if (m_Interactable == interactable) {
        return;
    }
    m_Interactable = interactable;
    // A button that is switched off gives up the selection. The field is already false by now, so
    // code that reacts to the change of selection reads the new value.
    if (!interactable && EventSystem::Selected() == &GetSceneObject()) {
        EventSystem::SetSelected(nullptr);
    }
    OnSetProperty();
}

bool Button::IsInteractable() const {
    return _groupsAllowInteraction && m_Interactable;
}

bool Button::IsPressed() const {
    return IsInteractable() && _isPointerDown;
}

SelectionState Button::currentSelectionState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    return _isPointerDown ? SelectionState::Pressed : SelectionState::Normal;
}

void Button::SetSkin(int skin) {
    // The exchange stores the new index and returns the old one, so setting the same skin again
    // causes no redraw.
    if (std::exchange(Skin, skin) != skin) {
        OnSetProperty();
    }
}

void Button::SetColorPreset(int colorPreset) {
    if (std::exchange(ColorPreset, colorPreset) != colorPreset) {
        OnSetProperty();
    }
}

void Button::OnSetProperty() {
    DoStateTransition(currentSelectionState());
}

void Button::OnAndroidBackbutton() {
    // OnClick is not raised for the back key, as there is no PointerEvent to pass on.
    InvokeListeners();
}

void Button::OnPointerClick(PointerEvent& event) {
    if (event.Button == PointerButton::Left && TakesPointer()) {
        InvokeListeners();
        OnClick(*this, event, ClickSound);
    }
}

void Button::OnPointerDown(PointerEvent& event) {
    if (event.Button != PointerButton::Left) {
        return;
    }
    // Recorded even while the button is not interactable: if it becomes so with the pointer still
    // down, it shows as pressed. OnDown below is likewise raised in either case.
    _isPointerDown = true;
    if (TakesPointer()) {
        OnSetProperty();
    }
    OnDown(event);
}

void Button::OnPointerUp(PointerEvent& event) {
    if (event.Button != PointerButton::Left) {
        return;
    }
    // Cleared before the check, so that a release over a button that is not interactable leaves no
    // press behind.
    _isPointerDown = false;
    if (TakesPointer()) {
        OnSetProperty();
    }
    OnUp(event);
}

void Button::WhenCanvasGroupChanged() {
    const bool allowed = CanvasGroupsAllowInteraction(GetTransform());
    // The answer of the walk is cached, and only a change of it redraws. Enabling and a change of
    // parent refresh it as well.
    if (std::exchange(_groupsAllowInteraction, allowed) != allowed) {
        OnSetProperty();
    }
}

void Button::WhenFieldsChanged() {
    OnSetProperty();
}

// Resets the press and the tint only. Override sprites and the objects in States stay as they are
// until the next transition.
void Button::InstantClearState() {
    _isPointerDown = false;
    if (m_TargetGraphic) {
        m_TargetGraphic->SetTint(Color::White);
    }
}

void Button::DoStateTransition(SelectionState state) {
    // An inactive object is left as it is, since WhenEnabled draws whatever state holds by then.
    if (!GetSceneObject().IsActiveInHierarchy()) {
        return;
    }
    const Color color = ColorOf(state);
    if (m_TargetGraphic) {
        m_TargetGraphic->SetOverrideSprite(SpriteOf(state));
        m_TargetGraphic->SetTint(color);
    }
    for (const Handle<Image>& image : Images) {
        if (image) {
            image->SetColor(color);
        }
    }
    for (const StateData& data : States) {
        // Entries are handled in order, so the last one that lists an object decides. An object
        // listed under Normal and then under Disabled ends up inactive in the normal state.
        SetAllActive(data.Object, data.State == state);
        if (data.State == state) {
            // Nothing undoes the swaps and colours of the state being left, so whatever one state
            // sets, the others need to set as well.
            ApplySwapsAndColors(data);
        }
    }
}

void Button::WhenCreated() {
    // An assigned graphic takes precedence over the Image on this object. There may be neither, so
    // each use checks for it.
    if (!m_TargetGraphic) {
        m_TargetGraphic = GetComponent<Image>();
    }
}

void Button::WhenEnabled() {
    _isPointerDown = false;
    // Both inputs of the state are refreshed before OnSetProperty reads them, as the press and the
    // groups may have changed while the button was disabled.
    _groupsAllowInteraction = CanvasGroupsAllowInteraction(GetTransform());
    OnSetProperty();
    if (BackButton) {
        // Registering on enable puts the button enabled last first in line for the back key.
        AndroidBackButton::Register({this, &Button::OnAndroidBackbutton});
    }
}

void Button::WhenDisabled() {
    InstantClearState();
    if (BackButton) {
        // This new action equals the registered one because both name the same object and method.
        AndroidBackButton::Unregister({this, &Button::OnAndroidBackbutton});
    }
}

void Button::WhenParentChanged() {
    WhenCanvasGroupChanged();
}

const Button::ButtonSkin* Button::FindSkin() const {
    return Find(Skins, Skin);
}

Color Button::ColorOf(SelectionState state) const {
    const ButtonSkin* skin = FindSkin();
    // A skin that is found brings its own preset index, and the button's ColorPreset is then not
    // read. With two skins, a Skin of 2 finds none, so ColorPreset is used, and a value of -1
    // there leads on to m_Colors.
    if (const ColorPresetWithName* preset = Find(ColorPresets, skin ? skin->ColorPreset : ColorPreset)) {
        return ByState(state, preset->Normal, preset->Pressed, preset->Disabled);
    }
    return ByState(state, m_Colors.m_NormalColor, m_Colors.m_PressedColor, m_Colors.m_DisabledColor);
}

Ref<Sprite> Button::SpriteOf(SelectionState state) const {
    // A skin replaces m_SpriteState as a whole: a state without a sprite in the skin does not fall
    // back to the button's own.
    if (const ButtonSkin* skin = FindSkin()) {
        return ByState(state, skin->Normal, skin->Pressed, skin->Disabled);
    }
    return ByState(state, {}, m_SpriteState.m_PressedSprite, m_SpriteState.m_DisabledSprite);
}

bool Button::TakesPointer() const {
    return IsActiveAndEnabled() && IsInteractable();
}

void Button::InvokeListeners() {
    // The calls stored in the button's "OnClick" field run before those added to m_OnClick.
    _clickCalls.Invoke();
    m_OnClick();
}

}
