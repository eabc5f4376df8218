/*
 * Tops up the lab's cash to a skill's upgrade price by adding the shortfall, and reports an action
 * authored without a skill.
 */
#include "modes/virus_lab/scripting/actions/VirusLabEnsureSkillCashAction.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/scripting/actions/VirusLabContentNames.h"
#include "modes/virus_lab/shops/VirusLabSkillConfig.h"
#include "modes/virus_lab/state/VirusLabComponent.h"

namespace game {

DESCRIBE(VirusLabEnsureSkillCashAction, IVirusLabAction) {
    FIELD(Skill).Optional();
}

void VirusLabEnsureSkillCashAction::Apply(const VirusLabActionContext&) const {
    VirusLabComponent* lab = VirusLabComponent::Current();
    if (!lab) {
        return;
    }
    // With a price of 100 and 30 in cash, 70 is added; with 150 in cash the difference is -50 and
    // nothing changes.
    const int price = lab->GetSkillUpgradePrice(Skill.Get());
    // Amounts below 1 are ignored, so cash above the price stays as it is.
    lab->AddCash(price - lab->Cash());
}

void VirusLabEnsureSkillCashAction::Validate(VirusLabQuestValidation& validation, const Object* owner) const {
    if (!Skill) {
        VirusLabContentNames::OwnerError(validation, owner, "' has ensure skill cash action without skill");
    }
}

}
