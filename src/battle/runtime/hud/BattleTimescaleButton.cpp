/*
 * Cycles an archer battle through a list of time scales, one step for each tap. Refresh shows the
 * current scale and hands it to the time controller under this button as owner, and destruction
 * takes it back.
 */
#include "battle/runtime/hud/BattleTimescaleButton.h"

#include "battle/runtime/core/Battle.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/services/TimeController.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"

namespace game {

DESCRIBE(BattleTimescaleButton, Component) {
    FIELD(Text);
    FIELD(States);
    FIELD(State);
    METHOD(OnTap);
}

void BattleTimescaleButton::OnTap() {
    // Must come first: an empty list would make the next line divide by zero.
    CheckContent();
    // Wraps around: with three states, a tap in state 2 leads back to 0.
    State = (State + 1) % static_cast<int>(States.size());
    Refresh();
}

void BattleTimescaleButton::CheckContent() const {
    if (States.empty()) {
        Throw("States needs at least one time scale");
    }
}

void BattleTimescaleButton::WhenStarted() {
    if (Battle::Active && Battle::Active->Type() == BattleType::Archer) {
        // Applies the initial state's speed without waiting for a tap.
        Refresh();
    } else {
        Destroy(GetSceneObject());
    }
}

void BattleTimescaleButton::WhenDestroyed() {
    // Without this the chosen speed would outlast the button.
    TimeController::Instance().ResetTimeScale(this);
}

void BattleTimescaleButton::Refresh() {
    const float scale = CollectionExtensions::GetByMod(States, State);
    Text->SetText(Format("x{0}", scale));
    TimeController::Instance().SetTimeScale(scale, this);
}

}
