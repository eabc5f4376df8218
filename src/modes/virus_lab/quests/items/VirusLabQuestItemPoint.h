#pragma once

#include "engine/scene/Component.h"

namespace game {

class Drop;
class VirusLabQuestItemConfig;

/// A quest item placed once in the level: its pick-up lies there at every scene start until the hero takes it, and
/// only while the item is of use.
class VirusLabQuestItemPoint final : public Component {
public:
    int PointId = 0;  ///< Unique within the level.
    Ref<VirusLabQuestItemConfig> Item;
    bool ShowPreview = true;  ///< For the level editor only.

    bool IsCollected() const;
    /// Places the pick-up when the item is set, not collected and useful.
    void Init();
    /// The hero took the pick-up.
    void Collect();
    void RefreshPreview() {}
};

}
