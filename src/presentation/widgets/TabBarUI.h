#pragma once

#include "core/services/HapticTypes.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace game {

class Button;

/// A row of tabs of which one is selected. It keeps no index: the selection is what the tabs show.
class TabBarUI final : public Component {
public:
    /// One tab.
    class BarButton final : public virtual Object {
    public:
        Handle<game::Button> Button;
        Handle<SceneObject> Selection;             ///< Optional: shown while the tab is selected.
        Handle<SceneObject> Deselection;           ///< Optional: shown while it is not.
        std::vector<Handle<SceneObject>> Content;  ///< Shown while it is selected; tabs may share objects.
        bool Disabled = false;
        Vector2 OriginSize;  ///< The button's own size, recorded when sizes are overridden.

        void SetInteractable(bool interactable);
    };

    bool SelectFirstOnAwake = true;
    std::function<bool(int index)> OnSelect;  ///< When set, a tab is selected by index only if this agrees.
    std::function<HapticTypes()> HapticType;  ///< When set, what a tapped tab feels like.
    std::vector<Ref<BarButton>> Buttons;
    bool OverrideSelectedButtonSize = false;
    Vector2 SelectedButtonSize;

    /// An index out of range selects the nearest end.
    void Select(int index, bool haptic = false);
    void Select(const Ref<BarButton>& button, bool haptic = false);
    /// Appends a tab; its button loses the listeners that it had.
    Ref<BarButton> AddButton(Handle<Button> button, Handle<SceneObject> selection, Handle<SceneObject> deselection,
                             std::vector<Handle<SceneObject>> content);
    /// Empty when out of range.
    Ref<BarButton> GetButton(int index) const;
    /// -1 when no tab has it.
    int FindButtonIndex(Handle<Button> button) const;
    void SetInteractable(int index, bool interactable);

private:
    void WhenCreated() override;

    void Connect(int index);
    void ShowTab(const BarButton& tab, bool selected) const;
};

}
