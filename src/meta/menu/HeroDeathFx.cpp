/*
 * Picks a unit's view when the effect starts, puts a copy of it under ViewParent, then checks
 * every frame whether its hero is alive and removes the effect's object if so. SetHero has to run
 * before WhenStarted for the effect's own hero to take part in the choice.
 */
#include "meta/menu/HeroDeathFx.h"

#include "battle/behaviours/executors/ExecutorContext.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/HeroView.h"
#include "engine/reflect/Describe.h"

#include <vector>

namespace game {

DESCRIBE(HeroDeathFx::SetHero, IModifySceneObject) {}

DESCRIBE(HeroDeathFx, Component) {
    FIELD(ViewParent);
}

void HeroDeathFx::SetHero::Modify(IExecutorContext& context, SceneObject& object) {
    if (const Handle<HeroDeathFx> effect = object.GetComponent<HeroDeathFx>()) {
        effect->Hero = Cast<game::Hero>(context.Owner().Get());
    }
}

namespace {

/// Filled while the program starts and never changed after.
std::vector<HeroDeathFx::LookSource>& LookSources() {
    // Being local to the function, the list is built on first use, so a source in another .cpp can
    // register during static initialisation whatever the order of the files.
    static std::vector<HeroDeathFx::LookSource> sources;
    return sources;
}

}

bool HeroDeathFx::AddLookSource(LookSource source) {
    LookSources().push_back(source);
    return true;
}

/// The hero's own look, else that of the battle's hero, else the first that a mode gives (the maze's hero).
void HeroDeathFx::WhenStarted() {
    Handle<UnitView> view;
    if (Hero && Hero->Transform) {
        view = Hero->Transform->View;
    } else if (Battle::Active && Battle::Active->Hero && Battle::Active->Hero->Transform) {
        view = Battle::Active->Hero->Transform->View;
    }
    for (const LookSource source : LookSources()) {
        if (view) {
            break;
        }
        view = source();
    }
    if (view) {
        Instantiate(view, ViewParent);
    }
}

void HeroDeathFx::EachFrame() {
    // With no hero set, this never fires and the ghost stays until something else removes it.
    if (Hero && Hero->Health && !Hero->Health->IsDead) {
        Destroy(GetSceneObject());
    }
}

}
