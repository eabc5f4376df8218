/*
 * Draws one bracket seat from a ready-made record and keeps no bracket state of its own. An
 * undecided seat shows just its empty state; a decided one gets its name, icon, charge and marks.
 */
#include "meta/events/champions/ChampionsBattleSlotUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/avatars/PlayerIconUI.h"
#include "meta/events/champions/ChampionsNameAndFace.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(ChampionsBattleSlotUI, Component) {
    FIELD(EmptyState).Optional();
    FIELD(FilledState).Optional();
    FIELD(EliminatedMark).Optional();
    FIELD(CurrentOpponentMark).Optional();
    FIELD(PlayerHighlight).Optional();
    FIELD(AliveBackground).Optional();
    FIELD(EliminatedBackground).Optional();
    FIELD(Icon).Optional();
    FIELD(NameText).Optional();
    FIELD(ScoreText).Optional();
    FIELD(Line).Optional();
}

namespace {

// Lets the caller pass parts that the scene leaves unset, as all of them are optional.
void Show(const Handle<SceneObject>& part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

}

void ChampionsBattleSlotUI::SetTo(const ChampionsBattleComponent::SlotInfo& info) {
    Show(EmptyState, !info.IsKnown);
    Show(FilledState, info.IsKnown);
    // Set before the early return, so a seat that goes back to undecided also loses its line.
    Show(Line, info.IsKnown && info.Advanced);
    if (!info.IsKnown) {
        return;
    }
    ChampionsNameAndFace::Show(NameText, Icon, info.Name, info.Avatar);
    if (ScoreText) {
        ScoreText->SetText(engine::Format("{0}", info.Ultimate));
    }
    Show(EliminatedMark, info.Eliminated);
    // A beaten opponent carries the elimination mark alone, even if the record still names it as
    // the current one.
    Show(CurrentOpponentMark, info.IsCurrentOpponent && !info.Eliminated);
    Show(PlayerHighlight, info.IsPlayer);
    Show(AliveBackground, info.Alive);
    Show(EliminatedBackground, !info.Alive);
}

}
