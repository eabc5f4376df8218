#pragma once

#include "engine/reflect/Asset.h"
#include "engine/scene/SceneObject.h"

namespace game {

/// The templates of the tutorial overlays, loaded on first use under its type name and kept for the whole run.
class TutorialConfig final : public Asset {
public:
    /// The overlay of one highlight: a canvas and a TutorialHighlightController on its root, a TouchableFilter and a
    /// Button below.
    Handle<SceneObject> TutorialInputBlocker;
    Handle<SceneObject> TutorialArrow;
    Handle<SceneObject> TutorialGlow;
    Handle<SceneObject> SpeechUI;  ///< Carries a SpeechUI.
    /// A hidden stage that holds a HeroSpeechWindow, for a hero who speaks at length.
    Handle<SceneObject> HeroSpeechWindow;

    /// The shared asset; throws when there is none.
    static Ref<TutorialConfig> Get();
    /// A copy of the template under the tutorials node, or at the scene root without one.
    static Handle<SceneObject> ShowTutorial(const Handle<SceneObject>& original);
};

}
