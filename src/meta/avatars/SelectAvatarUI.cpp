/*
 * Builds a tile for each picture and frame of the configuration, then previews, describes and
 * applies the player's choice. The previewed pair lives in SelectedIcon as one combined number: a
 * tap or a tab switch goes through OnSelect, which rewrites it, redraws the preview and the marks
 * and sets the use button, and only OnUse hands it to the profile. A tile's place in IconUIs or
 * FrameUIs equals its entry's index in the configuration, and lookups both ways rest on that.
 * Tiles must be made before MarkShowed, which would otherwise clear the new marks they read.
 */
#include "meta/avatars/SelectAvatarUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "meta/avatars/AvatarComponent.h"
#include "meta/avatars/PlayerIconUI.h"
#include "meta/avatars/SelectAvatarIconUI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ModalWindow.h"

#include <algorithm>

namespace game {

DESCRIBE(SelectAvatarUI, BehaviourWithPlayerProfile) {
    FIELD(UseButton);
    FIELD(SelectedAvatar);
    FIELD(IconRef);
    FIELD(FrameRef);
    FIELD(UnlockDescription);
    FIELD(AvatarTab);
    FIELD(FrameTab);
    FIELD(AvatarPanel);
    FIELD(FramePanel);
    FIELD(FramesNotification);
    METHOD(OnSelectAvatars);
    METHOD(OnSelectFrames);
}

// A missing choice reads as the first picture: -1 % 1000 is -1, raised to 0, while 2005 gives 5.
int32_t SelectAvatarUI::GetAvatarIndex(int32_t number) {
    return std::max(0, AvatarsConfig::AvatarPart(number));
}

int32_t SelectAvatarUI::GetFrameIndex(int32_t number) {
    return std::max(0, AvatarsConfig::FramePart(number));
}

const std::vector<AvatarsConfig::IconWithCondition>& SelectAvatarUI::Entries(bool isFrame) const {
    const AvatarsConfig& config = *Profile().Avatar().Config();
    return isFrame ? config.Frames : config.Avatars;
}

// Pointer distance, so the entry must be a reference into this very list; a copy would give a
// meaningless index.
int32_t SelectAvatarUI::IndexOf(const std::vector<AvatarsConfig::IconWithCondition>& list,
                                const AvatarsConfig::IconWithCondition& entry) {
    return static_cast<int32_t>(&entry - list.data());
}

void SelectAvatarUI::WhenCreated() {
    // Off first, because MakeTile turns it on for a new frame.
    FramesNotification->SetActive(false);
    UseButton->onClick().Add(this, &SelectAvatarUI::OnUse);
    if (!HasProfile() || !Profile().Avatar().Config()) {
        return;
    }
    SelectedIcon = Profile().Avatar().Icon();
    MakeTiles(false);
    MakeTiles(true);
    IconRef->GetSceneObject().SetActive(false);
    FrameRef->GetSceneObject().SetActive(false);
    // Runs before Refresh hides the frame panel, since tiles inactive in the hierarchy are not
    // moved.
    MoveLockedTilesLast(IconUIs);
    MoveLockedTilesLast(FrameUIs);
    if (SelectedIcon == -1 && !IconUIs.empty()) {
        OnSelect(IconUIs.front(), Entries(false).front(), false);
    }
    Profile().Avatar().MarkShowed();
    Refresh();
}

void SelectAvatarUI::MakeTiles(bool isFrame) {
    const int32_t count = static_cast<int32_t>(Entries(isFrame).size());
    std::vector<Handle<SelectAvatarIconUI>>& tiles = isFrame ? FrameUIs : IconUIs;
    for (int32_t index = 0; index < count; ++index) {
        tiles.push_back(MakeTile(index, isFrame));
    }
}

Handle<SelectAvatarIconUI> SelectAvatarUI::MakeTile(int32_t index, bool isFrame) {
    const Handle<SelectAvatarIconUI>& tileTemplate = isFrame ? FrameRef : IconRef;
    const Handle<SelectAvatarIconUI> tile = Instantiate(tileTemplate, tileTemplate->GetTransform().Parent());
    const AvatarsConfig::IconWithCondition& entry = Entries(isFrame)[static_cast<size_t>(index)];
    const bool unlocked = Profile().Avatar().IsUnlocked(index, isFrame);
    // A hidden tile is still made and stored, so the places after it keep matching the
    // configuration.
    tile->GetSceneObject().SetActive(unlocked || !entry.HideLocked);
    tile->Icon->SetSprite(entry.Icon);
    // The click looks the entry up again by index and does nothing if the popup or the tile is
    // gone.
    const Handle<SelectAvatarUI> self = this;
    tile->SelectButton->onClick().Add(this, [self, tile, index, isFrame] {
        if (self && tile) {
            self->OnSelect(tile, self->Entries(isFrame)[static_cast<size_t>(index)], isFrame);
        }
    });
    tile->Locked->SetActive(!unlocked);
    const bool isNew = !tile->Locked->IsActiveSelf() && IsNew(index, isFrame);
    tile->IsNew->SetActive(isNew);
    if (isNew && isFrame) {
        FramesNotification->SetActive(true);
    }
    return tile;
}

// Changes only the order on screen, not the vectors. Going front to back keeps the locked tiles in
// order among themselves: with 1 and 2 of four locked, 0 1 2 3 becomes 0 2 3 1, then 0 3 1 2.
void SelectAvatarUI::MoveLockedTilesLast(const std::vector<Handle<SelectAvatarIconUI>>& tiles) {
    for (const Handle<SelectAvatarIconUI>& tile : tiles) {
        if (tile->GetSceneObject().IsActiveInHierarchy() && tile->Locked->IsActiveInHierarchy()) {
            tile->GetTransform().SetAsLastSibling();
        }
    }
}

bool SelectAvatarUI::IsNew(int32_t index, bool isFrame) const {
    return index != 0 && Profile().Avatar().IsNew(index, isFrame);
}

void SelectAvatarUI::Refresh() {
    AvatarPanel->SetActive(AvatarSelected);
    FramePanel->SetActive(!AvatarSelected);
    AvatarTab->SetInteractable(!AvatarSelected);
    FrameTab->SetInteractable(AvatarSelected);
    if (AvatarSelected) {
        // With no tiles the upper limit is -1, so nothing is selected and Entries, which needs a
        // configuration, is not called.
        const int32_t index = std::min(GetAvatarIndex(SelectedIcon), static_cast<int32_t>(IconUIs.size()) - 1);
        if (index >= 0) {
            OnSelect(IconUIs[static_cast<size_t>(index)], Entries(false)[static_cast<size_t>(index)], false);
        }
        return;
    }
    const int32_t index = std::min(GetFrameIndex(SelectedIcon), static_cast<int32_t>(FrameUIs.size()) - 1);
    if (index >= 0) {
        OnSelect(FrameUIs[static_cast<size_t>(index)], Entries(true)[static_cast<size_t>(index)], true);
    }
    // The pictures tab returns earlier, so the hint about new frames stays until the frames are
    // opened.
    FramesNotification->SetActive(false);
}

void SelectAvatarUI::OnSelect(const Handle<SelectAvatarIconUI>& tile, const AvatarsConfig::IconWithCondition& entry,
                              bool isFrame) {
    const AvatarComponent& avatar = Profile().Avatar();
    int32_t avatarIndex = isFrame ? GetAvatarIndex(SelectedIcon) : IndexOf(Entries(false), entry);
    int32_t frameIndex = isFrame ? IndexOf(Entries(true), entry) : GetFrameIndex(SelectedIcon);
    const int32_t appliedAvatar = GetAvatarIndex(avatar.Icon());
    const int32_t appliedFrame = GetFrameIndex(avatar.Icon());
    // The part not tapped falls back when locked: with 1003 in use and locked picture 7 previewed,
    // tapping frame 4 puts picture 3 back and yields 4003. The tapped part stays even when locked;
    // Describe then disables the use button.
    if (isFrame && !avatar.IsUnlocked(avatarIndex, false)) {
        avatarIndex = appliedAvatar;
    }
    if (!isFrame && !avatar.IsUnlocked(frameIndex, true)) {
        frameIndex = appliedFrame;
    }
    SelectedIcon = AvatarsConfig::Combine(avatarIndex, frameIndex);
    SelectedAvatar->SetIcon(SelectedIcon);
    MarkTiles(IconUIs, avatarIndex, appliedAvatar);
    MarkTiles(FrameUIs, frameIndex, appliedFrame);
    Describe(tile, entry);
}

void SelectAvatarUI::MarkTiles(const std::vector<Handle<SelectAvatarIconUI>>& tiles, int32_t selected,
                               int32_t applied) {
    for (size_t index = 0; index < tiles.size(); ++index) {
        tiles[index]->Selected->SetActive(static_cast<int32_t>(index) == selected);
        tiles[index]->Applied->SetActive(static_cast<int32_t>(index) == applied);
    }
}

void SelectAvatarUI::Describe(const Handle<SelectAvatarIconUI>& tile, const AvatarsConfig::IconWithCondition& entry) {
    if (entry.Condition) {
        // Testing the tapped entry is enough: OnSelect has already replaced a locked other part
        // with the one in use.
        const bool unlocked = Profile().Avatar().IsUnlocked(entry);
        UseButton->SetInteractable(unlocked);
        if (unlocked) {
            tile->IsNew->SetActive(false);
        }
        UnlockDescription->SetText(entry.Condition->GetDescription());
        return;
    }
    tile->IsNew->SetActive(false);
    UseButton->SetInteractable(true);
    UnlockDescription->SetText(entry.UnlockedText.empty() ? std::string() : Localization::Get(entry.UnlockedText));
}

void SelectAvatarUI::OnUse() {
    // Still -1 when no tiles could be made for want of a profile or configuration.
    if (SelectedIcon < 0) {
        return;
    }
    Profile().Avatar().Change(SelectedIcon);
    if (const Handle<ModalWindow> window = GetComponent<ModalWindow>()) {
        window->Close();
    }
}

void SelectAvatarUI::OnSelectAvatars() {
    AvatarSelected = true;
    Refresh();
}

void SelectAvatarUI::OnSelectFrames() {
    AvatarSelected = false;
    Refresh();
}

}
