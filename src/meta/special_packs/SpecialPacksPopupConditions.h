#pragma once

#include "meta/menu/VisualConfig.h"
#include "meta/special_packs/SupportingGiftConfig.h"

/// The main menu's rules for the special packs and the supporting gift.
namespace game::PopupShowConditions {

/// A category started as the main menu loaded, or the popup has not opened by itself today while one runs. Its
/// action opens the popup on the category shown longest ago and records that showing.
class SpecialPacks final : public VisualConfig::PopupShowConfig::ICanShow {
public:
    bool UpdateShowStatus() override;
    UI::PopupAction DoShow(UI::PopupAction defaultAction) override;
};

/// Some gift's condition holds and that gift has not been shown today.
class SupportingGift final : public VisualConfig::PopupShowConfig::ICanShow {
public:
    Ref<SupportingGiftConfig> Config;

    bool UpdateShowStatus() override;

    /// The gift was not shown today.
    static bool CanShow(const SupportingGiftConfig::Gift& gift);
    /// Stores today, never moving the stored day back.
    static void MarkShowed(const SupportingGiftConfig::Gift& gift);
};

}
