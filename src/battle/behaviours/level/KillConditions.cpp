/*
 * Builds the conditions that wait for kills. The two counting ones subscribe to nothing and read
 * the hero's statistics whenever they are asked, so kills made before their creation count as
 * well. The one for a whole wave looks at the arena's list of enemies that must die and at whether
 * more are to come. Its bar has a handler of its own, which follows the wave and not the
 * condition, so the bar does not keep that condition alive.
 */
#include "battle/behaviours/level/KillConditions.h"

#include "battle/behaviours/level/CountingCondition.h"
#include "battle/behaviours/vocabulary/SpawnMarkHandler.h"
#include "battle/behaviours/vocabulary/actions/MarkActions.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaWave.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleExtensions.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/MarksOnScreenUI.h"
#include "battle/runtime/spawning/EnemiesSpawner.h"
#include "engine/math/Math.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "presentation/localisation/TextTables.h"

#include <algorithm>

namespace game {

namespace {

/// Seconds at the start of a battle in which an empty arena does not count as cleared.
constexpr float EarliestClearTime = 1.0f;
// Roughly the seconds that the smoothing takes to bring the bar to a new value.
constexpr float BarSmoothTime = 0.1f;
/// From this share of the wave on, the bar tells how many enemies are left.
constexpr float ShowRemainingFrom = 0.75f;

// A mark may have no unit config, and then it does not hold back the end of the wave.
bool AnnouncesEnemyToKill(const Ref<SpawnMarkHandler>& mark) {
    return mark->UnitConfig && mark->UnitConfig->IsNeedKillToComplete();
}

}

DESCRIBE(Conditions::Unit::UnitKillsCount, IConditionCreator) {
    FIELD(UnitConfig);
    FIELD(Count);
    FIELD(ShowProgressUI);
}

DESCRIBE(Conditions::Unit::EnemyKillsByType, IConditionCreator) {
    FIELD(Type);
    FIELD(Count);
    FIELD(ShowUI);
    FIELD(ProgressIcon).Optional();
    FIELD(ProgressText);
}

DESCRIBE(Conditions::Unit::KillAllEnemiesAtWave, IConditionCreator) {
    FIELD(DoNotShowWaveProgress);
    FIELD(CustomEnemyMark).Optional();
}

namespace Conditions::Unit {

class UnitKillsCount::Instance final : public CountingCondition {
public:
    Instance(Ref<game::UnitConfig> config, int count) : CountingCondition(count), _config(std::move(config)) {}

private:
    int Count() const override {
        if (!_config) {
            return BattleExtensions::HeroStatistics().Kills;
        }
        // A kind that the hero has not killed yet has no entry here and counts as 0.
        const int* kills = BattleExtensions::HeroStatistics().KillsByType.Find(_config);
        return kills ? *kills : 0;
    }

    Ref<game::UnitConfig> _config;
};

Ref<Condition> UnitKillsCount::Create() {
    // Resolved once, so that the count and the bar's icon use the same config. If it is empty, all
    // kills count and the bar's icon is left alone.
    const Ref<game::UnitConfig> config = UnitConfig.Get();
    const Ref<Instance> instance = New<Instance>(config, Count);
    const Handle<WaveProgressUI> bar = ShowProgressUI ? WaveProgressUI::Create(instance) : nullptr;
    if (bar && config) {
        bar->SetIcon(config->Icon);
    }
    return instance;
}

class EnemyKillsByType::Instance final : public CountingCondition {
public:
    Instance(EnemyClass type, int count) : CountingCondition(count), _type(type) {}

private:
    int Count() const override {
        // The number of the rank is the index, so the statistics must be laid out in the order of
        // the enum.
        return BattleExtensions::HeroStatistics().KillByEnemyType.at(static_cast<size_t>(_type));
    }

    EnemyClass _type;
};

Ref<Condition> EnemyKillsByType::Create() {
    const Ref<Instance> instance = New<Instance>(Type, Count);
    if (ShowUI) {
        WaveProgressUI::Create(instance, ProgressIcon, ProgressText);
    }
    return instance;
}

void EnemyKillsByType::CheckContent() const {
    // A test of the range, which relies on Basic being the lowest and Boss the highest of the
    // adjoining ranks that are counted.
    if (Type < EnemyClass::Basic || Type > EnemyClass::Boss) {
        Throw("EnemyKillsByType counts only Basic, Elite and Boss");
    }
    TextTables::RequireKey(ProgressText);
}

class KillAllEnemiesAtWave::Instance final : public Condition {
public:
    Instance(Handle<Arena> arena, Handle<MarkOnScreenBorderUI> customEnemyMark)
        : _arena(arena), _customEnemyMark(customEnemyMark) {}

    bool IsMet() override {
        if (!_arena || Battle::Active->Time < EarliestClearTime) {
            return false;
        }
        // An empty list is not enough, because it is also empty between two spawns while further
        // enemies are still due.
        return _arena->EnemiesNeedKillForComplete.empty() && !AreMoreToCome();
    }

    void Update() override {
        // It marks only once, and those who have not appeared yet would be left out.
        if (!_isMarkApplied && AreOnlyAFewLeft() && !AreSomeAboutToAppear()) {
            MarkEnemies();
            _isMarkApplied = true;
        }
    }

private:
    bool AreMoreToCome() const {
        // A missing wave counts as more to come, so the condition goes on waiting. That test must
        // stay first, as the next one uses the wave.
        return !_arena->CurrentWave || !_arena->CurrentWave->AllSpawnsNeedKillCompleted() || AreSomeAboutToAppear();
    }

    // Covers two stages: a spawner that is still creating a mark, and marks that exist already.
    // Leaving out either would open a gap in which the wave looks cleared.
    bool AreSomeAboutToAppear() const {
        if (_arena->EnemiesSpawner && _arena->EnemiesSpawner->IsCreatingNeedKillSpawnMark()) {
            return true;
        }
        return std::ranges::any_of(Battle::Active->SpawnMarks, AnnouncesEnemyToKill);
    }

    bool AreOnlyAFewLeft() const {
        const ArenaWave* wave = _arena ? _arena->CurrentWave.Get() : nullptr;
        // If ShowMarksWhenEnemyCount is 3, a started wave with nothing left to spawn qualifies at
        // 3 remaining enemies, but not at 4.
        return wave && wave->IsStarted && wave->RemainedEnemiesToSpawn < 1 &&
               wave->RemainedEnemies <= Battle::Config->ShowMarksWhenEnemyCount;
    }

    void MarkEnemies() const {
        const Ref<UnitActions::AddMarkForUnit> addMark = New<UnitActions::AddMarkForUnit>();
        addMark->CustomMark = _customEnemyMark ? _customEnemyMark : Battle::Config->EnemyMark;
        for (const Ref<game::Unit>& enemy : Battle::Active->Enemies) {
            // The list belongs to the whole battle, so enemies of other arenas are passed over.
            if (enemy->Arena == _arena) {
                addMark->Apply(*enemy, {});
            }
        }
    }

    Handle<Arena> _arena;
    Handle<MarkOnScreenBorderUI> _customEnemyMark;
    bool _isMarkApplied = false;
};

/// Drives the bar of a wave that must be cleared, and removes it with the wave.
class KillAllEnemiesAtWave::RemainEnemies final : public WaveProgressUI::IHandler {
public:
    explicit RemainEnemies(Handle<Arena> arena) : _arena(arena) {}

    void Update(WaveProgressUI& bar) override {
        // The bar may still be there when the battle has moved to another arena. It is then left
        // as it stands.
        if (!_arena || _arena != Battle::Active->Arena || !_arena->CurrentWave) {
            return;
        }
        const ArenaWave& wave = *_arena->CurrentWave;
        if (wave.IsCompleted) {
            // The bar's own object goes here, so nothing after this in the call may use the bar.
            Destroy(bar.GetSceneObject());
        } else if (!wave.IsStarted) {
            bar.Slider->SetMaxValue(1.0f);
            bar.Slider->SetValue(0.0f);
        } else {
            MoveSlider(*bar.Slider, wave);
            // The test uses the smoothed slider, not the wave's exact share. In a wave of 20 the
            // number appears once the slider has climbed to 15. It counts only the enemies that
            // must be killed, so it can differ from the rest of the bar.
            const bool tellsCount =
                wave.RemainedEnemiesToSpawn < 1 && bar.Slider->NormalizedValue() >= ShowRemainingFrom;
            bar.Text->SetText(tellsCount ? std::to_string(_arena->EnemiesNeedKillForComplete.size()) : "");
        }
    }

private:
    void MoveSlider(Slider& slider, const ArenaWave& wave) {
        // With 20 enemies in total and 5 remaining, the slider heads for 15.
        float value = static_cast<float>(wave.TotalEnemiesCount - wave.RemainedEnemies);
        // The first call jumps straight to the value, and later calls glide there from where the
        // slider stands.
        if (_isStarted) {
            value = Math::SmoothDamp(slider.Value(), value, _currentSpeed, BarSmoothTime, Math::Infinity,
                                     engine::Time::Delta());
        }
        _isStarted = true;
        slider.SetMaxValue(static_cast<float>(wave.TotalEnemiesCount));
        slider.SetValue(value);
    }

    Handle<Arena> _arena;
    bool _isStarted = false;
    // SmoothDamp keeps its speed here from one frame to the next, so it must not be reset between
    // calls.
    float _currentSpeed = 0.0f;
};

Ref<Condition> KillAllEnemiesAtWave::Create() {
    // Without an active battle the arena is null, and the condition is then never met. Otherwise
    // the condition and its bar stay tied to the arena of this moment.
    const Handle<Arena> arena = Battle::Active ? Battle::Active->Arena : nullptr;
    if (!DoNotShowWaveProgress) {
        WaveProgressUI::Create(New<RemainEnemies>(arena));
    }
    return New<Instance>(arena, CustomEnemyMark);
}

}

}
