/*
 * Shows one section heading in the recycled list. SetRefreshData stores the host's callback and
 * the cell index, then draws at once; a later RefreshCellView calls the host again with that
 * index.
 */
#include "meta/heroes/screens/InventoryTitleView.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

DESCRIBE(InventoryTitleView, ListCell) {
    FIELD(Title);
    FIELD(Power);
    FIELD(Icon);
    FIELD(PowerPanel);
}

void InventoryTitleView::SetTo(const std::string& title, const std::string& power, const Ref<Sprite>& icon) {
    Title->SetText(title);
    Power->SetText(power);
    if (icon) {
        Icon->SetSprite(icon);
    }
    // Set both ways, because a reused cell may come from a section without a power text, such as
    // the one for other items.
    PowerPanel->SetActive(!power.empty());
}

void InventoryTitleView::SetRefreshData(std::function<void(InventoryTitleView&, int)> refresh, int dataIndex) {
    Refresh = std::move(refresh);
    DataIndex = dataIndex;
    RefreshCellView();
}

void InventoryTitleView::RefreshCellView() {
    if (Refresh) {
        Refresh(*this, DataIndex);
    }
}

}
