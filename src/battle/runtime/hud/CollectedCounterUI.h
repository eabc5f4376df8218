#pragma once

#include "battle/runtime/hud/HeroStatsWidget.h"

#include <string>

namespace engine {
class Image;
class Label;
}

namespace game {

class AnimationPlayer;

/// How much of something the hero has collected.
class CollectedCounterUI : public HeroStatsWidget {
public:
    Handle<SceneObject> Holder;  ///< Optional: hidden while the total is 0. Not its own object.
    Handle<Label> CountText;
    /// Optional: plays its "Default" as the total grows, unless it is playing already, so that a stream of loot
    /// makes the counter beat rather than shiver.
    Handle<AnimationPlayer> GrowAnimation;
    /// Optional: the counter's icon. While the battle's score counter has a row with the same icon, that row counts
    /// for the player and the holder stays hidden, so that one thing has one pill.
    Handle<Image> Icon;

protected:
    void Show(int total);

private:
    virtual std::string TextOf(int total) const;

    void WhenStarted() override;
    bool IsCountedByScore() const;
    void HandleScoreAdded();

    int _shownTotal = 0;
};

/// Counts chests.
class ChestCollectedCounterUI final : public CollectedCounterUI {
private:
    void Bind(BattleStats& stats) override;
};

/// Counts the coins that are spent within the battle.
class CoinsCollectedCounterUI final : public CollectedCounterUI {
private:
    void Bind(BattleStats& stats) override;
};

/// Counts gold, in the compact form.
class GoldCollectedCounterUI final : public CollectedCounterUI {
public:
    std::string Format = "{0}";

    void SetFormat(std::string format);

private:
    void Bind(BattleStats& stats) override;
    std::string TextOf(int total) const override;
};

}
