#pragma once

#include "core/pools/BehavioursPoolList.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

class Button;
class FrontierSkillItemUI;
class FrontierSkillUpgradeUI;
class Text;

/// The frontier skills: a section of common skills and one of the season's own, each a row of tiles with its
/// progress; a tile opens the skill's upgrade popup. Lacking coins leads to the offer.
class FrontierUpgradeUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    Handle<Transform> CommonSkillsParent;
    Handle<Transform> HeroSkillsParent;
    Handle<Text> CommonProgressText;
    Handle<Text> HeroProgressText;
    Handle<FrontierSkillUpgradeUI> SkillUpgradeUI;  ///< The popup's template.
    Handle<game::Button> OfferButton;
    Handle<SceneObject> OfferDailyIndicator;
    std::function<void()> OnNotEnoughCoinsCallback;

    void Refresh();
    /// "{0}/{1}": the levels of the skills from, to, against their maximum.
    std::string SectionProgress(std::int32_t from, std::int32_t to) const;
    void RefreshOffer();
    void OpenOffer();
    void OpenUpgrade(std::int32_t index);
    void OnNotEnoughCoins();
    void SetNotEnoughCoinsAction(std::function<void()> action) { OnNotEnoughCoinsCallback = std::move(action); }
    void Close() override;

private:
    BehavioursPoolList<FrontierSkillItemUI> _common;
    BehavioursPoolList<FrontierSkillItemUI> _hero;

    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void FillSection(BehavioursPoolList<FrontierSkillItemUI>& pool, std::int32_t from, std::int32_t to);
};

}
