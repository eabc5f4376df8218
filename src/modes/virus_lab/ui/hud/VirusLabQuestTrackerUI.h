/*
 * Declares a tracker that fills a pool of entry views under one parent and refreshes them through
 * a single subscription to the quest book.
 */
#pragma once

#include "core/pools/BehavioursPoolList.h"
#include "engine/scene/Component.h"
#include "modes/virus_lab/ui/hud/VirusLabQuestEntryUI.h"

namespace engine {
class Transform;
}

namespace game {

/// The quests in progress, in the quest book's order.
class VirusLabQuestTrackerUI final : public Component {
public:
    Handle<engine::Transform> ItemsParent;

    void Refresh();

private:
    void WhenCreated() override;
    void EachFrame() override;
    void WhenDestroyed() override;

    BehavioursPoolList<VirusLabQuestEntryUI> Entries;
    bool Subscribed = false;
};

}
