/*
 * Checks the popup that guards the deletion of an account: its confirm button stays locked until
 * the input holds exactly DELETE, and closing the popup takes it off the popup stack. The fixture
 * opens it from the game's template over a menu interface.
 */
#include "engine/scene/Templates.h"
#include "engine/ui/TextInput.h"
#include "meta/menu/UI.h"
#include "meta/menu/players/DeleteAccountConfirmationUI.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/Button.h"
#include "support/EngineTest.h"
#include "support/game/MenuInterface.h"

namespace game {

namespace {

class DeleteAccountConfirmationTest : public EngineTest {
protected:
    DeleteAccountConfirmationTest() {
        Localization::LoadAtOnce();
        SpawnMenuInterface();
        Popup = UI::ShowPopup(Templates::Load<DeleteAccountConfirmationUI>("Settings/DeleteAccountConfirmation"));
        RunFrames();
    }

    Handle<DeleteAccountConfirmationUI> Popup;
};

}

TEST_F(DeleteAccountConfirmationTest, OnlyTheWholeWordInCapitalsUnlocksTheButton) {
    ASSERT_TRUE(Popup);
    EXPECT_FALSE(Popup->ConfirmButton->Interactable());
    const std::vector<std::pair<std::string, bool>> cases = {{"DELETE", true},   {"delete", false}, {"DELETE ", false},
                                                             {" DELETE", false}, {"DELET", false},  {"", false}};
    // The cases share one popup, and the one that unlocks comes first, so the second case also
    // shows that the button locks again once the text stops matching.
    for (const auto& [typed, unlocked] : cases) {
        Popup->Input->SetText(typed);
        EXPECT_EQ(Popup->ConfirmButton->Interactable(), unlocked) << '"' << typed << '"';
    }
}

TEST_F(DeleteAccountConfirmationTest, ClosingLeavesNoPopupOnTheStack) {
    ASSERT_TRUE(Popup);
    EXPECT_EQ(UI::PopupsCount(), 1);
    Popup->Close();
    RunFrames();
    EXPECT_FALSE(Popup);
    EXPECT_EQ(UI::PopupsCount(), 0);
}

}
