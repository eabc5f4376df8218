#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/ui/PointerEvent.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/rewards/cosmetic/MiningToolType.h"
#include "presentation/localisation/ShownLanguage.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace engine {
class Image;
class RectTransform;
}

namespace game {

class Button;
class DragReceiverUI;
class IReplenishingResource;
class IResource;
class MiningComponent;
class MiningConfig;
class Text;

/// A tool of the mining tool bar: its icon and stock, the shovel's refill timer, an advertisement offer while the
/// stock is empty, a tap that selects the tool and an icon that can be dragged onto the field.
class ToolButtonUI final : public BehaviourWithPlayerProfile {
public:
    MiningToolType ToolType = MiningToolType::Shovel;
    Handle<engine::Image> Icon;
    Handle<Text> CountText;
    Handle<engine::SceneObject> ReplenishTimeContainer;  ///< Optional.
    Handle<Text> ReplenishTimeText;
    Handle<DragReceiverUI> DragReceiver;
    Handle<game::Button> Button;
    Handle<engine::RectTransform> DragContainer;  ///< The layer the icon moves into while dragged.
    Handle<engine::RectTransform> IconContainer;  ///< The part of the button that is dragged.
    Handle<engine::SceneObject> Selected;
    Handle<engine::SceneObject> AdsButtonContainer;
    Handle<game::Button> AdsButton;
    Handle<engine::Image> AdsToolIcon;
    Handle<Text> AdsToolReceiveCountText;
    Handle<Text> AttemptsLeftText;

    Event<> OnClicked;
    /// Screen positions of the pointer.
    Event<Vector2> OnBeginDragEvent;
    Event<Vector2> OnDragEvent;
    Event<Vector2> OnEndDragEvent;

    IResource* ToolResource() const { return _toolResource; }
    IReplenishingResource* ReplenishingToolResource() const { return _replenishingToolResource; }
    const Handle<engine::Transform>& OriginalIconParent() const { return _originalIconParent; }

    static game::MiningComponent& MiningComponent();
    static const MiningConfig& Config();

    void Refresh();
    void RefreshAds();
    void RefreshCount();
    void RefreshReplenishingCount();
    void RefreshCommonCount();
    void OnAdsButton();
    void Clicked();
    void OnBeginDrag(const engine::PointerEvent& event);
    void OnDrag(const engine::PointerEvent& event);
    void OnEndDrag(const engine::PointerEvent& event);
    void SetDraggedPosition(const engine::PointerEvent& event);
    void SetSelected(bool isSelected);

private:
    IResource* _toolResource = nullptr;
    IReplenishingResource* _replenishingToolResource = nullptr;  ///< The same stock when it refills over time.
    Handle<engine::Transform> _originalIconParent;
    /// Where the icon stood under its button when the drag began. Kept locally rather than in the world, so that
    /// the icon returns to its button even when the layout or the window's opening moved the button since.
    Vector2 _originalPosition;
    /// What the texts were last written from: the bar refreshes every frame, its texts only when these change.
    std::optional<std::int32_t> _shownAttempts;
    std::optional<std::pair<std::int32_t, std::int32_t>> _shownCount;  ///< The stock and its most; 0 without one.
    std::optional<std::int32_t> _shownRemainTime;
    ShownLanguage _shownLanguage;

    /// Whether the language changed since the texts were last written; forgets what they showed if it did.
    bool LanguageChanged();

    void WhenCreated() override;
    void EachFrame() override;
};

}
