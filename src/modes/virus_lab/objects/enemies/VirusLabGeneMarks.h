#pragma once

#include "engine/object/Handle.h"
#include "engine/object/Object.h"

#include <unordered_set>
#include <vector>

namespace game {

class SystemRandom;
class Unit;
class VirusLabPartBattlePass;

/// Hands out the battle pass's marks: as many living enemies as the pass allows are marked, at random among the
/// enemies of respawning groups in rooms reachable from the base, and every marked kill is reported to the pass.
/// Which enemies carry marks is not saved; the allowance is.
class VirusLabGeneMarks final : public virtual Object {
public:
    std::unordered_set<Handle<Unit>> Marked;
    std::vector<Handle<Unit>> Candidates;

    VirusLabGeneMarks();

    void Init();
    void Tick();
    void Clear();
    bool IsMarked(const Unit& unit) const;
    VirusLabPartBattlePass* BattlePass() const;

private:
    Ref<SystemRandom> _random;

    void Distribute();
    void CollectCandidates();
    void Mark(Unit& unit);
    void OnMarkedDeath(Unit& unit);
    void OnMarkedDestroyed(Unit& unit);
};

}
