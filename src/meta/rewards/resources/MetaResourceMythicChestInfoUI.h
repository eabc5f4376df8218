#pragma once

#include "meta/menu/IIconUIDataTooltip.h"

namespace engine {
class Label;
}

namespace game {

class ItemListUI;
class MetaResourceMythicChestConfig;

/// The popup that a tap on a mythic chest's icon opens: what the chest lets the player choose from, and what it is.
class MetaResourceMythicChestInfoUI final : public IIconUIDataTooltip {
public:
    Handle<ItemListUI> Rewards;
    Handle<Label> Description;

    /// The chest's rewards, equal ones shown once with their summed amount, and its description.
    void Init(const MetaResourceMythicChestConfig& chest);
    /// Shows the chest behind a resource reward of a mythic chest; anything else leaves the popup as it is.
    void Init(const Ref<IIconUIData>& item) override;

private:
    DESCRIBED;
};

}
