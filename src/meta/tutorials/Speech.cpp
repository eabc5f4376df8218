/*
 * Describes the speech records to reflection and resolves each speaker's name through localisation
 * at every call.
 */
#include "meta/tutorials/Speech.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(TutorialActions::GenericSpeech, TutorialActions::ISpeechActor) {
    FIELD(Icon).Optional();
    FIELD(NameKey);
}
DESCRIBE(TutorialActions::CutSceneSpeechActor, TutorialActions::ISpeechActor) {
    FIELD(Name);
}
DESCRIBE_ENUM(TutorialActions::Speech::Anchors, Center, Left, Right, UpCenter);
DESCRIBE(TutorialActions::Speech) {
    FIELD(Actor).Optional();
    FIELD(Anchor);
    FIELD(Position);
    FIELD(Message);
}

namespace TutorialActions {

std::string GenericSpeech::HeroName() const {
    return Localized(NameKey);
}

std::string CutSceneSpeechActor::HeroName() const {
    // The default Name "Mentor" gives the key "TUTORIAL_HERO_Mentor", so each new Name needs a
    // text under its own key.
    return Localized(Format("TUTORIAL_HERO_{0}", Name));
}

}

}
