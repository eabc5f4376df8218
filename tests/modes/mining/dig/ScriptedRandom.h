#pragma once

#include "core/random/IRandom.h"

#include <deque>
#include <string>
#include <vector>

namespace game {

/// A random source that answers from queued values and notes every draw: "int 5" for an integer below 5, "float"
/// for a value in [0, 1], "range 100" for a value in [0, 100). An empty queue answers 0.
class ScriptedRandom final : public IRandom {
public:
    std::deque<int> Ints;
    std::deque<float> Floats;
    std::vector<std::string> Draws;

    int NextInt() override { return TakeInt("int"); }
    int NextInt(int maxExclusive) override { return TakeInt("int " + std::to_string(maxExclusive)); }
    int NextInt(int minInclusive, int maxExclusive) override {
        return minInclusive + TakeInt("int " + std::to_string(maxExclusive - minInclusive));
    }
    float NextFloat() override { return TakeFloat("float"); }
    float NextFloat(float minInclusive, float maxExclusive) override {
        return TakeFloat("range " + std::to_string(static_cast<int>(maxExclusive - minInclusive)));
    }
    float NextPercent() override { return TakeFloat("percent"); }

private:
    int TakeInt(std::string draw) {
        Draws.push_back(std::move(draw));
        if (Ints.empty()) {
            return 0;
        }
        const int value = Ints.front();
        Ints.pop_front();
        return value;
    }

    float TakeFloat(std::string draw) {
        Draws.push_back(std::move(draw));
        if (Floats.empty()) {
            return 0.0f;
        }
        const float value = Floats.front();
        Floats.pop_front();
        return value;
    }
};

}
