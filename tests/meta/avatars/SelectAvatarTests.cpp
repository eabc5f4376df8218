/*
 * Drives the avatar selection popup over a loaded profile and checks which tiles are marked and
 * what is stored. A stored number is split into a picture tile and a frame tile when the popup
 * opens; taps change the popup's own SelectedIcon, and OnUse writes it back to the profile. The
 * tests call the popup's handlers directly in place of real taps. The profile must be current and
 * the menu interface spawned before the popup is opened.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "meta/avatars/AvatarComponent.h"
#include "meta/avatars/SelectAvatarIconUI.h"
#include "meta/avatars/SelectAvatarUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/Button.h"
#include "support/EngineTest.h"
#include "support/game/MenuInterface.h"

namespace game {
namespace {

/// The content's selection popup over a current profile with the content's four pictures and three frames.
class SelectAvatarTest : public EngineTest {
protected:
    SelectAvatarTest() {
        Localization::LoadAtOnce();
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(),
                                     ProfileConfigs{Assets::Require<AvatarsConfig>("AvatarsConfig")});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        SpawnMenuInterface();
    }

    // A test that needs a certain stored avatar sets it before calling this, since the popup takes
    // its starting selection from the profile. The frames run here let the popup settle before its
    // tiles are read.
    Handle<SelectAvatarUI> Open() {
        const Handle<SelectAvatarUI> popup = UI::ShowPopup(Templates::Load<SelectAvatarUI>("Players/SelectAvatar"));
        RunFrames();
        return popup;
    }

    static bool Marked(const Handle<SceneObject>& mark) { return mark->IsActiveSelf(); }

    Ref<PlayerProfile> Profile;
};

TEST_F(SelectAvatarTest, ANewPlayerStartsOnTheFirstPictureInTheFirstFrame) {
    const Handle<SelectAvatarUI> popup = Open();
    // Both lists have four tiles, so 3 is the last index in either.
    ASSERT_EQ(popup->IconUIs.size(), 4u);
    ASSERT_EQ(popup->FrameUIs.size(), 4u);
    // The profile still holds -1, never chosen, while the popup shows 0, the first picture in the
    // first frame.
    EXPECT_EQ(popup->SelectedIcon, 0);
    EXPECT_TRUE(Marked(popup->IconUIs[0]->Selected));
    EXPECT_TRUE(Marked(popup->IconUIs[0]->Applied));
    EXPECT_TRUE(popup->UseButton->Interactable());
}

// Starts from picture 2 in frame 1. Picking picture 3 keeps the frame, giving 1003; picking frame
// 2 then keeps the picture, giving 2 x 1000 + 3 = 2003.
TEST_F(SelectAvatarTest, TappingAPictureThenAFrameCombinesThemAndUseStoresThePair) {
    Profile->Avatar().Change(1002);
    const Handle<SelectAvatarUI> popup = Open();
    EXPECT_TRUE(Marked(popup->IconUIs[2]->Selected));
    popup->OnSelect(popup->IconUIs[3], Profile->Avatar().Config()->Avatars[3], false);
    popup->OnSelectFrames();
    popup->OnSelect(popup->FrameUIs[2], Profile->Avatar().Config()->Frames[2], true);
    EXPECT_EQ(popup->SelectedIcon, 2003);
    EXPECT_TRUE(Marked(popup->FrameUIs[2]->Selected));
    // Applied follows the stored avatar and Selected the pending choice, so frame 1 stays applied
    // until OnUse.
    EXPECT_TRUE(Marked(popup->FrameUIs[1]->Applied));
    popup->OnUse();
    // Closing takes effect over the following frames; after them the handle to the popup tests
    // false.
    RunFrames();
    EXPECT_EQ(Profile->Avatar().Icon(), 2003);
    EXPECT_FALSE(popup);
}

// 9099 asks for picture 99 and frame 9, which both clamp to tile 3.
TEST_F(SelectAvatarTest, AStoredNumberPastTheListsSelectsTheLastTiles) {
    Profile->Avatar().Change(9099);
    const Handle<SelectAvatarUI> popup = Open();
    EXPECT_TRUE(Marked(popup->IconUIs[3]->Selected));
    popup->OnSelectFrames();
    EXPECT_TRUE(Marked(popup->FrameUIs[3]->Selected));
}

// These helpers split a number without knowing the lists, so they bound it from below but not from
// above: 2005 gives picture 5 although the popup has four picture tiles. For -1 the remainder is
// -1 and is raised to 0.
TEST_F(SelectAvatarTest, TheIndicesOfANumberNeverGoBelowZero) {
    EXPECT_EQ(SelectAvatarUI::GetAvatarIndex(-1), 0);
    EXPECT_EQ(SelectAvatarUI::GetFrameIndex(-1), 0);
    EXPECT_EQ(SelectAvatarUI::GetAvatarIndex(2005), 5);
    EXPECT_EQ(SelectAvatarUI::GetFrameIndex(2005), 2);
}

}
}
