#pragma once

#include "engine/reflect/Asset.h"

namespace engine {
class Sprite;
}

namespace game {

class Drop;
class EvaluationContext;
class Hero;
class IUnitAction;
class MarkOnScreenBorderUI;
class UltimateBonus;

/// What a drop is, and what collecting it does. These are cloned and edited at run time.
class DropItemConfig : public Asset {
public:
    Ref<Sprite> Icon;                              ///< Optional.
    Handle<game::Drop> Drop;                       ///< The template to show.
    float DropScale = 0.0f;                        ///< 0 or less means 1.
    bool ApplyDropCountBonus = false;              ///< The arena's drop-count bonus multiplies it.
    float AutoCollectAtWaveEndProbability = 0.0f;  ///< Percent.
    bool DontCollectMagnet = false;
    bool DestroyImmediateAfterWaveEnd = false;
    bool ShowUIMark = false;              ///< At the screen's border, while it is off screen.
    Handle<MarkOnScreenBorderUI> UIMark;  ///< Optional.
    Ref<EvaluationContext> Context;       ///< Its own variables; made by the constructor, not data.
    Ref<IUnitAction> OnAddAction;         ///< Optional: applied to the hero who collects it.
    int CountWithFxs = 0;  ///< A drop shows its Fx when at most this many lie around; negative: no counting.

    DropItemConfig();

    /// For Hero::AddDrop.
    void Add(Hero& hero);
    /// Whether this battle leaves it out of a throw.
    virtual bool ShouldSkip() const;
};

/// An item that stands for an ultimate.
class UltimateDropItemConfig : public DropItemConfig {
public:
    Ref<UltimateBonus> Ultimate;  ///< Optional.
};

/// A piece that charges the ultimate. It survives a throw with probability 1 - Battle::UltimateChance.
class UltimatePieceDropItemConfig : public DropItemConfig {
public:
    bool ShouldSkip() const override;
};

}
