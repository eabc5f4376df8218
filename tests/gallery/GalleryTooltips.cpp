/*
 * Gives two tooltip holders their texts at start. The offer also gets an icon, a price and a
 * callback, through which its button leads back to Buy.
 */
#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/tooltips/TextWithButtonTooltip.h"
#include "presentation/widgets/tooltips/TextWithTitleTooltip.h"

namespace game {

/// Fills the two kinds of tooltip whose content only code can give.
class GalleryTooltips final : public Component {
public:
    Handle<TitleWithDescriptionShowTooltip> TitleHolder;
    Handle<TextWithButtonShowTooltip> ButtonHolder;
    // Counts presses of the offer's button.
    int Purchases = 0;

private:
    void WhenStarted() override {
        TitleHolder->SetTo(Localized("gallery.tip.title"), Localized("gallery.tip.long"));
        // The callback holds a handle to this component, which must still exist when the button is
        // pressed.
        ButtonHolder->SetTo(Localized("gallery.tip.offer"), Localized("gallery.buy"),
                            Assets::Require<Sprite>("UI/Icons/Gem"), "40", [self = Handle(this)] { self->Buy(); });
    }

    void Buy() {
        ++Purchases;
        ButtonHolder->Hide();
    }
};

DESCRIBE(GalleryTooltips, Component) {
    FIELD(TitleHolder);
    FIELD(ButtonHolder);
    FIELD(Purchases);
}

}
