#pragma once

#include "engine/math/Curve.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace engine {

/// The limits of a value that each particle draws for itself. Content gives [min, max] or one number.
struct ParticleRange {
    float Min = 0.0f;
    float Max = 0.0f;

    void ReadJson(const Json& json);
    Json WriteJson() const;
};

/// Where particles are born.
enum class ParticleShape {
    Circle,  ///< Anywhere within Radius; they leave away from the centre.
    Ring,    ///< At Radius; they leave away from the centre.
    Box,     ///< Anywhere within BoxSize.
};

/// What happens to the object once emission has ended and the last particle is gone.
enum class ParticleStopAction { None, Deactivate, Destroy };

/// Whether a call also reaches the systems on active objects below.
enum class WithChildren { No, Yes };

/// Emits, moves and draws small sprites. docs/drawing.md explains the fields. It draws from a random source of its
/// own, so effects never change the course of a game.
class ParticleSystem final : public Renderer {
public:
    /// More particles at a moment of each cycle.
    struct TimedBurst {
        float Time = 0.0f;
        int Count = 0;
    };

    float Duration = 1.0f;
    float StartDelay = 0.0f;
    bool Looping = false;
    bool Prewarm = false;
    bool PlayOnEnable = true;
    bool UseUnscaledTime = false;
    float SimulationSpeed = 1.0f;
    bool WorldSpace = false;
    ParticleStopAction StopAction = ParticleStopAction::None;

    bool EmissionEnabled = true;
    float Rate = 0.0f;
    float RateOverDistance = 0.0f;
    int Burst = 0;
    std::vector<TimedBurst> Bursts;
    int MaxParticles = 300;
    ParticleShape Shape = ParticleShape::Circle;
    float Radius = 0.0f;
    Vector2 BoxSize{1.0f, 1.0f};
    float Direction = 0.0f;
    float Spread = 360.0f;

    Ref<engine::Sprite> Sprite;
    std::vector<Ref<engine::Sprite>> Sprites;
    bool AnimateSprites = false;
    ParticleRange Lifetime{0.5f, 0.5f};
    ParticleRange Speed{2.0f, 2.0f};
    ParticleRange Size{0.3f, 0.3f};
    ParticleRange Angle;
    ParticleRange Spin;
    Color StartColor;
    Gradient RandomColors;

    Vector2 Acceleration;
    float Drag = 0.0f;
    Curve SizeOverLife;
    Curve AlphaOverLife;
    Gradient ColorOverLife;
    bool AlignToVelocity = false;
    float Stretch = 0.0f;

    ParticleSystem();
    /// Leaves the room of its particles to the next system that emits.
    ~ParticleSystem() override;

    /// While one lives, new systems take their seeds as usual; when it ends, the next system takes the seed that it
    /// would have taken without them. For systems made ahead of their use: each takes its seed again with Reseed.
    class SeedsAside {
    public:
        SeedsAside();
        SeedsAside(const SeedsAside&) = delete;
        SeedsAside& operator=(const SeedsAside&) = delete;
        ~SeedsAside();

    private:
        std::uint32_t _saved;
    };

    /// Takes the seed of a system made now, as one made ahead of its use does when it is first used.
    void Reseed();

    /// Starts a cycle, unless it is emitting already; resumes after Pause.
    void Play(WithChildren children = WithChildren::Yes);
    /// Ends the emission; the particles live on.
    void Stop(WithChildren children = WithChildren::Yes);
    /// Removes the particles.
    void Clear(WithChildren children = WithChildren::Yes);
    void Pause(WithChildren children = WithChildren::Yes);
    /// Clears and plays from the beginning, with the children.
    void Replay();
    void Emit(int count);
    /// Moves the system on by that many seconds of its own time.
    void Simulate(float seconds);

    /// Emitting or with particles left, and not paused.
    bool IsPlaying() const;
    bool IsEmitting() const;
    int ParticleCount() const;

    Bounds WorldBounds() const override;
    void Draw(Painter& painter) override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    struct Particle {
        Vector2 Position;
        Vector2 Velocity;
        float Age = 0.0f;
        float Lifetime = 0.0f;
        float Size = 0.0f;
        float Scale = 1.0f;  ///< That of the emitter, for a particle that has left its space.
        float Angle = 0.0f;
        float Spin = 0.0f;
        float SpriteChoice = 0.0f;
        Color Tint;
    };

    void EachLateFrame() override;
    void Apply(WithChildren children, void (*action)(ParticleSystem&));
    void BeginCycle();
    void MoveParticles(float seconds);
    void AdvanceEmission(float seconds);
    int CountBursts(float from, float to) const;
    void Spawn(Vector2 worldOffset);
    /// The room that a system gone before left, if any, for a system that has never emitted.
    void TakeSpareRoom();
    static std::vector<std::vector<Particle>>& SpareRooms();
    Vector2 RollBirthplace(Vector2 heading);
    void RunStopAction();
    float Roll(ParticleRange range);
    const engine::Sprite* SpriteOf(const Particle& particle) const;
    void DrawParticle(Painter& painter, const Particle& particle, float pixelsPerUnit) const;
    Bounds SimulationBounds() const;

    std::vector<Particle> _particles;
    std::minstd_rand _random;
    float _time = 0.0f;  ///< Within the cycle; negative during the start delay.
    float _owed = 0.0f;  ///< The fraction of a particle that the rates have earned.
    std::optional<Vector2> _lastPosition;
    bool _emitting = false;
    bool _alive = false;
    bool _paused = false;
};

}
