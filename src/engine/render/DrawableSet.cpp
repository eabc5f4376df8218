/*
 * Keeps drawables in unordered lists and draws them in sorted order. Each drawable remembers its
 * set and its slot, so it is in one set at most and leaves without a search. PlaceAll must run
 * before drawing, because it moves the waiting drawables to the sets that are drawn. A draw then
 * filters the members, copies their sorting keys into the reused `_entries`, sorts these and
 * paints one after the other.
 */
#include "engine/render/DrawableSet.h"

#include "engine/camera/Camera.h"
#include "engine/object/Log.h"
#include "engine/render/Painter.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// How far ahead of a walk over the members a member, and then its transform, start to load.
constexpr size_t MemberDistance = 8;
// Must be less than MemberDistance: the transform is reached through the member, whose own load
// began four steps earlier.
constexpr size_t TransformDistance = 4;

/// Each stage reads only what the earlier one has started to load.
void LoadAhead(const std::vector<Drawable*>& members, size_t index) {
    if (index + MemberDistance < members.size()) {
        __builtin_prefetch(members[index + MemberDistance]);
    }
    if (index + TransformDistance < members.size()) {
        members[index + TransformDistance]->GetTransform().PrefetchPlacement();
    }
}

}

// Never destroyed, because drawables that outlive main still leave them.
DrawableSet& DrawableSet::TopLevel() {
    static DrawableSet* set = new DrawableSet;
    return *set;
}

DrawableSet& DrawableSet::Unplaced() {
    static DrawableSet* set = new DrawableSet;
    return *set;
}

void DrawableSet::PlaceAll() {
    TopLevel().Reserve(Drawable::ExistingCount());
    Unplaced().Reserve(Drawable::ExistingCount());
    const std::vector<Drawable*>& unplaced = Unplaced()._members;
    // Place adds the last one to a group or the top level, and that removes it from this very
    // list, so the loop ends. Taking from the back means that no other member has to move.
    while (!unplaced.empty()) {
        unplaced.back()->Place();
    }
}

void DrawableSet::Remove(Drawable& drawable) {
    if (drawable._set == nullptr) {
        return;
    }
    std::vector<Drawable*>& members = drawable._set->_members;
    // The last member fills the hole: without B, the list A B C D becomes A D C, and D gets slot
    // 1. When the last member itself leaves, these two lines change nothing.
    members[drawable._slot] = members.back();
    members[drawable._slot]->_slot = drawable._slot;
    members.pop_back();
    drawable._set = nullptr;
}

void DrawableSet::Add(Drawable& drawable) {
    // Without this the former set would keep a pointer to it, and its slot there would be lost.
    Remove(drawable);
    drawable._set = this;
    drawable._slot = _members.size();
    _members.push_back(&drawable);
}

void DrawableSet::MoveAllTo(DrawableSet& other) {
    // Each Add shortens this list. `other` must be a different set, or the loop would not end.
    while (!_members.empty()) {
        other.Add(*_members.back());
    }
}

void DrawableSet::DrawTopLevel(Painter& painter) {
    const Camera* camera = painter.ViewingCamera();
    const DrawSpace space = camera != nullptr ? DrawSpace::World : DrawSpace::Overlay;
    _entries.clear();
    for (size_t index = 0; index < _members.size(); ++index) {
        LoadAhead(_members, index);
        Drawable* member = _members[index];
        if (member->Space() == space && (camera == nullptr || member->IsSeenBy(*camera))) {
            AddEntry(*member, member->SortDepth(camera != nullptr ? camera->SortAxis : Vector3::Forward));
        }
    }
    // `_entries` is walked while members draw, so a member must not cause this same set to be
    // drawn again, which would clear the list.
    std::sort(_entries.begin(), _entries.end());
    for (size_t index = 0; index < _entries.size(); ++index) {
        if (index > 0 && _entries[index].Layer != _entries[index - 1].Layer) {
            painter.SplitBatch();
        }
        DrawMember(painter, *_entries[index].Member);
    }
}

void DrawableSet::DrawGroup(Painter& painter) {
    const Camera* camera = painter.ViewingCamera();
    _entries.clear();
    // A group's members grow as their objects come on; its sorting list keeps the same room.
    _entries.reserve(_members.capacity());
    for (size_t index = 0; index < _members.size(); ++index) {
        LoadAhead(_members, index);
        Drawable* member = _members[index];
        if (camera == nullptr || member->IsSeenBy(*camera)) {
            // Local, so the depth is measured from the member's own parent and not along the
            // camera's axis.
            AddEntry(*member, member->GetTransform().LocalPosition().Z);
        }
    }
    std::sort(_entries.begin(), _entries.end());
    for (const Entry& entry : _entries) {
        DrawMember(painter, *entry.Member);
    }
}

bool DrawableSet::Entry::operator<(const Entry& other) const {
    if (Layer != other.Layer) {
        return Layer < other.Layer;
    }
    if (Order != other.Order) {
        return Order < other.Order;
    }
    // Depth 5 comes before depth 2 and is painted over by it. At equal depth the older one goes
    // first. Ages come from a rising counter, so they settle every tie and the order does not
    // flicker between frames.
    return Depth != other.Depth ? Depth > other.Depth : Age < other.Age;
}

void DrawableSet::Reserve(std::size_t count) {
    // Grows as push_back would, so that a count rising one by one does not move the lists each time.
    if (count > _members.capacity()) {
        // With a capacity of 100, a count of 101 makes room for 200.
        _members.reserve(std::max(count, 2 * _members.capacity()));
    }
    if (count > _entries.capacity()) {
        _entries.reserve(std::max(count, 2 * _entries.capacity()));
    }
}

void DrawableSet::AddEntry(Drawable& member, float depth) {
    // NaN is neither less than nor equal to anything, which would break the consistent order that
    // std::sort requires.
    const float comparable = std::isnan(depth) ? 0.0f : depth;
    _entries.push_back({member.SortingLayer.Value(), member.SortingOrder, comparable, member._age, &member});
}

void DrawableSet::DrawMember(Painter& painter, Drawable& member) {
    // After a failed draw the painter recovers before the next member, so the rest are still
    // drawn.
    if (!Guard([&] { member.Draw(painter); })) {
        painter.Recover();
    }
}

}
