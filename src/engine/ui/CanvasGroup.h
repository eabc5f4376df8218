#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// For a running component: a canvas group on its object or above it changed whether it allows interaction.
class ICanvasGroupListener : public virtual Object {
public:
    virtual void WhenCanvasGroupChanged() = 0;
};

/// Fades, disables or lets pointers through everything on its object and below it.
class CanvasGroup final : public Component {
public:
    /// False when a group on the item's object or above it, enabled or not, is not interactable.
    static bool AllowsInteraction(const SceneItem& item);

    float Alpha() const { return _alpha; }
    /// Clamped to 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    void WhenFieldsChanged() override;

private:
    DESCRIBED;

    void WhenEnabled() override;
    void WhenDisabled() override;
    void TellListeners();

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
    bool _toldInteractable = true;
};

}
