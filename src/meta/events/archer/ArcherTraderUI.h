#pragma once

#include "core/pools/BehavioursPoolList.h"
#include "meta/events/archer/ArcherTraderSkillProductUI.h"
#include "meta/events/archer/ArcherTraderSlotUI.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>

namespace game {

class Button;
class Text;

/// The archer's trader popup: the slots, the offer of meta skills, the reroll for coins and the countdown to the next
/// free reroll. It redraws by itself when the countdown runs out while it is open.
class ArcherTraderUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Transform> SlotsContainer;
    Handle<Transform> ProductsContainer;
    Handle<game::Button> RerollButton;
    Handle<Text> RerollPriceText;
    Handle<Text> RerollTimeText;
    BehavioursPoolList<ArcherTraderSlotUI> SlotUis;
    BehavioursPoolList<ArcherTraderSkillProductUI> ProductUis;
    std::int32_t PrevRemainTime = 0;

    void RefreshAll();
    void Close();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void Tick();
    void RefreshTimer();
    void Reroll();
};

}
