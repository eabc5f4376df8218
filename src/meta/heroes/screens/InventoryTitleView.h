#pragma once

#include "engine/ui/RecyclingList.h"

#include <functional>
#include <string>

namespace engine {

class Image;
class Label;

}

namespace game {

/// The heading of a section of the inventory: its name, and the power its items give.
class InventoryTitleView final : public ListCell {
public:
    Handle<Label> Title;
    Handle<Label> Power;
    Handle<engine::Image> Icon;
    Handle<SceneObject> PowerPanel;
    std::function<void(InventoryTitleView&, int)> Refresh;

    /// A missing icon keeps the template's.
    void SetTo(const std::string& title, const std::string& power, const Ref<Sprite>& icon);
    void SetRefreshData(std::function<void(InventoryTitleView&, int)> refresh, int dataIndex);
    void RefreshCellView() override;
};

}
