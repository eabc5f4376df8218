#pragma once

#include "meta/clans/ClanInfo.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>

namespace engine {

class TextInput;

}

namespace game {

class ClanEditIconUI;
class ClanIconUI;
class ClanUI;
class Text;

/// The popup in which a player founds a clan for gems (name, description, emblem, open or by invitation, minimum
/// level), or in which the leader edits the clan, all but its name. It edits the record it was given in place.
class ClanCreateUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::ClanUI> ClanUI;                  ///< The clan screen opened after founding.
    Handle<game::ClanEditIconUI> ClanEditIconUI;  ///< The emblem picker.
    Handle<engine::TextInput> NameInput;
    Handle<engine::TextInput> DescriptionInput;
    Handle<Text> Header;
    Handle<Text> Type;
    Handle<Text> Level;
    Handle<Text> Price;
    std::int32_t LevelStep = 5;  ///< The minimum level moves by this much a press.
    Handle<ClanIconUI> ClanIcon;
    Handle<SceneObject> ButtonCreate;
    Handle<SceneObject> ButtonEdit;
    Handle<SceneObject> ButtonEditName;
    game::ClanInfo ClanInfo;

    /// A record without an id founds a clan; one with an id edits it.
    void Init(const game::ClanInfo& info);
    void Refresh();
    bool IsCreation() const { return ClanInfo.Id.empty(); }

    void OnEditClanIcon();
    void OnEditClanName();
    void OnEditClanDescription();
    void OnNextClanType();
    void OnPrevLevel();
    void OnNextLevel();
    void OnCreate();

    /// The shortest description, in letters, that is checked for bad words; shorter ones pass as they are.
    static constexpr int CheckedDescriptionLength = 4;
    /// Whether the description is long enough to be checked; letters are counted, not the bytes that hold them.
    static bool IsDescriptionChecked(const std::string& description);
    /// Whether the name and the description may be sent; the check shows its own message when not.
    static bool ValidateTexts(const std::string& name, const std::string& description);

private:
    void Create();
    void SaveEdit();
    void OnCreated(const std::string* error);
};

}
