/*
 * Drives the rename popup through its input field and its confirm handler and looks at three
 * outcomes: a refused name raises a message box and leaves the popup open, an accepted one reaches
 * the callback and closes the popup, and closing by hand reports nothing. Confirm makes one whole
 * attempt and returns the message shown, while Accepted gathers what the callback received.
 */
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "meta/menu/UI.h"
#include "meta/menu/players/ChangeNameUI.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/SystemMessageUI.h"
#include "support/EngineTest.h"
#include "support/game/MenuInterface.h"

namespace game {

namespace {

class ChangeNameTest : public EngineTest {
protected:
    ChangeNameTest() {
        Localization::LoadAtOnce();
        SpawnMenuInterface();
        Popup = UI::ShowPopup(Templates::Load<ChangeNameUI>("Players/ChangeName"));
        Popup->Init("Dusty", [this](const std::string& name) { Accepted.push_back(name); });
        RunFrames();
    }

    std::string Confirm(const std::string& name) {
        Popup->NameInput->SetText(name);
        Popup->OnConfirm();
        RunFrames();
        // An empty string means that no box is on screen, which is how a test tells an accepted
        // name from a refused one.
        return SystemMessageUI::CurrentBox ? SystemMessageUI::CurrentBox->MessageText->GetText() : "";
    }

    Handle<ChangeNameUI> Popup;
    std::vector<std::string> Accepted;
};

}

TEST_F(ChangeNameTest, ShowsTheCurrentNameAndKeepsARefusedOneAsTyped) {
    ASSERT_TRUE(Popup);
    EXPECT_EQ(Popup->NameInput->GetText(), "Dusty");
    const std::vector<std::pair<std::string, std::string>> refused = {{"Ann", "name_check.error.no_characters"},
                                                                      {"a<b>cd", "name_check.error.profanity"}};
    for (const auto& [name, key] : refused) {
        EXPECT_EQ(Confirm(name), Localized(key)) << name;
        // The box has to go before the next round, because Confirm reads whichever box is current
        // and could otherwise report the old message.
        SystemMessageUI::CurrentBox->Close();
        RunFrames();
        ASSERT_TRUE(Popup) << name;
        EXPECT_EQ(Popup->NameInput->GetText(), name);
    }
    EXPECT_TRUE(Accepted.empty());
}

TEST_F(ChangeNameTest, AnAcceptedNameClosesThePopupAndComesBackUntrimmed) {
    EXPECT_EQ(Confirm(" Rider "), "");
    EXPECT_FALSE(Popup);
    EXPECT_EQ(Accepted, std::vector<std::string>{" Rider "});
}

TEST_F(ChangeNameTest, ClosingGivesNoName) {
    Popup->Close();
    RunFrames();
    EXPECT_FALSE(Popup);
    EXPECT_TRUE(Accepted.empty());
}

}
