/*
 * Feeds the lab's level of one skill into the inherited level comparison. Validation finds the
 * shop list that sells the skill, takes the star count of that shop, and from it gets the highest
 * level that Level may ask for.
 */
#include "modes/virus_lab/scripting/conditions/VirusLabSkillLevelCondition.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/shops/VirusLabSkillConfig.h"
#include "modes/virus_lab/state/VirusLabConfig.h"

#include <algorithm>

namespace game {

DESCRIBE(VirusLabSkillLevelCondition, VirusLabLevelCondition) {
    FIELD(Skill);
}

int VirusLabSkillLevelCondition::CurrentLevel() const {
    return VirusLabQuestAccess::Lab().GetSkillLevel(Skill.Get());
}

std::string VirusLabSkillLevelCondition::GetEditorText() const {
    const std::string name = Skill ? VirusLabQuestValidation::NameOf(*Skill) : std::string("?");
    return FormatInvariant("skill {0} {1}", name, Level);
}

void VirusLabSkillLevelCondition::Validate(VirusLabQuestValidation& validation, const Object& owner) const {
    const std::string name = VirusLabQuestValidation::NameOf(owner);
    if (!Skill) {
        validation.Error("VirusLab: '" + name + "' has skill level condition without skill", owner);
        // The name and the maximum level below both need a skill.
        return;
    }
    const VirusLabConfig& config = *VirusLabQuestAccess::Battle().Config();
    const auto sells = [this](const std::vector<Ref<VirusLabSkillConfig>>& skills) {
        // An entry matches when it equals the Skill reference itself; skills are not compared by
        // name.
        return std::ranges::any_of(skills, [this](const Ref<VirusLabSkillConfig>& entry) { return entry == Skill; });
    };
    int stars = 0;
    // The cash shop is asked first, so a skill listed in both shops is checked against the cash
    // stars.
    if (sells(config.CashSkills)) {
        stars = static_cast<int>(config.CashStars.size());
    } else if (sells(config.CoinsSkills)) {
        stars = static_cast<int>(config.CoinsStars.size());
    } else {
        validation.Error("VirusLab: '" + name + "' requires skill '" + VirusLabQuestValidation::NameOf(*Skill) +
                             "', but it is not sold in any shop",
                         owner);
        // Without a shop there is no star count to derive a maximum from, so the range check is
        // skipped.
        return;
    }
    // The range starts at 1, so Level 0 is reported; with a maximum of 5, Level 5 passes and 6
    // does not. The level offset stays 0 here, so Level is compared as written.
    ValidateLevel(validation, owner, 1, VirusLabQuestAccess::Lab().GetSkillMaxLevel(Skill.Get(), stars));
}

}
