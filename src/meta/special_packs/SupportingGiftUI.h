#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/special_packs/SupportingGiftConfig.h"

#include <optional>

namespace game {

class ItemListUI;
class Text;

/// The supporting gift's popup: the first gift whose condition holds, free to collect. It shows at most once a day a
/// gift; closing it without collecting forfeits the gift until the next day.
class SupportingGiftUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Text> Caption;
    Handle<Text> Description;
    Handle<ItemListUI> Rewards;
    Ref<SupportingGiftConfig> Config;
    std::optional<SupportingGiftConfig::Gift> Gift;

    void Init(const SupportingGiftConfig::Gift& gift);
    void Collect();

private:
    void WhenCreated() override;
};

}
