/*
 * Keeps a set of drawables that are drawn together as one entry of the sorting order. Enabling the
 * group, or changing who draws it, hands the placed drawables at and below its object to the
 * unplaced set, so that they can be sorted into groups again. Disabling or destroying it empties
 * its members into that same set.
 */
#include "engine/render/SortingGroup.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

DESCRIBE(SortingGroup, Drawable) {}

SortingGroup::~SortingGroup() {
    _members.MoveAllTo(DrawableSet::Unplaced());
}

void SortingGroup::SetDrawnByOwner(bool drawnByOwner) {
    if (_isDrawnByOwner == drawnByOwner) {
        return;
    }
    _isDrawnByOwner = drawnByOwner;
    // Members that leave groups join or leave this one.
    if (IsActiveAndEnabled()) {
        UnplaceBelow(GetTransform());
    }
}

void SortingGroup::DrawMembers(Painter& painter) {
    _members.DrawGroup(painter);
}

void SortingGroup::Draw(Painter& painter) {
    if (!_isDrawnByOwner) {
        _members.DrawGroup(painter);
    }
}

bool SortingGroup::IsSeenBy(const Camera& camera) const {
    return true;
}

void SortingGroup::WhenEnabled() {
    Drawable::WhenEnabled();
    // The members come one by one as their objects come on: room for all of them is made at once.
    _members.Reserve(CountBelow(GetTransform()));
    UnplaceBelow(GetTransform());
}

void SortingGroup::WhenDisabled() {
    Drawable::WhenDisabled();
    _members.MoveAllTo(DrawableSet::Unplaced());
}

// An upper bound: it includes the group itself, which is a Drawable too, and drawables that are in
// no set.
std::size_t SortingGroup::CountBelow(const Transform& transform) {
    std::size_t count = 0;
    for (const Ref<Component>& component : transform.GetSceneObject().Components()) {
        if (Is<Drawable>(component.Get())) {
            ++count;
        }
    }
    for (const Transform* child : transform.Children()) {
        count += CountBelow(*child);
    }
    return count;
}

void SortingGroup::UnplaceBelow(const Transform& transform) {
    for (const Ref<Component>& component : transform.GetSceneObject().Components()) {
        Drawable* drawable = Cast<Drawable>(component.Get());
        // A drawable in no set stays out of all of them; only those already in one are moved.
        if (drawable != nullptr && drawable->_set != nullptr) {
            DrawableSet::Unplaced().Add(*drawable);
        }
    }
    for (const Transform* child : transform.Children()) {
        UnplaceBelow(*child);
    }
}

}
