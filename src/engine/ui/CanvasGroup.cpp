/*
 * Holds the fading and input settings for a branch of the hierarchy, and tells the listeners in it
 * when interaction may have changed. The setters for interaction announce real changes only, while
 * alpha and raycast blocking are announced to nobody and must be read when needed. The value last
 * announced is kept, so that a change made directly to the fields can still be noticed afterwards.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace engine {

DESCRIBE(CanvasGroup, Component) {
    FIELD(_alpha);
    FIELD(_interactable);
    FIELD(_blocksRaycasts);
    FIELD(_ignoreParentGroups);
    type.Shorthand("Alpha");
}

bool CanvasGroup::AllowsInteraction(const SceneItem& item) {
    for (Handle<Transform> level = item.GetTransform(); level; level = level->Parent()) {
        const Handle<CanvasGroup> group = level->GetComponent<CanvasGroup>();
        // The nearest enabled group that forbids interaction or ignores its parents decides. An
        // interactable group that ignores its parents thus gives true even below one that forbids
        // it; a plain interactable group leaves the decision to those above.
        if (group && group->IsEnabled() && (!group->_interactable || group->_ignoreParentGroups)) {
            return group->_interactable;
        }
    }
    return true;
}

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = Math::Clamp01(alpha);
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (interactable != _interactable) {
        _interactable = interactable;
        TellListeners();
    }
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (ignore != _ignoreParentGroups) {
        _ignoreParentGroups = ignore;
        TellListeners();
    }
}

void CanvasGroup::WhenFieldsChanged() {
    // The field may have been written without the setter, so it goes through the clamp again.
    SetAlpha(_alpha);
    if (_interactable != _toldInteractable) {
        TellListeners();
    }
}

void CanvasGroup::WhenEnabled() {
    // An interactable group that heeds its parents changes no answer of AllowsInteraction, so
    // enabling it stays silent.
    if (!_interactable || _ignoreParentGroups) {
        TellListeners();
    }
}

void CanvasGroup::WhenDisabled() {
    // If the component is still enabled, its object was switched off, and the listeners below are
    // inactive with it. Only switching off the group itself leaves listeners running that need to
    // know.
    if (!IsEnabled()) {
        TellListeners();
    }
}

void CanvasGroup::TellListeners() {
    _toldInteractable = _interactable;
    for (const Handle<ICanvasGroupListener>& listener : GetComponentsInChildren<ICanvasGroupListener>()) {
        // The list is complete before the first call, and a callback may destroy or disable a
        // later listener, so each is tested right before its turn.
        if (listener && Cast<Component>(listener)->IsActiveAndEnabled()) {
            listener->WhenCanvasGroupChanged();
        }
    }
}

}
