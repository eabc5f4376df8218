/*
 * Writes the wave caption once, on creation, so a later change of level does not reach a caption
 * that already exists.
 */
#include "meta/modes/rollback/RollbackWaveTextUI.h"

#include "engine/reflect/Describe.h"
#include "meta/modes/rollback/RollbackChainComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(RollbackWaveTextUI, Component) {
    FIELD(Text);
}

void RollbackWaveTextUI::WhenCreated() {
    // Without a profile or a chain config the authored text stays.
    if (Text && HasProfile() && Profile().RollbackChain().Config()) {
        Text->SetText(Localized("rollback_chain_ui.wave", Profile().RollbackChain().Level() + 1));
    }
}

}
