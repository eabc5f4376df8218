#include "modes/maze/hero/MazeHeroUI.h"

#include "engine/animation/Animator.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "presentation/localisation/Text.h"

namespace game {

namespace {

/// Seconds a "+n" stays before it goes; its own clip has faded it out by then.
constexpr float AddLevelsLifetime = 1.2f;

/// The badge's state that bounces at each level gain.
constexpr const char* BounceAnim = "Bounce";

}

DESCRIBE(MazeHeroUI, Component) {
    FIELD(Animator).Optional();
    FIELD(AddLevelsTemplate);
    FIELD(AddLevelsFxContainer);
}

void MazeHeroUI::PlayLevelUpFx(std::int32_t levels) {
    if (Animator) {
        Animator->Play(BounceAnim, engine::Animator::AnyLayer, 0.0f);
    }
    const Handle<engine::SceneObject> effect = Instantiate(AddLevelsTemplate, AddLevelsFxContainer);
    if (const Handle<Text> label = effect->GetComponentInChildren<Text>()) {
        label->SetText(engine::Format("+{0}", levels));
    }
    Destroy(effect, AddLevelsLifetime);
}

}
