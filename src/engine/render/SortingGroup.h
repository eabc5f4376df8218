#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/DrawableSet.h"

namespace engine {

/// Makes all that is drawn at and below its object sort as one, at this object's position: the parts of a character.
/// Among themselves they keep their layers and orders. Groups nest.
class SortingGroup final : public Drawable {
public:
    ~SortingGroup() override;

    /// Whether something else draws the members at a place of its own, as a canvas does for a figure shown among its
    /// graphics. The group then draws nothing by itself, and keeps even the members that leave groups.
    bool IsDrawnByOwner() const { return _isDrawnByOwner; }
    void SetDrawnByOwner(bool drawnByOwner);
    /// Draws the members, back to front, whether or not the group is drawn by its owner.
    void DrawMembers(Painter& painter);

    void Draw(Painter& painter) override;
    bool IsSeenBy(const Camera& camera) const override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    friend class Drawable;

    /// The drawables at and below the transform, which may all become members.
    static std::size_t CountBelow(const Transform& transform);
    static void UnplaceBelow(const Transform& transform);

    DrawableSet _members;
    bool _isDrawnByOwner = false;
};

}
