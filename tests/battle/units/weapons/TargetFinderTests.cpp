/*
 * Checks which units or points a weapon's target finder returns, and in which order. Finders are
 * built from JSON inside a weapon that does not fire, either the hero's or one made for an enemy,
 * and the tests ask them directly. Results are reduced to lists of units or rounded angles, which
 * makes order and repetition easy to compare. Some finders keep an earlier choice, so several
 * tests step the battle between a change and the next question.
 */
#include "battle/runtime/core/BattleTargets.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/weapons/Multishot.h"
#include "battle/units/weapons/WeaponTest.h"

namespace game {
namespace {

class TargetFinderTest : public WeaponTest {
protected:
    using Units = std::vector<Unit*>;

    /// On a weapon of the hero's that never fires.
    IWeaponFindTarget& GiveFinder(const std::string& json) {
        // The text is inserted as a JSON value, so a finder given by its bare name needs its own
        // quotes. The reference points into the hero's weapon.
        return *GiveGun(R"({"Firerate": 1000, "FindTarget": )" + json + "}").FindTarget;
    }

    /// On a weapon that nothing updates.
    IWeaponFindTarget& GiveFinder(const std::string& json, Unit& owner) {
        // The hero's gun is made just to obtain a config. Its finder is replaced before the second
        // weapon is created from it, because that weapon gets its finder from the config.
        const Ref<RangedWeaponConfig> config = GiveGun(R"({"Firerate": 1000})").RangeConfig;
        config->SetTargetFinder(Parse<IWeaponFindTargetCreatorRanged>(json));
        _weapon = config->CreateWeapon(owner.Transform->RoutinesOwner->GetTransform(), owner, false);
        return *_weapon->FindTarget;
    }

    static Units UnitsOf(IWeaponFindTarget& finder) {
        Units units;
        for (const IWeaponFindTarget::Target& target : finder.GetTargets(false)) {
            // A target that is a mere point gives a null entry here, which the ring test relies
            // on.
            units.push_back(target.Unit.Get());
        }
        return units;
    }

    static std::vector<int> AnglesOf(IWeaponFindTarget& finder) {
        std::vector<int> angles;
        for (const IWeaponFindTarget::Target& target : finder.GetTargets(false)) {
            angles.push_back(Math::RoundToInt(target.Point.Heading()));
        }
        return angles;
    }

private:
    // Keeps the enemy's weapon alive, since the finder handed out belongs to it. A further call
    // for an owner replaces it, and a reference from the earlier call must no longer be used.
    Ref<Weapon> _weapon;
};

TEST_F(TargetFinderTest, ASingleTargetIsKeptUntilTheSetChanges) {
    Unit& far = SpawnTarget({5, 0});
    Unit& near = SpawnTarget({0, 3});
    IWeaponFindTarget& finder = GiveFinder(R"("NearestEnemy")");
    Step(2);
    EXPECT_EQ(UnitsOf(finder), Units{&near});
    // Now nearer than the other at 3, but the old choice stands. The newcomer at 7 is no candidate
    // itself; its arrival changes the set and so causes a new choice.
    far.Transform->Teleport({1.5f, 0});
    Step(2);
    EXPECT_EQ(UnitsOf(finder), Units{&near});
    SpawnTarget({-7, 0});
    Step(2);
    EXPECT_EQ(UnitsOf(finder), Units{&far});
    Kill(far);
    Step(2);
    EXPECT_EQ(UnitsOf(finder), Units{&near});
}

TEST_F(TargetFinderTest, TargetsAreOrderedFilteredAndRepeated) {
    Unit& b = SpawnTarget({5, 0});
    Unit& a = SpawnTarget({0, 3});
    a.SetIsFlying(true);
    auto& repeating = GiveFinder(R"({"TargetsCountF": 3.9, "RepeatTargetsToCount": true, "ProjectilesCount": 2})");
    auto& filtered = GiveFinder(R"({"TargetsCount": 3, "Filter": "Flying"})");
    Step(2);
    // 3.9 counts as three targets. Two enemies in order of distance, filled up by repetition, give
    // a, b, a, and the two projectiles go through that list twice.
    EXPECT_EQ(UnitsOf(repeating), (Units{&a, &b, &a, &a, &b, &a}));
    // Without repetition the list stays shorter than the three asked for.
    EXPECT_EQ(UnitsOf(filtered), Units{&a});
}

TEST_F(TargetFinderTest, SolidWallsHideEnemiesUnlessAllAreHidden) {
    // Of the three obstacles just this one blocks the view. A trigger does not, nor does a
    // collider whose parent is marked as a passable wall.
    Spawn(R"({"Position": [1.5, 0], "BoxCollider": {}})");
    Spawn(R"({"Position": [0, 1.5], "BoxCollider": {"IsTrigger": true}})");
    Spawn(R"({"Position": [0, 3], "PassableWall": {}, "Children": [{"Name": "Fence", "BoxCollider": {}}]})");
    Unit& hidden = SpawnTarget({3, 0});
    auto& single = GiveFinder(R"("NearestEnemy")");
    auto& several = GiveFinder(R"({"TargetsCount": 2})");
    auto& piercing = GiveFinder(R"({"AimThroughWalls": true})");
    Step(2);
    // With nobody in sight the single finder falls back on the hidden enemy, while the finder for
    // several targets returns none.
    EXPECT_EQ(UnitsOf(single), Units{&hidden});
    EXPECT_EQ(UnitsOf(several), Units{});

    Unit& visible = SpawnTarget({0, 6});
    Step(2);
    // The visible enemy is twice as far away and still preferred. Aiming through walls keeps to
    // plain distance.
    EXPECT_EQ(UnitsOf(single), Units{&visible});
    EXPECT_EQ(UnitsOf(several), Units{&visible});
    EXPECT_EQ(UnitsOf(piercing), Units{&hidden});
}

TEST_F(TargetFinderTest, PointsOnARingMakeUpForMissingEnemies) {
    Unit& enemy = SpawnTarget({2, 0});
    auto& finder = GiveFinder(R"({"$type": "RandomEnemyOrPoint", "TargetsCount": 3})");
    auto& unitsOnly = GiveFinder(R"({"$type": "RandomEnemyOrPoint", "TargetsCount": 3, "AddPoints": false})");
    Step(2);
    // One enemy fills the first place and two points without a unit fill the rest, unless points
    // are turned off.
    EXPECT_EQ(UnitsOf(finder), (Units{&enemy, nullptr, nullptr}));
    EXPECT_EQ(UnitsOf(unitsOnly), Units{&enemy});
    // The points are random, so the check is repeated. They lie between 4 and 8 from the hero.
    for (int i = 0; i < 20; ++i) {
        EXPECT_NEAR(finder.GetTargets(false).back().Point.Magnitude(), 6, 2.001f);
    }
}

TEST_F(TargetFinderTest, FansSpreadInTheirOrder) {
    SpawnTarget({0, 4});
    const std::string fan = R"({"$type": "Multishot", "ProjectilesCount": 5, "DispersionAngle": 50, )";
    // Five shots over 50 degrees are 10 apart. The default order starts in the middle and
    // alternates sides, the other two start 25 off the middle and run across. The fan at the
    // nearest enemy goes from edge to edge: three shots over 40 degrees are 20 apart, and a lone
    // shot goes straight to the enemy at 90.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {fan + R"("Angle": 90})", {90, 100, 80, 110, 70}},
        {fan + R"("DistributionType": "Clockwise"})", {-25, -15, -5, 5, 15}},
        {fan + R"("DistributionType": "CounterClockwise"})", {25, 15, 5, -5, -15}},
        {R"({"$type": "NearestEnemyMultishot", "ProjectilesCount": 3, "DispersionAngle": 40})", {90, 110, 70}},
        {R"({"$type": "NearestEnemyMultishot", "DispersionAngle": 40})", {90}},
    };
    for (const auto& [json, angles] : cases) {
        IWeaponFindTarget& finder = GiveFinder(json);
        Step(2);
        // The JSON is printed on failure, as it is what tells the cases apart.
        EXPECT_EQ(AnglesOf(finder), angles) << json;
    }
}

TEST_F(TargetFinderTest, AWeaponCannotFanAlongTheLastDamage) {
    auto& finder = GiveFinder(R"({"$type": "Multishot", "Direction": "LastDamage"})");
    // A weapon has no damage to refer to. The finder logs an error and still returns a usable
    // point 8 units away.
    EXPECT_NEAR(finder.GetTargets(false).at(0).Point.Magnitude(), 8, 1e-4f);
    EXPECT_TRUE(TakeError("Direction.LastDamage reqire context"));
}

TEST_F(TargetFinderTest, ShotsFollowTheLastMoveDirection) {
    auto& finder = GiveFinder(R"("ToMoveDirection")");
    // Before the hero has moved the direction is to the right. After a stop the last one is kept,
    // since a zero vector has no heading.
    EXPECT_EQ(AnglesOf(finder), std::vector{0});
    TheHero().Move->SetDirection(Vector2::Up);
    EXPECT_EQ(AnglesOf(finder), std::vector{90});
    TheHero().Move->SetDirection(Vector2::Zero);
    EXPECT_EQ(AnglesOf(finder), std::vector{90});
}

TEST_F(TargetFinderTest, AnEnemyLeadsTheHeroAndKeepsItsScatterUntilItAttacks) {
    Unit& enemy = SpawnTarget({12, 0});
    auto& finder = GiveFinder(
        R"({"$type": "HeroAsTarget", "LockHero": true, "RandomOffsetRadius": 1, "MovePredictionSeconds": 0.5})", enemy);
    Step(2);
    // The argument decides here: with false the finder returns nothing, with true it returns the
    // hero.
    EXPECT_TRUE(finder.GetTargets(false).empty());
    const Vector2 offset = finder.GetTargets(true).at(0).RandomOffset;

    TheHero().Move->SetDirection(Vector2::Up);
    Step(2);
    // The hero covers 5 units a second, so half a second of prediction puts the point 2.5 ahead of
    // him.
    const Vector2 ahead = enemy.Target->Position() + Vector2{0, 2.5f};
    EXPECT_TRUE(finder.GetTargets(true).at(0).Point.IsNear(ahead + offset));
    // The scatter stays the same over repeated questions, so the aim does not jitter, and the
    // start of an attack draws a new one.
    finder.StartAttack();
    EXPECT_NE(finder.GetTargets(true).at(0).RandomOffset, offset);
}

TEST_F(TargetFinderTest, ATargetThatIsNoUnitStandsStill) {
    // A valid target that has a position but no unit, so there is no movement to predict from.
    struct Beacon final : IBattleTarget {
        Handle<Unit> GetUnit() const override { return {}; }
        bool Valid() const override { return true; }
        Vector2 Position() const override { return {1, 2}; }
    };
    Unit& enemy = SpawnTarget({5, 0});
    auto& finder = GiveFinder(R"({"$type": "HeroAsTarget", "MovePredictionSeconds": 1})", enemy);
    enemy.Target = New<Beacon>();
    // A full second of prediction adds nothing, and the point is the beacon's position itself.
    EXPECT_EQ(finder.GetTargets(true).at(0).Point, (Vector2{1, 2}));
}

TEST_F(TargetFinderTest, AFighterOfBothSidesTakesWhoeverIsNearer) {
    Unit& fighter = SpawnTarget({12, 0});
    auto& finder = GiveFinder(R"("NearestEnemyOrHero_ForCreatives")", fighter);
    Step(2);
    EXPECT_EQ(UnitsOf(finder), Units{&TheHero()});
    Unit& other = SpawnTarget({7, 0});
    // No step is needed in between, as this finder chooses anew on each question. From x = 12 the
    // other enemy is 5 away and the hero 12; from x = 2 the hero is 2 away and the other 5.
    EXPECT_EQ(UnitsOf(finder), Units{&other});
    fighter.Transform->Teleport({2, 0});
    EXPECT_EQ(UnitsOf(finder), Units{&TheHero()});
}

}
}
