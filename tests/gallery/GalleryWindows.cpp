/*
 * Opens popups, message boxes and an input blocker on request, one kind for each method. Answers
 * come back through callbacks that write to a label: a fixed word for yes or no, an index for a
 * choice. The callbacks hold the label's handle and not this component, so they don't depend on it
 * staying alive.
 */
#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/ProfanityFilterConfig.h"
#include "presentation/widgets/InputBlockerUI.h"
#include "presentation/widgets/SystemMessageUI.h"

namespace game {

/// Opens the gallery's popups and message boxes, and shows how they were answered.
class GalleryWindows final : public Component {
public:
    Handle<Label> Answer;

    void Open(const std::string& templateName) { Instantiate(Templates::Require(templateName)); }

    void Ask() {
        SystemMessageUI::Show(Localized("gallery.question"), Localized("common.yes"), Localized("common.no"),
                              Answering("yes"), Answering("no"));
    }

    void Choose() {
        // Writes the index of the chosen entry, not its name.
        const auto chosen = [answer = Answer](int index) { answer->SetText(ToText(index)); };
        SystemMessageUI::Show(Localized("gallery.choice"), {"Dry Flats", "Rust Canyon", "Salt Mines"},
                              Localized("common.ok"), chosen);
    }

    /// The banner is "Victory" or "Defeat".
    void ShowResult(const std::string& banner) {
        // The banner's name selects both texts and the picture: "Victory" gives
        // "gallery.Victory.text", "gallery.Victory.title" and "UI/Banners/Victory". Its case
        // therefore matters.
        SystemMessageUI::Show({
            .MainText = Localized("gallery." + banner + ".text"),
            .Caption = Localized("gallery." + banner + ".title"),
            .OkButtonText = Localized("common.continue"),
            .Banner = Assets::Require<Sprite>("UI/Banners/" + banner),
        });
    }

    void Block() {
        InputBlockerUI::Show();
        // Blocked input can't be used to lift the block, so a timer does it after 2 seconds.
        CallAfter(2.0f, &GalleryWindows::Unblock);
    }

    void CheckName(const std::string& name) { ProfanityFilterConfig::Validate(name); }

private:
    // Starts on creation to give the filter time to load before CheckName uses it.
    void WhenCreated() override { ProfanityFilterConfig::LoadAsync(); }
    void Unblock() { InputBlockerUI::Hide(); }

    Callback Answering(std::string text) const {
        return [answer = Answer, text] { answer->SetText(text); };
    }
};

DESCRIBE(GalleryWindows, Component) {
    // A scene that never asks anything can leave the label out; Ask and Choose need it for their
    // answers.
    FIELD(Answer).Optional();
    METHOD(Open);
    METHOD(Ask);
    METHOD(Choose);
    METHOD(ShowResult);
    METHOD(Block);
    METHOD(CheckName);
}

}
