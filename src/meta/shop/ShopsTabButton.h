#pragma once

#include "engine/scene/Component.h"
#include "meta/shop/ShopType.h"

namespace game {

class Button;
class ShowNotificationUI;

/// One tab of the shop tab's bar: which shop it opens, its button in the bar and its badge.
class ShopsTabButton final : public Component {
public:
    game::ShopType ShopType = game::ShopType::Main;
    Handle<game::Button> Button;
    Handle<ShowNotificationUI> NotificationUI;  ///< Optional.
};

}
