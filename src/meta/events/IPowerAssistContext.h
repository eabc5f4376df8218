#pragma once

namespace game {

/// What the enemy power assist reads of a mode with stages: how many stages are designed, how many coins a player is
/// expected to have spent by each, and how many were spent.
class IPowerAssistContext {
public:
    virtual ~IPowerAssistContext() = default;

    virtual int LevelCount() const = 0;
    /// Coins; below 1 means "continue from the stages before".
    virtual int ExpectedSpentCoinAt(int index) const = 0;
    virtual int SpentCoins() const = 0;
};

}
