/*
 * Holds the steps shared by the projectile tests: starting a battle with an armed hero, aiming,
 * launching from JSON, recording hits and building templates and walls. Launch ties most of them
 * together, going from Aim through creation, settings and options to RecordHits.
 */
#include "ProjectileTest.h"

#include "battle/units/projectiles/DirectProjectileFactory.h"
#include "engine/scene/Templates.h"

#include <fmt/format.h>

namespace game {

void ProjectileTest::SetUp() {
    Begin();
}

// Kept apart from SetUp so that a fixture with its own SetUp can call it first.
void ProjectileTest::Begin() {
    StartBattle();
    Gun->Holder = TheHero();
    Step();
}

ProjectileInitContext ProjectileTest::Aim(Vector2 point, Handle<Unit> target, int shootIndex) const {
    return {TheHero(), Vector2::Zero, point, target, Gun, Gun, {}, shootIndex};
}

void ProjectileTest::RecordHits(Projectile& projectile) {
    // Damage is read during the hit, so the list shows what each hit was worth before later
    // losses.
    projectile.OnUnitHit.Add([this, self = Handle(projectile)](Unit& unit) {
        HitUnits.push_back(&unit);
        HitDamages.push_back(self->Damage);
    });
}

Handle<DirectProjectile> ProjectileTest::Launch(Vector2 point, std::string_view settings, std::string_view options,
                                                Handle<DirectProjectile> original, Handle<Unit> target) {
    const ProjectileInitContext context = Aim(point, target);
    const Handle<DirectProjectile> projectile = DirectProjectileFactory::Create(
        original ? original : Templates::Load<DirectProjectile>("Tests/Battle/Bullet"), context.AttackPoint);
    Parse<DirectProjectileInit>(settings)->Apply(*projectile, context);
    const Json list = Json::Parse(options);
    // Options follow the settings because they change values that the settings write. Hits are
    // recorded after both.
    for (size_t i = 0; i < list.Size(); ++i) {
        Parse<IDirectProjectileInit>(list.At(i).Dump())->Apply(*projectile, context);
    }
    RecordHits(*projectile);
    return projectile;
}

Handle<DirectProjectile> ProjectileTest::Kind(std::string_view name, std::string_view more) {
    // Doubled braces come out of the formatting as single ones. The extra text stands before
    // another key, so it must be empty or end with a comma.
    constexpr const char* text = R"({{"Layer": "EnemyTrigger", "CircleCollider": {{"IsTrigger": true, "Radius": 0.1}},
        {} "{}": {{"Collider": "."}}}})";
    return Templates::Parse(fmt::format(text, more, name))->GetComponent<DirectProjectile>();
}

Handle<DirectProjectile> ProjectileTest::Bouncer() {
    return Kind("DirectProjectile", R"("PhysicsBody": {},
        "Children": [{"Name": "ExtraCollider", "Active": false, "CircleCollider": {"Radius": 0.1}}],)");
}

Handle<SceneObject> ProjectileTest::BuildWall(float x, std::string_view more) {
    // The wall is 2 wide and centered at x + 1, so x is its left face: 3 gives a wall from 3 to 5.
    return Spawn(fmt::format(R"({{{} "Position": [{}, 0], "BoxCollider": {{"Size": [2, 10]}}}})", more, x + 1.0f));
}

}
