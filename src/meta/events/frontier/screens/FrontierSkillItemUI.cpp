/*
 * Draws one skill tile and reports its click with the stored index. SetTo reads the skill's level
 * and switches the tile between a level counter and the maximum marks; what a selection does is up
 * to the callback the owner passes in.
 */
#include "meta/events/frontier/screens/FrontierSkillItemUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/frontier/FrontierPartSkills.h"
#include "meta/events/frontier/FrontierSkillConfig.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(FrontierSkillItemUI, Component) {
    FIELD(Icon);
    FIELD(ValueText);
    FIELD(SelectButton);
    FIELD(MaxLabel);
    FIELD(MaxOverlay).Optional();
    METHOD(Select);
}

void FrontierSkillItemUI::WhenCreated() {
    SelectButton->onClick().Add(this, &FrontierSkillItemUI::Select);
}

void FrontierSkillItemUI::SetTo(std::int32_t index, std::function<void(std::int32_t)> onSelect) {
    Index = index;
    OnSelect = std::move(onSelect);
    FrontierPartSkills& skills = Profile().Frontier().Skills();
    const FrontierSkillConfig* skill = skills.At(index);
    // An unknown index keeps the earlier look.
    if (!skill) {
        return;
    }
    Icon->SetSprite(skill->Icon);
    const std::int32_t level = skills.LevelOf(index);
    // At 3 of 5 the tile reads "3/5"; at 5 of 5 the counter is hidden and the maximum label
    // appears. A level above the maximum counts as the maximum too.
    const bool atMax = level >= skill->MaxLevel;
    ValueText->GetSceneObject().SetActive(!atMax);
    ValueText->SetText(engine::Format("{0}/{1}", level, skill->MaxLevel));
    MaxLabel->SetActive(atMax);
    if (MaxOverlay) {
        MaxOverlay->SetActive(atMax);
    }
}

void FrontierSkillItemUI::Select() {
    // Guards a click that comes before SetTo has given a callback.
    if (OnSelect) {
        OnSelect(Index);
    }
}

}
