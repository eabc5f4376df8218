/*
 * Measures a plain Box2D world of circles that chase a hero, as a baseline for what the physics
 * alone costs. BareCrowd reads size, speed and stop distance from the walker's config, places the
 * circles by HordePlan and steps until the settling steps are done. BarePhysics then hands Step to
 * HordePlan::Measure and reports the crowd's mean distance.
 */
#include "HordePlan.h"
#include "battle/behaviours/components/Pursuit.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/unit/EnemyStats.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "engine/build_info/BuildInfo.h"
#include "engine/physics/Box2DVectors.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Time.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

namespace game {
namespace {

/// The horde as circles in Box2D alone: the size and gait of the shipped walker, the settings of our solver.
class BareCrowd {
public:
    explicit BareCrowd(int count) {
        // Must run first, because AddCircle divides by the radius, which is zero until it has been
        // read.
        ReadWalker();
        _world.SetAllowSleeping(false);
        for (int index = 0; index < count; ++index) {
            AddCircle(HordePlan::StartPosition(index));
        }
        while (_steps < HordePlan::SettlingSteps) {
            Step();
        }
    }

    void Step() {
        // The counter advances here, which ends the constructor's settling loop and lets the
        // measured steps carry on along the hero's path from where settling stopped.
        const b2Vec2 hero = ToBox2D(HordePlan::HeroPosition(_steps++));
        for (b2Body* body : _bodies) {
            b2Vec2 way = hero - body->GetPosition();
            // Normalize returns the old length and leaves a unit vector behind, so multiplying by
            // the speed below gives exactly the walker's speed.
            const float distance = way.Normalize();
            body->SetLinearVelocity(distance > _stopDistance ? _speed * way : b2Vec2_zero);
        }
        _world.Step(Time::FixedStep, Physics::VelocityIterations, Physics::PositionIterations);
    }

    /// The mean distance from the hero.
    float Spread() const {
        float sum = 0.0f;
        for (const b2Body* body : _bodies) {
            sum += Vector2::Distance(FromBox2D(body->GetPosition()), HordePlan::HeroPosition(_steps));
        }
        return sum / static_cast<float>(_bodies.size());
    }

private:
    void ReadWalker() {
        Content::SetFolders({BuildInfo::SourceRoot() + "/content"});
        const Ref<EnemyConfig> walker = Assets::Require<EnemyConfig>("Enemies/Walker");
        _radius = walker->Stats->Size;
        _speed = walker->Stats->Speed;
        // Relies on the walker's first component being its MoveToHero creator.
        _stopDistance = Cast<MoveToHero::Creator>(walker->Components.at(0))->Distance;
    }

    void AddCircle(Vector2 position) {
        b2BodyDef body;
        body.type = b2_dynamicBody;
        body.fixedRotation = true;
        body.position = ToBox2D(position);
        b2CircleShape circle;
        circle.m_radius = _radius;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        // Gives each circle a mass of 1 whatever its radius: at 0.5 the area is about 0.785 and
        // the density about 1.273.
        fixture.density = 1.0f / (b2_pi * _radius * _radius);
        fixture.friction = 0.0f;
        _bodies.emplace_back(_world.CreateBody(&body))->CreateFixture(&fixture);
    }

    b2World _world{b2Vec2_zero};
    std::vector<b2Body*> _bodies;
    float _radius = 0.0f;
    float _speed = 0.0f;
    float _stopDistance = 0.0f;
    int _steps = 0;
};

void BarePhysics(benchmark::State& state) {
    BareCrowd crowd(static_cast<int>(state.range()));
    HordePlan::Measure(state, [&] { crowd.Step(); });
    state.counters["spread"] = crowd.Spread();
    Loop::Restart();
}

BENCHMARK(BarePhysics)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}
}
