/*
 * Gives components already placed among its children fixed values at start, so that the scene
 * shows them part-way through their course. They are looked up by type, so the scene needs a
 * circle, a beam and a timer, while there may be several lines or none.
 */
#include "battle/units/effects/AffectArea.h"
#include "battle/units/effects/AffectAreaEndTimerUI.h"
#include "battle/units/projectiles/BeamProjectile.h"
#include "battle/units/projectiles/HitMarks.h"
#include "engine/reflect/Describe.h"

namespace game {

/// Poses the hit marks, a beam and an area's timer below it, without a battle.
class GalleryAttacks final : public Component {
private:
    void WhenStarted() override {
        const Handle<HitMarkCircle> circle = GetComponentInChildren<HitMarkCircle>();
        circle->SetPosition({0.0f, 5.0f}, 2.0f);
        circle->SetProgress(0.6f);

        Vector2 start{-3.0f, 0.0f};
        for (const Handle<AbstractHitMarkLine>& line : GetComponentsInChildren<AbstractHitMarkLine>()) {
            line->SetPosition(start, start + Vector2{6.0f, 1.5f}, 1.2f, AbstractHitMarkLine::FillMode::StartToEnd);
            line->SetProgress(0.6f);
            // The next line starts 2.5 lower: the first runs from (-3, 0) to (3, 1.5), the second
            // from (-3, -2.5) to (3, -1).
            start.Y -= 2.5f;
        }

        GetComponentInChildren<BeamProjectile>()->SetupFake({-3.0f, -5.5f}, {2.0f, 1.0f}, 0.5f);

        const auto area = New<AffectArea>();
        area->Config.RemainTime = 11.2f;
        GetComponentInChildren<AffectAreaEndTimerUI>()->SetArea(area);
    }
};

DESCRIBE(GalleryAttacks, Component) {}

}
