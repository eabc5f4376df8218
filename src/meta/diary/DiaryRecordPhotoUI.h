#pragma once

#include "meta/diary/DiaryComponent.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>

namespace engine {

class Image;

}

namespace game {

class Button;
class IRandom;

/// The photo of a diary page, tinted by two colours of the diary's presets, with the reward button while the page
/// waits to be collected.
class DiaryRecordPhotoUI final : public BehaviourWithPlayerProfile {
public:
    using CollectAction = std::function<void(const DiaryComponent::DiaryRecord&, Handle<Transform>)>;

    Handle<Image> Icon;
    Handle<Image> Gradient1;
    Handle<Image> Gradient2;
    Handle<SceneObject> RewardContainer;
    Handle<game::Button> RewardButton;
    DiaryComponent::DiaryRecord Record;
    CollectAction OnCollectAction;

    void SetTo(const DiaryComponent::DiaryRecord& record, IRandom& random, bool mirror, CollectAction onCollect);
    void OnCollect();

private:
    void WhenCreated() override;
};

}
