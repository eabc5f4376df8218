#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/DrawableSet.h"

namespace engine {

/// Makes all that is drawn at and below its object sort as one, at this object's position: the parts of a character.
/// Among themselves they keep their layers and orders. Groups nest.
class SortingGroup final : public Drawable {
public:
    ~SortingGroup() override;

    void Draw(Painter& painter) override;
    bool IsSeenBy(const Camera& camera) const override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    friend class Drawable;

    static void UnplaceBelow(const Transform& transform);

    DrawableSet _members;
};

}
