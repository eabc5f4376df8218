/*
 * Dresses one page photo and reports taps on its reward button. SetTo stores the record and the
 * callback, and OnCollect, wired once at creation, hands both the record and the reward's position
 * to that callback; the collecting itself is left to the receiver.
 */
#include "meta/diary/DiaryRecordPhotoUI.h"

#include "core/random/IRandom.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(DiaryRecordPhotoUI, Component) {
    FIELD(Icon);
    FIELD(Gradient1);
    FIELD(Gradient2);
    FIELD(RewardContainer);
    FIELD(RewardButton);
}

void DiaryRecordPhotoUI::WhenCreated() {
    RewardButton->onClick().Add(this, &DiaryRecordPhotoUI::OnCollect);
}

void DiaryRecordPhotoUI::SetTo(const DiaryComponent::DiaryRecord& record, IRandom& random, bool mirror,
                               CollectAction onCollect) {
    Record = record;
    OnCollectAction = std::move(onCollect);
    DiaryComponent& diary = Profile().Diary();
    const std::vector<DiaryConfig::GradientPreset>& gradients = diary.Config()->Gradients;
    if (!gradients.empty()) {
        // The index runs from 0 to size - 1 and comes from the caller's generator, so an equal
        // seed gives equal tints.
        const DiaryConfig::GradientPreset& preset =
            gradients[static_cast<size_t>(random.NextInt(static_cast<int>(gradients.size())))];
        Gradient1->SetColor(preset.Color1);
        Gradient2->SetColor(preset.Color2);
    }
    if (mirror) {
        Vector3 scale = Icon->GetTransform().LocalScale();
        // The flip is relative to the current scale: a second mirrored SetTo on the same photo
        // would turn it back, so each call needs a fresh instance.
        scale.X *= -1.0f;
        Icon->GetTransform().SetLocalScale(scale);
    }
    Icon->SetSprite(record.Data.Image);
    RewardContainer->SetActive(!diary.IsRecordCollected(record));
}

void DiaryRecordPhotoUI::OnCollect() {
    if (OnCollectAction) {
        OnCollectAction(Record, Handle<Transform>(&RewardContainer->GetTransform()));
    }
}

}
