#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Object.h"

#include <vector>

namespace engine {

class Sprite;

}

namespace game {

class MainScreenResourceFx;

/// The order in which the gains of features are shown on the main screen, lowest first.
enum class MainScreenResourcePriority {
    Cascade = 0,
    Battlepass = 1,
    LuckyBoard = 2,
    Maze = 3,
    Archer = 4,
    Survival = 5,
    Moneybox = 6,
    IdleMiner = 7,
    Turrhold = 8,
    Frontier = 9,
    VirusLab = 10,
};

/// A button of the main screen that wants the player to notice what its feature gained elsewhere: an icon with the
/// amount travels along a path to it once the main screen is really seen.
class IMainScreenResourceReceiver : public virtual Object {
public:
    virtual int Priority() const = 0;
    virtual Ref<Sprite> Icon() const = 0;
    /// The gain not yet shown.
    virtual int AddAmount() const = 0;
    virtual Handle<MainScreenResourceFx> FxTemplate() const = 0;
    /// World positions, from the start to the button; two at least.
    virtual std::vector<Vector3> GetFxPath() const = 0;
    /// The icon arrived, or went early: the gain counts as seen.
    virtual void CompleteFx() = 0;
};

}
