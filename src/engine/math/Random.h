#pragma once

#include "engine/math/Vector3.h"

#include <cstdint>

/// The global source of random numbers. It starts from a fixed seed; the program seeds it when it starts.
namespace engine::Random {

/// Everything the next draws depend on.
struct State {
    std::uint64_t Bits = 0;

    bool operator==(const State&) const = default;
};

/// Begins a run: seeds both the draws and the series of NextSeed.
void SeedRun(std::uint64_t seed = 0);
/// Seeds the draws alone.
void Seed(int seed);
State SaveState();
void RestoreState(State state);
/// A fresh non-negative seed for a source of its own. Use it in place of the clock, so that a seeded run repeats.
int NextSeed();

/// While one lives, draws go on as usual; when it ends, the source is put back where it was. What a menu makes inside
/// one, such as a figure that picks its look at random, then changes nothing in a seeded run.
class Aside {
public:
    Aside() : _saved(SaveState()) {}
    Aside(const Aside&) = delete;
    Aside& operator=(const Aside&) = delete;
    ~Aside() { RestoreState(_saved); }

private:
    State _saved;
};

/// 0..1, both included.
float Value();
/// Both limits included; they may come in either order.
float Range(float min, float max);
/// max is excluded; gives min when the two are equal.
int Range(int min, int max);
Vector2 InsideUnitCircle();
Vector2 OnUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();

}
