#pragma once

#include "engine/scene/Component.h"
#include "modes/virus_lab/objects/farms/VirusLabFarmSkill.h"

#include <cstdint>

namespace engine {
class Label;
class SceneObject;
}

namespace game {

class Button;
class VirusLabFarm;

/// One skill row of the farm window, income or capacity: level against the cap of the farm level, the value now and
/// after the next level, and its cash price.
class VirusLabFarmUpgradeUI final : public Component {
public:
    VirusLabFarmSkill Type = VirusLabFarmSkill::Income;
    Handle<engine::Label> LevelText;  ///< Optional, as every view of the row.
    Handle<engine::Label> CurrentValueText;
    Handle<engine::SceneObject> ValueArrow;
    Handle<engine::Label> NextValueText;
    Handle<engine::Label> MaxCurrentValueText;
    Handle<Button> BuyButton;
    Handle<engine::Label> PriceText;
    Handle<engine::SceneObject> BuyContainer;
    Handle<engine::SceneObject> MaxContainer;
    Handle<engine::Label> FarmLevelText;

    Ref<VirusLabFarm> Farm;
    Callback OnUpgraded;

    void SetTo(Ref<VirusLabFarm> farm, Callback onUpgraded);
    void Buy();

private:
    void WhenCreated() override;
    std::int32_t Level() const;
    float ValueAt(std::int32_t level) const;
    std::int32_t Price() const;
    bool CanUpgrade() const;
};

}
