/*
 * Pages a single card through the levels still ahead of the player. Level is the state behind it
 * all: the arrows move it between MinLevel and LevelCount, and Refresh redraws the card and both
 * arrows from it.
 */
#include "meta/events/frontier/screens/FrontierLevelsUI.h"

#include "engine/reflect/Describe.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/frontier/screens/FrontierLevelItemUI.h"
#include "presentation/widgets/Button.h"

#include <algorithm>

namespace game {

DESCRIBE(FrontierLevelsUI, Component) {
    FIELD(LevelItem);
    FIELD(PrevButton);
    FIELD(NextButton);
    METHOD(Prev);
    METHOD(Next);
    METHOD(Close);
}

void FrontierLevelsUI::WhenCreated() {
    PrevButton->onClick().Add(this, &FrontierLevelsUI::Prev);
    NextButton->onClick().Add(this, &FrontierLevelsUI::Next);
}

void FrontierLevelsUI::WhenStarted() {
    Level = MinLevel();
    Refresh();
}

std::int32_t FrontierLevelsUI::LevelCount() const {
    return HasProfile() ? Profile().Frontier().LevelCount() : 0;
}

std::int32_t FrontierLevelsUI::MinLevel() const {
    const std::int32_t completed = HasProfile() ? Profile().Frontier().CompletedLevel() : 0;
    if (completed < 0) {
        return 1;
    }
    // With 4 of 10 completed this gives 5; with all 10 completed, min(11, 10) keeps it at 10. The
    // outer max gives 1 when there are no levels.
    return std::max(1, std::min(completed + 1, LevelCount()));
}

void FrontierLevelsUI::Prev() {
    if (Level > MinLevel()) {
        Level -= 1;
        Refresh();
    }
}

void FrontierLevelsUI::Next() {
    if (Level < LevelCount()) {
        Level += 1;
        Refresh();
    }
}

void FrontierLevelsUI::Refresh() {
    LevelItem->SetTo(Level);
    // With 9 of 10 completed both bounds are 10, so both arrows are disabled.
    PrevButton->SetInteractable(Level > MinLevel());
    NextButton->SetInteractable(Level < LevelCount());
}

void FrontierLevelsUI::Close() {
    Destroy(GetSceneObject());
}

}
