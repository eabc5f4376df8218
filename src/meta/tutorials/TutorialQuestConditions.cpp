/*
 * Answers yes-or-no quest conditions about tutorials and on-screen controls. Three of them read
 * quest records through the player profile and are not met while there is no profile. The other
 * two ask a locator for the control again on each check and are not met when it finds nothing. No
 * answer is stored, so a result holds just for the moment of the call.
 */
#include "meta/tutorials/TutorialQuestConditions.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/tutorials/QuestsComponent.h"
#include "presentation/widgets/Button.h"

#include <algorithm>

namespace game {

DESCRIBE(QuestConditions::StepCompleted, IQuestCondition) {
    FIELD(Id);
}
DESCRIBE(QuestConditions::QuestCompleted, IQuestCondition) {
    FIELD(Quest);
}
DESCRIBE(QuestConditions::HasActiveTutorial, IQuestCondition) {}
DESCRIBE(QuestConditions::UIButtonInteractibleCondition, IQuestCondition) {
    FIELD(ButtonLocator);
}
DESCRIBE(QuestConditions::UIObjectActive, IQuestCondition) {
    FIELD(WarnIfNotFound);
    FIELD(Locator);
}

namespace QuestConditions {

bool StepCompleted::IsMet() const {
    PlayerProfile* profile = Profile();
    return profile && profile->Quests().IsStepCompleted(Id);
}

bool QuestCompleted::IsMet() const {
    PlayerProfile* profile = Profile();
    return profile && profile->Quests().IsTutorialCompleted(Quest->AssetName());
}

bool HasActiveTutorial::IsMet() const {
    PlayerProfile* profile = Profile();
    if (!profile) {
        return false;
    }
    return std::ranges::any_of(profile->Quests().ActiveQuests,
                               [](const Ref<QuestConfig>& quest) { return Is<TutorialQuestConfig>(quest); });
}

bool UIButtonInteractibleCondition::IsMet() const {
    const Ref<UIObjectLocators::LocatedUIButton> located = ButtonLocator->Locate();
    // The locator can return nothing, or a result without a button, so both are tested before the
    // button is asked.
    return located && located->Button && located->Button->IsInteractable();
}

bool UIObjectActive::IsMet() const {
    const Handle<SceneObject> found = Locator->Locate(WarnIfNotFound);
    return found && found->IsActiveInHierarchy();
}

}

}
