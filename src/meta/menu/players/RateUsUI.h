#pragma once

#include "meta/menu/settings/SupportMail.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <string>

namespace engine {

class SceneObject;

}

namespace game {

class Button;
class Text;

/// Asks whether the player likes the game. "Like" opens the store's rating and, the first time it succeeds, grants
/// gems; "Dislike" reveals a way to write to support; "Skip" closes. An answer stops the menu from asking again.
class RateUsUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    Handle<SceneObject> FeedbackPanel;
    Handle<SceneObject> RewardPanel;
    Handle<Text> GemsText;
    bool GemsRewardEnabled = true;
    int GemsRewards = 0;
    Handle<Button> LikeButton;
    Handle<Button> DisikeButton;
    Handle<Button> FeedbackButton;
    Handle<Button> SkipButton;
    bool AnalyticsSent = false;

    void OnLike();
    void OnDislike();
    void OnFeedback();
    void OnSkip();
    /// The close button and the back key skip.
    void Close() override;

    /// The letter to support, before it is opened.
    static std::string FeedbackAddress(const SupportMail::Facts& facts);

private:
    void WhenCreated() override;

    void MarkCompleted();
    void SendCloseEventOnce(const std::string& result);
    static void GrantGemsOnce(int gems);
};

}
