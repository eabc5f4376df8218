#pragma once

#include "engine/reflect/TypeInfo.h"

namespace engine {

class Component;
class TrailRenderer;

}

namespace game {

/// Empties the trails of something that is reused, so that none is drawn from its old place to its new one.
class TrailCleaner final : public virtual Object {
public:
    /// Takes the trails at and below the component's object, inactive ones included.
    explicit TrailCleaner(const Component& component);

    void Clear() const;

private:
    std::vector<Handle<TrailRenderer>> _trails;
};

}
