/*
 * Shows words from a script and takes them down again when a condition is met.
 * SpeechExecutor::Activate fixes the order for both kinds: the subclass's Show puts up its bubble
 * or panel, ShowArrow adds the arrow, and the handles they return are destroyed at the end. The
 * templates come from the battle's configuration, and a missing one only leaves its part out.
 */
#include "battle/behaviours/executors/SpeechExecutors.h"

#include "battle/behaviours/executors/ExecutorContext.h"
#include "battle/behaviours/level/Condition.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/hud/BattleUI.h"
#include "battle/runtime/hud/SpeechUI.h"
#include "battle/runtime/hud/UnitTextBubbleUI.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/TextTables.h"

namespace game {

namespace {

constexpr float UntilReplaced = -1.0f;

}

DESCRIBE(SpeechExecutor, ExecutorBase) {
    FIELD(HideCondition).Optional();
    FIELD(ArrowPosition).Optional();
}

DESCRIBE(ShowSpeechBubbleExecutor, SpeechExecutor) {
    FIELD(Texts);
    FIELD(Position);
}

DESCRIBE(ShowSpeechExecutor, SpeechExecutor) {
    FIELD(Name);
    FIELD(Text);
    FIELD(Icon).Optional();
}

Routine SpeechExecutor::Activate(Ref<IExecutorContext> context) {
    const Handle<SceneObject> speech = Show(*context);
    const Handle<SceneObject> arrow = ShowArrow(*context);
    if (!HideCondition) {
        co_return;
    }
    // Created only after the words are up, so each run has a condition of its own that starts with
    // them.
    const Ref<Condition> condition = HideCondition->Create();
    // It is asked before the first wait, so a condition that is already met removes the words
    // without a step in between. Otherwise it is updated and asked once per fixed step.
    while (!condition->IsMet()) {
        condition->Update();
        co_yield NextFixedStep;
    }
    Destroy(speech);
    Destroy(arrow);
}

Handle<SceneObject> SpeechExecutor::ShowArrow(IExecutorContext& context) const {
    const Handle<SceneObject> original = Battle::Config->UI.TutorialArrow;
    if (!ArrowPosition || !original) {
        return {};
    }
    // The position is read once, here; the arrow is not moved afterwards by this executor.
    return Instantiate(original, Vector3(ArrowPosition->Get(context)), Quaternion::Identity);
}

void ShowSpeechBubbleExecutor::CheckContent() const {
    // Show draws from Texts without looking at its size, so an empty list has to be stopped here.
    if (Texts.empty()) {
        Throw("ShowSpeechBubbleExecutor needs Texts");
    }
    for (const std::string& key : Texts) {
        TextTables::RequireKey(key);
    }
}

Handle<SceneObject> ShowSpeechBubbleExecutor::Show(IExecutorContext& context) const {
    const Handle<UnitTextBubbleUI> original = Battle::Config->UI.UnitTextBubbleUI;
    if (!original) {
        return {};
    }
    const Handle<UnitTextBubbleUI> bubble = Instantiate(original);
    bubble->ShowText(Localized(CollectionExtensions::GetRandom(Texts)), UntilReplaced, Position->Get(context));
    return bubble->GetSceneObject();
}

void ShowSpeechExecutor::CheckContent() const {
    TextTables::RequireKey(Name);
    TextTables::RequireKey(Text);
}

Handle<SceneObject> ShowSpeechExecutor::Show(IExecutorContext& context) const {
    const Handle<SpeechUI> original = Battle::Config->UI.SpeechUI;
    if (!original) {
        return {};
    }
    const Handle<SpeechUI> panel = BattleUI::Instantiate(original, BattleUI::Anchors::BottomCenter, true);
    panel->Message->SetText(Localized(Text));
    panel->Name->SetText(Localized(Name));
    panel->Icon->SetSprite(Icon);
    // Set either way: a speech without an icon hides the image, whatever state the template has it
    // in.
    panel->Icon->SetActive(static_cast<bool>(Icon));
    return panel->GetSceneObject();
}

}
