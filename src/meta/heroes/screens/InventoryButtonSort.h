#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace game {

class Button;
class InventoryUI;

/// The button that switches the inventory's order, with the order's name.
class InventoryButtonSort final : public Component {
public:
    Handle<game::Button> Button;
    Handle<Label> Text;
    Handle<game::InventoryUI> InventoryUI;

    void SetInventoryUI(Handle<game::InventoryUI> inventory);
    void Refresh();
    void ChangeSortOrder();

private:
    void WhenCreated() override;
};

}
