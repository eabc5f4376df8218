#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Canvas;
class SortingGroup;

}

namespace game {

/// Each time it is enabled, lifts the canvas on its object above the other canvases directly under the parent canvas.
class OrderInLayerBringToFront final : public Component {
public:
    int Offset = 1;

    /// The highest order among the parent and its other direct children that sort by themselves.
    int GetMaxChildSortingOrder(const Canvas& parent) const;

private:
    void WhenEnabled() override;
};

/// Each time it is enabled, sorts the canvas on its object relative to the canvas above it.
class OrderInLayerOffset final : public Component {
public:
    int Offset = 0;

private:
    void WhenEnabled() override;
};

/// Sorts a group of sprites relative to the canvas that it stands on.
class SortingGroupOffset final : public Component {
public:
    Handle<engine::SortingGroup> SortingGroup;  ///< By default, the first at or below its object.
    int Offset = 0;
    bool SetOnEnable = false;
    bool SetOnStart = false;

    /// With `forceAdd`, its own object gets a group when there is none.
    void SetOffset(bool forceAdd);

private:
    void WhenEnabled() override;
    void WhenStarted() override;
};

}
