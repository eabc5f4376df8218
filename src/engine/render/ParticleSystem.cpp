/*
 * Emits, moves and draws particles. Play starts a cycle through BeginCycle; from then on
 * EachLateFrame calls Simulate, which moves the living particles, lets AdvanceEmission add new
 * ones and runs the stop action once emission has ended and the last particle is gone. Three flags
 * steer this: _emitting while the cycle produces, _paused while time stands still, and _alive
 * while there is anything left to simulate. Seeds and the spare particle buffers are shared by all
 * systems.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/math/Math.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Atlas.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// Lower limit for cycles and lifetimes, which are both used as divisors.
constexpr float ShortestDuration = 0.01f;
constexpr float PrewarmStep = 0.05f;

// Every construction and Reseed takes the next number, so the order of creation decides which
// random sequence a system gets.
uint32_t lastSeed = 0;

/// The room of the search of RunStopAction, which a frame may run for many systems.
std::vector<Handle<ParticleSystem>> foundSystems;

// A curve without keys means no change, hence a factor of 1.
float FactorAt(const Curve& curve, float time) {
    return curve.Keys.empty() ? 1.0f : curve.Evaluate(time);
}

}

ON_RESET {
    lastSeed = 0;
    foundSystems = {};
}

DESCRIBE_ENUM(ParticleShape, Circle, Ring, Box);
DESCRIBE_ENUM(ParticleStopAction, None, Deactivate, Destroy);

DESCRIBE(ParticleSystem::TimedBurst) {
    FIELD(Time);
    FIELD(Count);
}

DESCRIBE(ParticleSystem, Renderer) {
    FIELD(Duration);
    FIELD(StartDelay);
    FIELD(Looping);
    FIELD(Prewarm);
    FIELD(PlayOnEnable);
    FIELD(UseUnscaledTime);
    FIELD(SimulationSpeed);
    FIELD(WorldSpace);
    FIELD(StopAction);
    FIELD(EmissionEnabled);
    FIELD(Rate);
    FIELD(RateOverDistance);
    FIELD(Burst);
    FIELD(Bursts);
    FIELD(MaxParticles);
    FIELD(Shape);
    FIELD(Radius);
    FIELD(BoxSize);
    FIELD(Direction);
    FIELD(Spread);
    FIELD(Sprite).Optional();
    FIELD(Sprites);
    FIELD(AnimateSprites);
    FIELD(Lifetime);
    FIELD(Speed);
    FIELD(Size);
    FIELD(Angle);
    FIELD(Spin);
    FIELD(StartColor);
    FIELD(RandomColors);
    FIELD(Acceleration);
    FIELD(Drag);
    FIELD(SizeOverLife);
    FIELD(AlphaOverLife);
    FIELD(ColorOverLife);
    FIELD(AlignToVelocity);
    FIELD(Stretch);
    METHOD(Replay);
    METHOD(Emit);
}

void ParticleRange::ReadJson(const Json& json) {
    if (json.IsArray() && json.Size() != 2) {
        Throw("A range is one number or [min, max]");
    }
    Min = json.IsArray() ? json.At(0).AsFloat() : json.AsFloat();
    Max = json.IsArray() ? json.At(1).AsFloat() : Min;
}

// Equal ends become a single number, which ReadJson expands to the same range again.
Json ParticleRange::WriteJson() const {
    return Min == Max ? Json(Min) : Json::MakeArray({Min, Max});
}

// Neighbouring seeds would begin with nearly the same numbers.
ParticleSystem::ParticleSystem() : _random(++lastSeed * 2654435761u) {}

ParticleSystem::~ParticleSystem() {
    if (_particles.capacity() > 0) {
        // Clearing keeps the capacity, which is what the next system wants from the buffer.
        _particles.clear();
        SpareRooms().push_back(std::move(_particles));
    }
}

// Remembers the seed counter and puts it back at the end of the scope, so systems created or
// reseeded in between do not shift the seeds of later ones.
ParticleSystem::SeedsAside::SeedsAside() : _saved(lastSeed) {}

ParticleSystem::SeedsAside::~SeedsAside() {
    lastSeed = _saved;
}

void ParticleSystem::Reseed() {
    _random.seed(++lastSeed * 2654435761u);
}

void ParticleSystem::Play(WithChildren children) {
    Apply(children, [](ParticleSystem& system) {
        // A paused system that is still alive just continues, even if it had finished emitting and
        // only its last particles remain. One that was stopped starts a new cycle, and its old
        // particles live on beside the new ones.
        const bool resumes = std::exchange(system._paused, false) && system._alive;
        if (!resumes && !system._emitting) {
            system.BeginCycle();
        }
    });
}

void ParticleSystem::Stop(WithChildren children) {
    Apply(children, [](ParticleSystem& system) {
        system._emitting = false;
        // A paused system would otherwise hold its remaining particles forever instead of letting
        // them run out.
        system._paused = false;
    });
}

void ParticleSystem::Clear(WithChildren children) {
    Apply(children, [](ParticleSystem& system) {
        system._particles.clear();
        // Forgetting the position keeps a later jump from counting as distance travelled.
        system._lastPosition.reset();
    });
}

void ParticleSystem::Pause(WithChildren children) {
    Apply(children, [](ParticleSystem& system) { system._paused = true; });
}

void ParticleSystem::Replay() {
    Stop();
    Clear();
    Play();
}

// Works without a running cycle, since Spawn marks the system alive. Whatever exceeds MaxParticles
// is dropped.
void ParticleSystem::Emit(int count) {
    for (int index = 0; index < count && ParticleCount() < MaxParticles; ++index) {
        Spawn(Vector2::Zero);
    }
}

void ParticleSystem::Simulate(float seconds) {
    // Moving comes first, so that particles born in this step start at age 0.
    MoveParticles(seconds);
    if (_emitting) {
        AdvanceEmission(seconds);
    }
    if (_alive && !_emitting && _particles.empty()) {
        // Cleared before the stop action, which may set it again to wait for other systems.
        _alive = false;
        RunStopAction();
    }
}

bool ParticleSystem::IsPlaying() const {
    return !_paused && (_emitting || !_particles.empty());
}

bool ParticleSystem::IsEmitting() const {
    return _emitting && !_paused;
}

int ParticleSystem::ParticleCount() const {
    return static_cast<int>(_particles.size());
}

Bounds ParticleSystem::WorldBounds() const {
    if (_particles.empty()) {
        return {GetTransform().Position(), {}};
    }
    return WorldSpace ? SimulationBounds() : ToWorld(SimulationBounds());
}

void ParticleSystem::Draw(Painter& painter) {
    if (_particles.empty() || !painter.Sees(WorldBounds())) {
        return;
    }
    Begin(painter);
    if (WorldSpace) {
        // World-space particles already hold world positions, so the object's matrix would move
        // them twice. Only its depth is kept.
        const Vector3 plane(0.0f, 0.0f, painter.Matrix().Translation().Z);
        painter.SetMatrix(Matrix4::Compose(plane, Quaternion::Identity, Vector3::One));
    }
    // Read after the matrix is final, because the result depends on it.
    const float pixelsPerUnit = painter.PixelsPerUnit();
    for (const Particle& particle : _particles) {
        DrawParticle(painter, particle, pixelsPerUnit);
    }
}

void ParticleSystem::WhenEnabled() {
    Renderer::WhenEnabled();
    if (PlayOnEnable) {
        Play(WithChildren::No);
    }
}

void ParticleSystem::WhenDisabled() {
    Renderer::WhenDisabled();
    Stop(WithChildren::No);
    Clear(WithChildren::No);
    // Without this, the emptied system would run its stop action when it is next simulated.
    _alive = false;
}

// Only this path respects the pause; a direct call of Simulate advances a paused system too.
void ParticleSystem::EachLateFrame() {
    if (_alive && !_paused) {
        Simulate((UseUnscaledTime ? Time::UnscaledAnimationDelta() : Time::Delta()) * SimulationSpeed);
    }
}

void ParticleSystem::Apply(WithChildren children, void (*action)(ParticleSystem&)) {
    if (children == WithChildren::No || GetTransform().ChildCount() == 0) {
        action(*this);
        return;
    }
    for (const Handle<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
        action(*system);
    }
}

void ParticleSystem::BeginCycle() {
    // A negative time counts the delay down; emission begins when it passes 0.
    _time = -StartDelay;
    _owed = 0.0f;
    _lastPosition.reset();
    _emitting = true;
    _alive = true;
    if (Prewarm && Looping) {
        // Simulates one longest lifetime in advance: with a Lifetime.Max of 2 that is 40 steps of
        // 0.05.
        for (int steps = Math::CeilToInt(Lifetime.Max / PrewarmStep); steps > 0; --steps) {
            Simulate(PrewarmStep);
        }
    }
}

void ParticleSystem::MoveParticles(float seconds) {
    // Exponential decay makes drag alone independent of the frame rate: two half steps keep the
    // same share of the speed as one whole step.
    const float keptSpeed = std::exp(-Drag * seconds);
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        // World-space velocity carries the object's scale, so acceleration is scaled to match.
        particle.Velocity = (particle.Velocity + Acceleration * (seconds * particle.Scale)) * keptSpeed;
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::AdvanceEmission(float seconds) {
    const float duration = std::max(Duration, ShortestDuration);
    const float from = _time;
    const float to = Looping ? from + seconds : std::min(from + seconds, duration);
    const Vector2 position = GetTransform().DrawPosition().XY();
    const Vector2 way = position - _lastPosition.value_or(position);
    // Stored before the early return below, so that distance covered during the delay or with
    // emission disabled is not paid out later.
    _lastPosition = position;
    // With a duration of 2, a step of 0.2 from 1.9 reaches 2.1 and goes on at 0.1. Bursts are then
    // counted from 1.9 to 2.1 and again from 0 to 0.1.
    _time = to >= duration ? std::fmod(to, duration) : to;
    _emitting = Looping || to < duration;
    if (!EmissionEnabled || to <= 0.0f) {
        return;
    }
    Emit(CountBursts(from, to) + (Looping && to >= duration ? CountBursts(0.0f, _time) : 0));
    // The fraction is carried over: at a rate of 30, a step of 0.05 owes 1.5, so one particle is
    // born and 0.5 remains; the next step owes 2. The part of a step before time 0 earns nothing.
    _owed += Rate * (to - std::max(from, 0.0f)) + RateOverDistance * way.Magnitude();
    const int count = Math::FloorToInt(_owed);
    _owed -= static_cast<float>(count);
    for (int index = 0; index < count && ParticleCount() < MaxParticles; ++index) {
        // Spreads births back along the way since the last step, so a fast emitter leaves an even
        // trail. Four particles sit at 0, 1/4, 1/2 and 3/4 of the way back.
        Spawn(way * (-static_cast<float>(index) / static_cast<float>(count)));
    }
}

// The start counts and the end does not, so a burst on the border of two steps fires once.
int ParticleSystem::CountBursts(float from, float to) const {
    int count = from <= 0.0f && to > 0.0f ? Burst : 0;
    for (const TimedBurst& burst : Bursts) {
        count += from <= burst.Time && burst.Time < to ? burst.Count : 0;
    }
    return count;
}

// The rolls are taken in a fixed order from one generator; moving or adding one changes every
// later value for the same seed.
void ParticleSystem::Spawn(Vector2 worldOffset) {
    const Vector2 heading = Vector2::FromHeading(Direction + Spread * Roll({-0.5f, 0.5f}));
    Particle particle;
    particle.Position = RollBirthplace(heading);
    particle.Velocity = heading * Roll(Speed);
    particle.Lifetime = std::max(Roll(Lifetime), ShortestDuration);
    particle.Size = Roll(Size);
    particle.Angle = Roll(Angle);
    particle.Spin = Roll(Spin);
    particle.SpriteChoice = Roll({0.0f, 1.0f});
    particle.Tint = StartColor * RandomColors.Evaluate(Roll({0.0f, 1.0f}));
    if (WorldSpace) {
        const Matrix4 matrix = GetTransform().DrawMatrix();
        particle.Position = matrix.TransformPoint(Vector3(particle.Position)).XY() + worldOffset;
        particle.Velocity = matrix.TransformVector(Vector3(particle.Velocity)).XY();
        particle.Scale = matrix.TransformVector(Vector3::Right).Magnitude();
    }
    // Only a system that has no buffer yet takes a spare one, on its first particle.
    if (_particles.capacity() == 0) {
        TakeSpareRoom();
    }
    _particles.push_back(particle);
    _alive = true;
}

void ParticleSystem::TakeSpareRoom() {
    std::vector<std::vector<Particle>>& spare = SpareRooms();
    if (!spare.empty()) {
        _particles = std::move(spare.back());
        spare.pop_back();
    }
}

// Effects made for one show come and go all the time; each takes the room of one that went.
std::vector<std::vector<ParticleSystem::Particle>>& ParticleSystem::SpareRooms() {
    // Never destroyed, since systems may still go when the program ends.
    static auto& rooms = *new std::vector<std::vector<Particle>>();
    return rooms;
}

Vector2 ParticleSystem::RollBirthplace(Vector2 heading) {
    if (Shape == ParticleShape::Box) {
        return BoxSize * Vector2{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})};
    }
    // The square root spreads births evenly over the disc: a roll of 0.25 gives half the radius,
    // which encloses a quarter of the area.
    return heading * (Shape == ParticleShape::Ring ? Radius : Radius * std::sqrt(Roll({0.0f, 1.0f})));
}

// The whole effect has to be over, so a system waits for those below it.
void ParticleSystem::RunStopAction() {
    if (StopAction == ParticleStopAction::None) {
        return;
    }
    const auto isPlaying = [](const Handle<ParticleSystem>& system) { return system->IsPlaying(); };
    GetComponentsInChildren<ParticleSystem>(foundSystems, Inactive::Skip);
    const bool othersPlay = std::ranges::any_of(foundSystems, isPlaying);
    foundSystems.clear();
    if (othersPlay) {
        // Staying alive makes the next simulated step come here again, until no system below is
        // playing.
        _alive = true;
    } else if (StopAction == ParticleStopAction::Destroy) {
        Destroy(GetSceneObject());
    } else {
        SetActive(false);
    }
}

float ParticleSystem::Roll(ParticleRange range) {
    return Math::Lerp(range.Min, range.Max,
                      static_cast<float>(_random()) / static_cast<float>(std::minstd_rand::max()));
}

const Sprite* ParticleSystem::SpriteOf(const Particle& particle) const {
    if (Sprites.empty()) {
        return Sprite.Get();
    }
    const float choice = AnimateSprites ? particle.Age / particle.Lifetime : particle.SpriteChoice;
    // A choice of exactly 1 would index past the end: with 4 sprites it gives 4, which is limited
    // to 3.
    return Sprites[std::min(static_cast<size_t>(std::max(choice, 0.0f) * Sprites.size()), Sprites.size() - 1)].Get();
}

void ParticleSystem::DrawParticle(Painter& painter, const Particle& particle, float pixelsPerUnit) const {
    const float life = particle.Age / particle.Lifetime;
    const engine::Sprite* sprite = SpriteOf(particle);
    const Vector2 pixels = sprite != nullptr ? sprite->PixelSize() : Vector2::One;
    const Vector2 pivot = sprite != nullptr ? sprite->Pivot() : Vector2{0.5f, 0.5f};
    const float width = particle.Size * particle.Scale * FactorAt(SizeOverLife, life);
    // Stretching lengthens the particle along its axis, so it forces the axis to follow the motion
    // even without AlignToVelocity.
    const float angle = particle.Angle + (AlignToVelocity || Stretch > 0.0f ? particle.Velocity.Heading() : 0.0f);
    const Vector2 axis = Vector2::FromHeading(angle);
    const Vector2 along = axis * (width + Stretch * particle.Velocity.Magnitude());
    // Size is the width, and the height follows the picture: a sprite of 64 by 32 pixels at width
    // 2 is 1 high. Stretch is left out, so it does not thicken the particle.
    const Vector2 across = axis.Perpendicular() * (width * pixels.Y / pixels.X);
    Color color = particle.Tint * ColorOverLife.Evaluate(life);
    color.A *= FactorAt(AlphaOverLife, life);

    const auto corner = [&](Vector2 uv) {
        return Vertex{Vector3(particle.Position + along * (uv.X - pivot.X) + across * (uv.Y - pivot.Y)), uv, color};
    };
    const std::array quad{corner(Vector2::Zero), corner(Vector2::Up), corner(Vector2::One), corner(Vector2::Right)};
    // Rasterised for the largest start size, so that shrinking and growing particles share one raster.
    const float scale = pixelsPerUnit * Size.Max * particle.Scale / pixels.X;
    painter.DrawQuads(quad, sprite != nullptr ? sprite->RegionAt(scale) : Atlas::White());
}

Bounds ParticleSystem::SimulationBounds() const {
    // Needs at least one particle; WorldBounds handles the empty case before calling.
    Vector2 min = _particles[0].Position;
    Vector2 max = min;
    float reach = 0.0f;
    for (const Particle& particle : _particles) {
        min = Vector2::Min(min, particle.Position);
        max = Vector2::Max(max, particle.Position);
        reach =
            std::max(reach, particle.Size * particle.Scale * FactorAt(SizeOverLife, particle.Age / particle.Lifetime));
    }
    // The positions alone would leave out the extent of particles at the edge, so the area grows
    // by the largest current width.
    const Rect area = Rect::FromMinMax(min, max).Expanded(reach);
    return {Vector3(area.Center(), WorldSpace ? GetTransform().Position().Z : 0.0f), Vector3(area.Size())};
}

}
