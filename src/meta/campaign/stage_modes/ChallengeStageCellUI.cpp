/*
 * Fills one cell of the stages list from the values its caller passes in, without reading the
 * profile itself. Every widget is optional, so a cell template may leave out those it does not
 * need.
 */
#include "meta/campaign/stage_modes/ChallengeStageCellUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "meta/campaign/stage_modes/ChallengeConfig.h"
#include "meta/menu/ItemListUI.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(ChallengeStageCellUI, ListCell) {
    FIELD(Icon).Optional();
    FIELD(Caption).Optional();
    FIELD(Rewards).Optional();
    FIELD(Passed).Optional();
    FIELD(Current).Optional();
    FIELD(AheadFade).Optional();
}

namespace {

void ShowIf(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}

void ChallengeStageCellUI::SetTo(int stage, const ChallengeConfig* challenge, const std::vector<Ref<IReward>>& rewards,
                                 State state) {
    if (Icon && challenge && challenge->Icon) {
        Icon->SetSprite(challenge->Icon);
    }
    if (Caption) {
        Caption->SetText(Localized("ChallengeCaption", stage));
    }
    if (Rewards) {
        Rewards->Init(rewards, true);
    }
    // All three marks are set on each call, off as well as on, so a cell filled again for another
    // stage keeps no mark of the earlier one. At most one of them is shown.
    ShowIf(Passed, state == State::Passed);
    ShowIf(Current, state == State::Current);
    ShowIf(AheadFade, state == State::Ahead);
}

}
