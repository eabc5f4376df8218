#pragma once

#include "engine/scene/Component.h"
#include "meta/modes/rollback/IRollView.h"

#include <functional>

namespace engine {
class Image;
}

namespace game {

class Button;
class RollbackBonusStars;
class RollbackChainBonusConfig;
class Text;

/// One bonus on offer: title, the description at the level it would reach, icon, stars and the button that picks it.
class RollbackSelectBonusPanel final : public Component, public IRollView<struct RollbackSelectBonusPanelData> {
public:
    /// What one panel shows.
    using Data = RollbackSelectBonusPanelData;

    Handle<Text> Title;                ///< Optional.
    Handle<Text> Description;          ///< Optional.
    Handle<engine::Image> Icon;        ///< Optional.
    Handle<game::Button> Button;       ///< Optional.
    Handle<RollbackBonusStars> Stars;  ///< Optional.
    std::function<void()> OnSelectAction;

    void SetTo(const Data& data) override;
    void SetTo(const Ref<RollbackChainBonusConfig>& bonus, int level, std::function<void()> onSelect);
    void Select();

private:
    void WhenCreated() override;
};

/// A bonus at its current level, with the action of picking it (none in a roll).
struct RollbackSelectBonusPanelData {
    Ref<RollbackChainBonusConfig> Bonus;
    int Level = 0;
    std::function<void()> OnSelect;

    static RollbackSelectBonusPanelData Create(Ref<RollbackChainBonusConfig> bonus, int level,
                                               std::function<void()> onSelect = {});
};

}
