/*
 * Fetches the shared tutorial asset and copies its overlay templates into the scene.
 */
#include "meta/tutorials/TutorialConfig.h"

#include "core/assets/ObjectFromResources.h"
#include "engine/reflect/Describe.h"
#include "meta/tutorials/TutorialsParent.h"

#include <stdexcept>

namespace game {

DESCRIBE(TutorialConfig, Asset) {
    FIELD(TutorialInputBlocker);
    FIELD(TutorialArrow);
    FIELD(TutorialGlow);
    FIELD(SpeechUI);
    FIELD(HeroSpeechWindow).Optional();
}

Ref<TutorialConfig> TutorialConfig::Get() {
    Ref<TutorialConfig> shared = ObjectFromResources<TutorialConfig>::Get();
    // A missing asset stops here with a clear message, so callers can use the result without a
    // null test.
    if (!shared) {
        throw std::runtime_error("No TutorialConfig asset");
    }
    return shared;
}

Handle<SceneObject> TutorialConfig::ShowTutorial(const Handle<SceneObject>& original) {
    return Instantiate(original, TutorialsParent::Transform());
}

}
