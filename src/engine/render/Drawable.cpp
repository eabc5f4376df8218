/*
 * Decides which set a drawable is sorted in and which container gives it its space. Being enabled
 * or getting a new parent only puts it among the unplaced. Place later searches the hierarchy
 * upwards, stores the container and joins a group or the top level. Disabling or destroying it
 * takes it out of its set again.
 */
#include "engine/render/Drawable.h"

#include "engine/camera/Camera.h"
#include "engine/reflect/Describe.h"
#include "engine/render/DrawableSet.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

/// Only compared between drawables, so it needs no reset.
uint32_t lastAge = 0;
std::size_t existing = 0;

/// The nearest drawable that fits, on the node or above it.
Drawable* FindAbove(const Transform* node, bool (*fits)(Drawable&)) {
    // The starting node is searched too, so a caller that must not find itself passes the parent.
    for (; node != nullptr; node = node->Parent().Get()) {
        for (const Ref<Component>& component : node->GetSceneObject().Components()) {
            Drawable* drawable = Cast<Drawable>(component.Get());
            if (drawable != nullptr && fits(*drawable)) {
                return drawable;
            }
        }
    }
    return nullptr;
}

}

DESCRIBE(Drawable, Component) {
    FIELD(SortingLayer);
    FIELD(SortingOrder);
    FIELD(LeavesGroup);
}

Drawable::Drawable() : _age(++lastAge) {
    ++existing;
}

std::size_t Drawable::ExistingCount() {
    return existing;
}

void Drawable::RenewAge() {
    _age = ++lastAge;
}

void Drawable::RenewAges(std::vector<Handle<Drawable>>& drawables) {
    // The old ages must set the order before any is replaced: with the counter at 20, ages 9, 4
    // and 7 become 23, 21 and 22. Each handle must refer to a drawable.
    std::ranges::sort(drawables, {}, [](const Handle<Drawable>& drawable) { return drawable->_age; });
    for (const Handle<Drawable>& drawable : drawables) {
        drawable->RenewAge();
    }
}

Drawable::~Drawable() {
    --existing;
    // The sets hold plain pointers, so it must leave before its memory goes.
    DrawableSet::Remove(*this);
}

DrawSpace Drawable::Space() const {
    const Drawable* container = _container.Get();
    return container != nullptr ? container->Space() : DrawSpace::World;
}

bool Drawable::IsSeenBy(const Camera& camera) const {
    return camera.CullingMask.Contains(_objectLayer);
}

float Drawable::SortDepth(Vector3 axis) const {
    return Vector3::Dot(GetTransform().DrawPosition(), axis);
}

void Drawable::WhenEnabled() {
    _objectLayer = GetSceneObject().Layer();
    DrawableSet::Unplaced().Add(*this);
}

void Drawable::WhenDisabled() {
    DrawableSet::Remove(*this);
}

void Drawable::WhenParentChanged() {
    // Adding it here also takes it out of its former set, so the old group no longer draws it
    // while it waits for Place.
    DrawableSet::Unplaced().Add(*this);
}

void Drawable::WhenLayerChanged() {
    _objectLayer = GetSceneObject().Layer();
}

void Drawable::Place() {
    const Transform* own = &GetTransform();
    const Transform* parent = own->Parent().Get();
    // A container starts at its parent, or it would find itself and the default Space would call
    // itself without end. Any other drawable may find a container on its own object.
    _container = FindAbove(IsContainer() ? parent : own, [](Drawable& other) { return other.IsContainer(); });
    const auto isWorkingGroup = [](Drawable& other) { return other.IsActiveAndEnabled() && Is<SortingGroup>(other); };
    // A group that something else draws is all of what this is seen in: not even a shadow leaves it.
    const auto isOwnedGroup = [](Drawable& other) {
        return other.IsActiveAndEnabled() && Is<SortingGroup>(other) &&
               static_cast<SortingGroup&>(other).IsDrawnByOwner();
    };
    // A group likewise starts at its parent, so that it cannot become its own member.
    const Transform* start = Is<SortingGroup>(this) ? parent : own;
    Drawable* group = LeavesGroup ? FindAbove(start, isOwnedGroup) : FindAbove(start, isWorkingGroup);
    (group != nullptr ? static_cast<SortingGroup*>(group)->_members : DrawableSet::TopLevel()).Add(*this);
}

}
