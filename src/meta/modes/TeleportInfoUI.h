#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace game {

class TeleportInfoCategoryUI;

/// What loaded batteries may pay: each category's chance and rewards.
class TeleportInfoUI final : public BehaviourWithPlayerProfile {
public:
    std::vector<Handle<TeleportInfoCategoryUI>> Categories;

private:
    void WhenStarted() override;
};

}
