#pragma once

#include "core/extensions/CollectionExtensions.h"

#include <utility>
#include <vector>

namespace game {

/// Hands out every element of a list once per pass, in a new random order each pass.
template <class T>
class ShuffleBag {
public:
    const std::vector<T> Source;
    std::vector<T> Queue;

    explicit ShuffleBag(std::vector<T> source) : Source(std::move(source)) { Queue.reserve(Source.size()); }

    bool IsEmpty() const { return Source.empty(); }

    /// Not for an empty bag: test IsEmpty first.
    T Next() {
        if (Queue.empty()) {
            Refill();
        }
        T next = std::move(Queue.back());
        Queue.pop_back();
        return next;
    }

private:
    /// A full copy of the source, shuffled with the shared random source.
    void Refill() {
        Queue.assign(Source.begin(), Source.end());
        CollectionExtensions::Shuffle(Queue);
    }
};

}
