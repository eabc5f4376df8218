#pragma once

#include "meta/clans/ClanGift.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>
#include <string>

namespace engine {

class Image;

}

namespace game {

class Text;

/// A gift that a member's purchase shares with the clan: its tier's caption and icon, who bought what, and the
/// button that collects it while its time lasts.
class ClanGiftPanelUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Text> Caption;
    Handle<Text> Description;
    Handle<Text> Timer;
    Handle<engine::Image> Icon;
    Handle<SceneObject> Collected;
    Handle<SceneObject> CollectButton;
    ClanGift Gift;
    /// Set by the gifts screen: tells it that this row's gift was collected, so that the screen's own list, from
    /// which it refills the rows, shows it collected too, and its badges follow.
    std::function<void(const ClanGift&)> OnCollected;

    void Init(const ClanGift& gift);
    void UpdateTimer();
    void Collect();

    /// What the gift's product is called: its id as a text key, else the product's own description key, else the
    /// text for a product without one.
    static std::string ProductText(const std::string& giftId, const std::string& productDescription);
    /// Seconds the gift can still be collected; below 1 it is over.
    static int RemainingSeconds(const ClanGift& gift, int collectTime, int now);

private:
    std::string SenderName() const;
};

}
