#include "meta/avatars/AvatarComponent.h"

#include "engine/reflect/Describe.h"

#include <algorithm>

namespace game {

DESCRIBE(AchievementsSerialized) {
    FIELD(Active);
    FIELD(Values);
    FIELD(Required);
    FIELD(Collected);
}

DESCRIBE(AvatarComponent::Model, ProfileComponentWithData::IData) {
    FIELD(Icon);
    FIELD(Name);
    FIELD(Achievements);
}

PROFILE_COMPONENT_WITH_MODEL(Avatar, AvatarComponent, "Avatar");

void AvatarComponent::Load() {
    // TODO(feature): build the achievement list from the configuration's conditions once achievements run.
}

void AvatarComponent::BeforeSave() {
    // TODO(feature): write the achievement list back into the model once achievements run.
}

void AvatarComponent::ChangeName(const std::string& name) {
    Data().Name = name;
    // TODO(feature): report one "ChangeName" event to the achievements.
}

void AvatarComponent::Change(int32_t icon) {
    if (icon != Data().Icon) {
        // TODO(feature): report one "ChangeIcon" event to the achievements.
    }
    Data().Icon = icon;
}

const std::vector<AvatarsConfig::IconWithCondition>* AvatarComponent::Entries(bool isFrame) const {
    if (!Config()) {
        return nullptr;
    }
    return isFrame ? &Config()->Frames : &Config()->Avatars;
}

bool AvatarComponent::IsUnlocked(int32_t index, bool isFrame) const {
    const auto* entries = Entries(isFrame);
    if (entries == nullptr || index < 0 || index >= static_cast<int32_t>(entries->size())) {
        return false;
    }
    return IsUnlocked((*entries)[static_cast<size_t>(index)]);
}

bool AvatarComponent::IsUnlocked(const AvatarsConfig::IconWithCondition& entry) const {
    // Without a condition, or with no achievement list built, an entry is open.
    // TODO(feature): look the condition's achievement up once achievements run.
    (void)entry;
    return true;
}

bool AvatarComponent::IsNew(int32_t index, bool isFrame) const {
    const auto* entries = Entries(isFrame);
    if (entries == nullptr || index < 0 || index >= static_cast<int32_t>(entries->size())) {
        return false;
    }
    // TODO(feature): reached and not yet collected, once achievements run.
    return false;
}

bool AvatarComponent::IsNeedShowNotification() const {
    // TODO(feature): any reached, not yet collected achievement, once achievements run.
    return false;
}

void AvatarComponent::MarkShowed() {
    // TODO(feature): mark every reached achievement as collected, once achievements run.
}

std::vector<int32_t> AvatarComponent::GetAvailableAvatars() const {
    std::vector<int32_t> available;
    if (!Config()) {
        return available;
    }
    const auto& forBots = Config()->UnlockedForBots;
    const int32_t count = static_cast<int32_t>(Config()->Avatars.size());
    for (int32_t index = 0; index < count; ++index) {
        const bool bots = std::find(forBots.begin(), forBots.end(), index) != forBots.end();
        if (bots || IsUnlocked(index, false)) {
            available.push_back(index);
        }
    }
    return available;
}

}
