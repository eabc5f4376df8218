#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

class Button;
class IdleMinerComponent;
class Text;

/// The idle-miner screen's button that buys the next worker level for every worker at once. It shows the level to
/// buy and its price, in red while the coins are short; a press then opens the discount pack instead.
class IdleMinerWorkerButton final : public Component {
public:
    int WorkerIndex = 0;  ///< Set in the scene; every button shows worker 0.
    Handle<game::Button> Button;
    Handle<engine::Image> ButtonImage;
    Handle<game::Text> LabelText;
    Handle<game::Text> PriceText;
    Color EnabledColor = Color::White;
    Color DisabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    Color NotEnoughPriceColor{1.0f, 0.0f, 0.0f, 1.0f};

    bool CanAfford() const { return _canAfford; }
    Color OriginalPriceColor() const { return _originalPriceColor; }
    IdleMinerComponent* Component() const;

    void Refresh();
    void SetDisabled(bool disabled);
    void SaveOriginalPriceColor();
    void OnButtonClicked();
    static void RefreshAllWorkerButtons();

private:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    bool _canAfford = false;
    Color _originalPriceColor{0.0f, 0.0f, 0.0f, 0.0f};
};

}
