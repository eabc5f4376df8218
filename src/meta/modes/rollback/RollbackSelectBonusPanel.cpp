/*
 * Shows one bonus on offer and runs a stored action when its button is pressed. Create packs
 * bonus, level and action; SetTo unpacks them, keeps the action in OnSelectAction and fills
 * whichever widgets are set. The button is bound once to Select, which reads the action at the
 * click, so later SetTo calls need no rebinding.
 */
#include "meta/modes/rollback/RollbackSelectBonusPanel.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "meta/modes/rollback/RollbackBonusStars.h"
#include "meta/modes/rollback/RollbackChainBonusConfig.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(RollbackSelectBonusPanel, Component) {
    FIELD(Title).Optional();
    FIELD(Description).Optional();
    FIELD(Icon).Optional();
    FIELD(Button).Optional();
    FIELD(Stars).Optional();
    METHOD(Select);
}

RollbackSelectBonusPanelData RollbackSelectBonusPanelData::Create(Ref<RollbackChainBonusConfig> bonus, int level,
                                                                  std::function<void()> onSelect) {
    return {.Bonus = std::move(bonus), .Level = level, .OnSelect = std::move(onSelect)};
}

void RollbackSelectBonusPanel::WhenCreated() {
    if (Button) {
        Button->onClick().Add(this, &RollbackSelectBonusPanel::Select);
    }
}

void RollbackSelectBonusPanel::SetTo(const Data& data) {
    SetTo(data.Bonus, data.Level, data.OnSelect);
}

/// The description tells the value that picking the bonus would give.
void RollbackSelectBonusPanel::SetTo(const Ref<RollbackChainBonusConfig>& bonus, int level,
                                     std::function<void()> onSelect) {
    // Stored before the bonus check, so even a call without a bonus replaces the previous action.
    OnSelectAction = std::move(onSelect);
    if (!bonus) {
        return;
    }
    if (Title) {
        Title->SetText(bonus->Title());
    }
    if (Description) {
        // At level 2 the text describes level 3, while the stars below still show 2.
        Description->SetText(bonus->Description(level + 1));
    }
    if (Icon && bonus->Icon) {
        Icon->SetSprite(bonus->Icon);
    }
    if (Stars) {
        Stars->SetTo(level);
    }
}

void RollbackSelectBonusPanel::Select() {
    // An offer in a roll has no action, and calling an empty std::function would throw.
    if (OnSelectAction) {
        OnSelectAction();
    }
}

}
