/*
 * Collects the watched transforms that have moved, each at most once between two calls of
 * TakeList, with a flag on the transform guarding against duplicates.
 */
#include "engine/scene/MovedTransforms.h"

#include "engine/object/Statics.h"

namespace engine {

namespace {

std::vector<Handle<Transform>> moved;

}

// Goes through TakeList because a transform whose flag stayed set would never be listed again.
ON_RESET {
    std::vector<Handle<Transform>> dropped;
    MovedTransforms::TakeList(dropped);
}

void MovedTransforms::Watch(Transform& transform) {
    WatchUpward(&transform);
    if (!transform._isRecorded) {
        Record(transform);
    }
}

void MovedTransforms::TakeList(std::vector<Handle<Transform>>& list) {
    list.clear();
    list.swap(moved);
    for (const Handle<Transform>& transform : list) {
        if (Transform* alive = transform.Get()) {
            alive->_isRecorded = false;
        }
    }
}

void MovedTransforms::Record(Transform& transform) {
    transform._isRecorded = true;
    moved.emplace_back(transform);
}

void MovedTransforms::WatchUpward(Transform* transform) {
    // Stopping at the first watched transform relies on everything above a watched one being
    // watched too.
    for (; transform && !transform->_isWatched; transform = transform->_parent) {
        transform->_isWatched = true;
    }
}

}
