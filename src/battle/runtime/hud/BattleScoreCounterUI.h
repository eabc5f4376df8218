#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class IconWithTextUI;

/// Scores that the meta-game wants shown during a battle, each an icon and a text.
class BattleScoreCounterUI final : public Component {
public:
    struct Config {
        Handle<IconWithTextUI> Score;
        std::function<std::string()> GetScore;  ///< Asked every frame.
    };

    static inline Handle<BattleScoreCounterUI> Instance;

    Handle<IconWithTextUI> Score;  ///< The first row, and the original of the others.
    std::vector<Config> Scores;
    Event<> OnScoreAdded;  ///< After a row is added and shown.

    /// Adds one to the HUD's counter, if there is one.
    static void Set(const Ref<Sprite>& icon, std::function<std::string()> getScore);
    void Add(const Ref<Sprite>& icon, std::function<std::string()> getScore);
    /// Whether a row shows this icon. Never for no icon.
    bool ShowsIcon(const Ref<Sprite>& icon) const;

private:
    void WhenCreated() override;
    void EachFrame() override;

    void Refresh();
};

}
