#pragma once

#include "core/containers/LocksContainer.h"
#include "engine/math/Vector2.h"
#include "engine/object/Object.h"

#include <vector>

namespace game {

class VirusLabBattle;

/// The world controller's input state: which input mode steers the hero (the battle's stick, or taps with drags of
/// the view), who blocks input, and the hero's walk along a tapped grid path. The controller owns one.
class VirusLabHeroInput final : public virtual Object {
public:
    LocksContainer InputLocker;
    bool InputBlocked = false;
    std::vector<Vector2> SearchedPath;
    std::vector<Vector2> HeroPathPoints;

    explicit VirusLabHeroInput(VirusLabBattle& battle);

    void ApplyInputMode();
    void SetInputBlocked(const Object& owner, bool blocked);
    void ApplyInputBlocked();
    void MoveHeroTo(Vector2 point);
    void StopHero();
    /// The hero's position, then what is left of its path; empty without a path.
    void FillHeroPath(std::vector<Vector2>& points) const;

private:
    VirusLabBattle& _battle;
};

}
