#pragma once

#include "battle/runtime/hud/HeroStatsWidget.h"

#include <string>

namespace engine {
class Label;
}

namespace game {

/// How much of something the hero has collected.
class CollectedCounterUI : public HeroStatsWidget {
public:
    Handle<SceneObject> Holder;  ///< Optional: hidden while the total is 0. Not its own object.
    Handle<Label> CountText;

protected:
    void Show(int total);

private:
    virtual std::string TextOf(int total) const;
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
