#pragma once

#include "meta/avatars/AvatarsConfig.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>
#include <vector>

namespace engine {

class SceneObject;

}

namespace game {

class Button;
class PlayerIconUI;
class SelectAvatarIconUI;
class Text;

/// The popup in which the player picks an avatar picture and a frame. A tap previews the pair; a locked part falls
/// back to the one in use, and only an unlocked choice can be used.
class SelectAvatarUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Button> UseButton;
    Handle<PlayerIconUI> SelectedAvatar;
    Handle<SelectAvatarIconUI> IconRef;
    Handle<SelectAvatarIconUI> FrameRef;
    Handle<Text> UnlockDescription;
    Handle<Button> AvatarTab;
    Handle<Button> FrameTab;
    Handle<SceneObject> AvatarPanel;
    Handle<SceneObject> FramePanel;
    Handle<SceneObject> FramesNotification;

    int32_t SelectedIcon = -1;  ///< The combined number being previewed.
    bool AvatarSelected = true;
    std::vector<Handle<SelectAvatarIconUI>> IconUIs;
    std::vector<Handle<SelectAvatarIconUI>> FrameUIs;

    void OnUse();
    void OnSelectAvatars();
    void OnSelectFrames();
    void OnSelect(const Handle<SelectAvatarIconUI>& tile, const AvatarsConfig::IconWithCondition& entry, bool isFrame);
    void Refresh();
    bool IsNew(int32_t index, bool isFrame) const;

    static int32_t GetAvatarIndex(int32_t number);
    static int32_t GetFrameIndex(int32_t number);

private:
    void WhenCreated() override;

    void MakeTiles(bool isFrame);
    Handle<SelectAvatarIconUI> MakeTile(int32_t index, bool isFrame);
    void MoveLockedTilesLast(const std::vector<Handle<SelectAvatarIconUI>>& tiles);
    void MarkTiles(const std::vector<Handle<SelectAvatarIconUI>>& tiles, int32_t selected, int32_t applied);
    void Describe(const Handle<SelectAvatarIconUI>& tile, const AvatarsConfig::IconWithCondition& entry);
    const std::vector<AvatarsConfig::IconWithCondition>& Entries(bool isFrame) const;
    static int32_t IndexOf(const std::vector<AvatarsConfig::IconWithCondition>& list,
                           const AvatarsConfig::IconWithCondition& entry);
};

}
