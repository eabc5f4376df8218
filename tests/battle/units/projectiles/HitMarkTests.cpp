/*
 * Checks the marks that show where a hit will land: how a line fills with progress, how a sliced
 * line differs, and how marks disappear with their unit. A mark is placed with SetPosition first,
 * since SetProgress fills the length given there.
 */
#include "ProjectileTest.h"
#include "battle/units/projectiles/HitMarks.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Templates.h"

namespace game {

namespace {

using HitMarkTest = ProjectileTest;
using FillMode = AbstractHitMarkLine::FillMode;

template <class T>
Handle<T> Show(std::string_view name) {
    return Battle::Instantiate(Templates::Load<T>(name));
}

TEST_F(HitMarkTest, ALineFillsFromTheChosenPlace) {
    const auto mark = Show<HitMarkLine>("Marks/Line");
    // A quarter of a line of length 4 is 1 long, so its middle lies at 0.5 from the start, at 3.5
    // when filled from the end, and at 2 from the center.
    const std::pair<FillMode, float> cases[] = {
        {FillMode::StartToEnd, 0.5f}, {FillMode::EndToStart, 3.5f}, {FillMode::Center, 2.0f}};
    for (const auto& [mode, middle] : cases) {
        mark->SetPosition({0, 0}, {0, 4}, 1, mode);
        mark->SetProgress(0.25f);
        EXPECT_TRUE(IsNear(mark->Progress->Position2D(), {0, middle}));
        EXPECT_FLOAT_EQ(mark->Progress->WorldScale().X, 1);
    }
    mark->Mode = static_cast<FillMode>(7);
    EXPECT_THROW(mark->SetProgress(1), std::out_of_range);
}

TEST_F(HitMarkTest, ASlicedLineOnlyFillsFromTheStart) {
    const auto mark = Show<SliceHitMarkLine>("Marks/SlicedLine");
    mark->SetPosition({1, 0}, {5, 0}, 2, FillMode::Center);
    mark->SetProgress(1.5f);
    EXPECT_TRUE(TakeError("supports only StartToEnd"));
    // Progress of 1.5 is held at the full length of 4.
    EXPECT_EQ(mark->Progress->Size, (Vector2{4, 1}));
    EXPECT_TRUE(IsNear(mark->Progress->GetTransform().Position2D(), {1, 0}));
}

TEST_F(HitMarkTest, AMarkGoesWithItsUnit) {
    Unit& enemy = SpawnEnemy({5, 0});
    const auto mark = Show<HitMarkCircle>("Marks/Circle");
    mark->SetUnit(enemy);
    mark->SetPosition({2, 2}, 1.5f);
    EXPECT_EQ(mark->Base->LocalScale().X, 3);
    Kill(enemy);
    // A mark tied to a unit that is already dead must go as well, not wait for a death that has
    // passed.
    const auto late = Show<HitMarkLine>("Marks/Line");
    late->SetUnit(enemy);
    Step();
    EXPECT_FALSE(mark);
    EXPECT_FALSE(late);
}

}

}
