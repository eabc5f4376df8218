#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class SpriteRenderer;

}

namespace game {

class Unit;

/// Shows where an attack will land, and fills up while the attacker winds up. A part that is left out is not shown.
class HitMark : public Component {
public:
    Handle<game::Unit> Unit;
    float ProgressValue = 0.0f;

    /// The mark goes when this unit dies. Does nothing for none.
    void SetUnit(Handle<game::Unit> unit);
    /// From 0 to 1.
    void SetProgress(float progress);
    void DestroyMark();

protected:
    /// The share is the progress, clamped.
    virtual void DrawFill(float share) = 0;
};

/// A disc whose fill grows from the centre.
class HitMarkCircle final : public HitMark {
public:
    Handle<Transform> Base;      ///< One unit across.
    Handle<Transform> Progress;  ///< A child of the base.

    void SetPosition(Vector2 position, float radius);

protected:
    void DrawFill(float share) override;
};

/// A straight band.
class AbstractHitMarkLine : public HitMark {
public:
    enum class FillMode { StartToEnd, EndToStart, Center };

    virtual void SetPosition(Vector2 start, Vector2 end, float width, FillMode mode) = 0;
};

/// A band that is scaled to its size.
class HitMarkLine final : public AbstractHitMarkLine {
public:
    Handle<Transform> Base;      ///< A square of one unit around its centre.
    Handle<Transform> Progress;  ///< A child of the base.
    FillMode Mode = FillMode::StartToEnd;

    void SetPosition(Vector2 start, Vector2 end, float width, FillMode mode) override;

protected:
    void DrawFill(float share) override;
};

/// A band of a sliced sprite with its pivot at the left. It only fills from the start.
class SliceHitMarkLine final : public AbstractHitMarkLine {
public:
    Handle<SpriteRenderer> Base;
    Handle<SpriteRenderer> Progress;
    float Length = 0.0f;

    void SetPosition(Vector2 start, Vector2 end, float width, FillMode mode) override;

protected:
    void DrawFill(float share) override;
};

}
