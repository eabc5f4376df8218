#pragma once

#include "battle/behaviours/level/Condition.h"
#include "battle/runtime/spawning/EnemyClass.h"
#include "battle/units/UnitConfigRef.h"

#include <string>

namespace engine {
class Sprite;
}

namespace game {

class MarkOnScreenBorderUI;

namespace Conditions::Unit {

/// Met once the hero has that many kills in this battle.
class UnitKillsCount final : public IConditionCreator {
public:
    UnitConfigRef UnitConfig;  ///< Empty: of any kind.
    int Count = 0;
    bool ShowProgressUI = false;

    Ref<Condition> Create() override;

private:
    class Instance;
};

/// Met once the hero has killed that many enemies of one rank in this battle.
class EnemyKillsByType final : public IConditionCreator {
public:
    EnemyClass Type = EnemyClass::Basic;
    int Count = 0;
    bool ShowUI = false;
    Ref<Sprite> ProgressIcon;  ///< Optional.
    std::string ProgressText;  ///< A text key. Optional.

    Ref<Condition> Create() override;
    void CheckContent() const;

private:
    class Instance;
};

/// Met once the wave has spawned all that must be killed, and they are dead. The last few get a mark at the border.
class KillAllEnemiesAtWave final : public IConditionCreator {
public:
    bool DoNotShowWaveProgress = false;
    Handle<MarkOnScreenBorderUI> CustomEnemyMark;  ///< None: the battle's.

    Ref<Condition> Create() override;

private:
    class Instance;
    class RemainEnemies;
};

}

}
