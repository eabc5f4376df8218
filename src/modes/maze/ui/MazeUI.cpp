/*
 * Creates the maze overlay's temporary widgets from templates, as children of this component's
 * transform. There is at most one quest arrow, held in _questArrowInstance and tied to a
 * subscription to the input's gesture event, while pickup labels are independent and expire by
 * themselves. Widgets that must stay over a world point get a SetWorldPositionForUI component,
 * added if the template lacks one.
 */
#include "modes/maze/ui/MazeUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/menu/SetWorldPositionForUI.h"
#include "modes/maze/camera/MazeInput.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(MazeUI, Component) {
    FIELD(QuestItemFlyEffectTemplate);
    FIELD(FlyTime);
    FIELD(QuestArrowTemplate).Optional();
}

void MazeUI::ShowQuestArrow(Vector3 worldPosition) {
    // Clears the old arrow and its subscription even when there is no template, so two calls in a
    // row leave one arrow and one subscription.
    HideQuestArrow();
    if (!QuestArrowTemplate) {
        return;
    }
    _questArrowInstance = Instantiate(QuestArrowTemplate, GetTransform());
    Handle<SetWorldPositionForUI> follower = _questArrowInstance->GetComponent<SetWorldPositionForUI>();
    if (!follower) {
        follower = _questArrowInstance->AddComponent<SetWorldPositionForUI>();
    }
    follower->SetWorldPosition(worldPosition);
    // The arrow hides itself at the next gesture; HideQuestArrow drops this subscription again.
    MazeInput::OnGestureStarted.Add(this, &MazeUI::HideQuestArrow);
}

void MazeUI::HideQuestArrow() {
    MazeInput::OnGestureStarted.Remove(this, &MazeUI::HideQuestArrow);
    if (_questArrowInstance) {
        Destroy(_questArrowInstance);
    }
    // Cleared so that QuestArrowInstance() returns null once the arrow is hidden.
    _questArrowInstance = nullptr;
}

Handle<engine::SceneObject> MazeUI::ShowQuestItemFlyEffect(Ref<engine::Sprite> icon, std::int32_t amount,
                                                           Vector2 anchoredPosition) {
    const Handle<engine::SceneObject> label = Instantiate(QuestItemFlyEffectTemplate, GetTransform());
    // The position, the icon and the text are each set only if the template has the matching part,
    // so a label without an image still shows its amount.
    if (const Handle<engine::RectTransform> rect = Cast<engine::RectTransform>(&label->GetTransform())) {
        rect->SetAnchoredPosition(anchoredPosition);
    }
    if (const Handle<engine::Image> image = label->GetComponentInChildren<engine::Image>()) {
        image->SetSprite(icon);
    }
    if (const Handle<Text> text = label->GetComponentInChildren<Text>()) {
        text->SetText(engine::Format("+{0}", amount));
    }
    // The destruction is scheduled before the label is returned, so callers may adjust it but hold
    // it for FlyTime at most.
    Destroy(label, FlyTime);
    return label;
}

Handle<engine::SceneObject> MazeUI::ShowQuestItemFlyEffect(Ref<engine::Sprite> icon, std::int32_t amount,
                                                           Vector3 worldPosition) {
    // The zero Vector2 selects the other overload, which builds the label and schedules its end;
    // the follower then places it over the world point.
    const Handle<engine::SceneObject> label = ShowQuestItemFlyEffect(std::move(icon), amount, Vector2());
    Handle<SetWorldPositionForUI> follower = label->GetComponent<SetWorldPositionForUI>();
    if (!follower) {
        follower = label->AddComponent<SetWorldPositionForUI>();
    }
    follower->SetWorldPosition(worldPosition);
    return label;
}

void MazeUI::WhenDestroyed() {
    // OnGestureStarted belongs to MazeInput, not to this component, so a subscription left behind
    // would point at a destroyed object.
    MazeInput::OnGestureStarted.Remove(this, &MazeUI::HideQuestArrow);
}

}
