#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace engine {

class SceneObject;

}

namespace game {

class Button;
class PlayerIconUI;
class Text;
struct LookupAccount;

/// One row of the server selection: an account on a server, or the offer of a new profile there.
class ServerSelectionRow final : public Component {
public:
    Handle<game::Button> Button;
    Handle<Text> ServerNameText;             ///< Optional.
    Handle<Text> PlayerNameText;             ///< Optional.
    Handle<Text> PlayerPowerText;            ///< Optional.
    Handle<Text> LevelsText;                 ///< Optional.
    Handle<Text> LastDateText;               ///< Optional.
    Handle<PlayerIconUI> Avatar;             ///< Optional.
    Handle<SceneObject> CurrentServerBadge;  ///< Optional.
    std::function<void()> OnClick;           ///< None: a tap does nothing.

    /// An account: none shows an empty name, power 0, level 0 and avatar 0.
    void SetExisting(const std::string& serverName, const LookupAccount* account, int days, bool isCurrent,
                     std::function<void()> onClick);
    void SetNew(const std::string& serverName, int days, std::function<void()> onClick);

private:
    void WhenCreated() override;
    void OnTap();
};

}
