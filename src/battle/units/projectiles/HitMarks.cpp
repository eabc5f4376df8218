/*
 * Draws marks that fill up to announce an attack. SetPosition lays out the base, and SetProgress
 * clamps the value and passes it to the DrawFill of the concrete mark. For the line marks
 * SetPosition comes first, since it stores the mode or length that DrawFill uses. SetUnit ties a
 * mark's life to a unit through OnDeath.
 */
#include "battle/units/projectiles/HitMarks.h"

#include "battle/units/UnitHealth.h"
#include "battle/units/unit/Unit.h"
#include "engine/math/Math.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace game {

namespace {

/// Where the middle of a fill lies on a band that runs from -0.5 to 0.5.
float FillCenter(AbstractHitMarkLine::FillMode mode, float share) {
    // A share of 0.4 gives -0.3 from the start, covering -0.5 to -0.1, and 0.3 from the end,
    // covering 0.1 to 0.5. From the centre it covers -0.2 to 0.2.
    switch (mode) {
    case AbstractHitMarkLine::FillMode::StartToEnd:
        return share * 0.5f - 0.5f;
    case AbstractHitMarkLine::FillMode::EndToStart:
        return 0.5f - share * 0.5f;
    case AbstractHitMarkLine::FillMode::Center:
        return 0.0f;
    }
    throw std::out_of_range("Unknown fill mode of a hit mark");
}

}

DESCRIBE_ENUM(AbstractHitMarkLine::FillMode, StartToEnd, EndToStart, Center);

DESCRIBE(HitMark, Component) {}

DESCRIBE(HitMarkCircle, HitMark) {
    FIELD(Base).Optional();
    FIELD(Progress).Optional();
}

DESCRIBE(AbstractHitMarkLine, HitMark) {}

DESCRIBE(HitMarkLine, AbstractHitMarkLine) {
    FIELD(Base).Optional();
    FIELD(Progress).Optional();
}

DESCRIBE(SliceHitMarkLine, AbstractHitMarkLine) {
    FIELD(Base).Optional();
    FIELD(Progress).Optional();
}

void HitMark::SetUnit(Handle<game::Unit> unit) {
    if (!unit) {
        return;
    }
    Unit = unit;
    // For a unit that is already dead, the mark goes at once instead of waiting for OnDeath.
    if (unit->Health->IsDead) {
        DestroyMark();
    } else {
        unit->Health->OnDeath.Add(this, &HitMark::DestroyMark);
    }
}

void HitMark::SetProgress(float progress) {
    // Keeps the raw value: 1.3 is stored as 1.3 but drawn as 1.
    ProgressValue = progress;
    DrawFill(Math::Clamp01(progress));
}

void HitMark::DestroyMark() {
    // Unsubscribes first, so that the unit keeps no callback to a mark that is gone.
    if (Unit && Unit->Health) {
        Unit->Health->OnDeath.Remove(this, &HitMark::DestroyMark);
    }
    if (!IsDestroyed()) {
        Destroy(GetSceneObject());
    }
}

void HitMarkCircle::SetPosition(Vector2 position, float radius) {
    if (Base) {
        Base->SetPosition(Vector3(position));
        // The base is one unit across, so a radius of 1.5 needs a scale of 3.
        Base->SetLocalScale(Vector3::One * (radius * 2.0f));
    }
}

void HitMarkCircle::DrawFill(float share) {
    if (Progress) {
        // The scale is relative to the base, its parent, so a share of 1 fills the disc at any
        // radius.
        Progress->SetLocalScale(Vector3::One * share);
    }
}

void HitMarkLine::SetPosition(Vector2 start, Vector2 end, float width, FillMode mode) {
    // Only stored here. A fill already drawn takes on the new mode with the next SetProgress.
    Mode = mode;
    if (Base) {
        Base->SetLocalScale({Vector2::Distance(start, end), width, 1.0f});
        Base->SetPosition(Vector3((start + end) / 2.0f));
        Base->SetRotation(Quaternion::AroundZ((end - start).Heading()));
    }
}

void HitMarkLine::DrawFill(float share) {
    if (Progress) {
        Progress->SetLocalScale({share, 1.0f, 1.0f});
        // Scaling shrinks the fill around its middle, so it is also shifted to keep the proper
        // edge in place. The base's own scale turns these shares into world lengths.
        Progress->SetLocalPosition({FillCenter(Mode, share), 0.0f, 0.0f});
    }
}

void SliceHitMarkLine::SetPosition(Vector2 start, Vector2 end, float width, FillMode mode) {
    if (mode != FillMode::StartToEnd) {
        // The mark is still laid out, and it fills from the start whatever the mode.
        Log::Error("Slice Hit Mark supports only StartToEnd fill mode");
    }
    // Set even without a base, because DrawFill measures the progress by it.
    Length = Vector2::Distance(start, end);
    if (Base) {
        // The length goes into the sprite's size and not its scale, so the ends of the sliced
        // sprite are not stretched along the band.
        Base->Size.X = Length;
        Transform& band = Base->GetTransform();
        band.SetLocalScale({1.0f, width, 1.0f});
        band.SetPosition(Vector3(start));
        band.SetRotation(Quaternion::AroundZ((end - start).Heading()));
    }
}

void SliceHitMarkLine::DrawFill(float share) {
    if (Progress) {
        // A Length of 5 and a share of 0.4 give a fill 2 long. Its height follows the base, or
        // stays as it is without one.
        Progress->Size = {Length * share, Base ? Base->Size.Y : Progress->Size.Y};
    }
}

}
