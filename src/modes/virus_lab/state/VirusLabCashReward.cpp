/*
 * Shows and pays out the lab's cash as a reward. Its pictures are looked up at each call in the
 * current profile's lab, and are none without a profile or configuration, whereas the payment goes
 * to the profile handed to Credit.
 */
#include "modes/virus_lab/state/VirusLabCashReward.h"

#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/virus_lab/state/VirusLabComponent.h"

namespace game {

DESCRIBE(VirusLabCashReward, EventCoinsReward) {}

namespace {

/// The virus lab's configuration of the current profile; none without a profile or a configuration.
const VirusLabConfig* CurrentVirusLabConfig() {
    const VirusLabComponent* event = VirusLabComponent::Current();
    return event ? event->Config().Get() : nullptr;
}

}

std::string VirusLabCashReward::AmountUI() const {
    return StringExtensions::ToCurrenyString(Amount(), false);
}

// Asks the component rather than the configuration, because this icon depends on the map of the
// run; the other two pictures are shared by all maps.
Ref<Sprite> VirusLabCashReward::Icon() const {
    const VirusLabComponent* event = VirusLabComponent::Current();
    return event ? event->GetCashIcon() : nullptr;
}

Ref<Sprite> VirusLabCashReward::IconBack() const {
    const VirusLabConfig* config = CurrentVirusLabConfig();
    return config ? config->CashBack : nullptr;
}

Ref<ResourceFlyEffectConfig> VirusLabCashReward::FlyConfig() const {
    const VirusLabConfig* config = CurrentVirusLabConfig();
    return config ? config->CashFlyEffect : nullptr;
}

void VirusLabCashReward::Credit(PlayerProfile& profile) {
    profile.VirusLab().AddCash(Amount());
}

}
