#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Label;
}

namespace game {

class Hero;

/// The standings of a fight between players: how many are left, the player's place, and the rows up to it.
class BattlePVPUI final : public Component {
public:
    struct ParticipantUI {
        Handle<SceneObject> Container;
        Handle<Label> NameText;
        Handle<Label> ScoreText;
        Handle<Label> PlaceText;
    };

    static inline Handle<BattlePVPUI> Instance;
    static inline std::function<int(Hero&)> GetScoreImpl;
    static inline std::function<std::string(Hero&)> GetScoreTextImpl;

    Handle<Label> ParticipantsCountText;
    Handle<Label> CurrentPlace;
    Handle<Label> CurrentPlaceSuffix;
    std::vector<ParticipantUI> ParticipantUis;

    /// Shows the HUD's standings, if it has any. They stay hidden until then.
    static void Init(std::function<int(Hero&)> getScore, std::function<std::string(Hero&)> getScoreText);
    static int GetScore(Hero& hero);
    static std::string GetScoreText(Hero& hero);

private:
    void WhenCreated() override;
    void EachFrame() override;

    void Refresh();
    void RankHeroes();
    void ShowRows(int livingCount, int playerIndex);

    std::vector<Handle<Hero>> _ranking;
};

}
