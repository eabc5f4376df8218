#include "core/services/GameManagerChecker.h"
#include "engine/application/Application.h"
#include "engine/assets/Assets.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/ButtonPresetsConfig.h"

namespace game {

/// Puts in place what every scene counts on: the texts, the buttons' looks, and the objects that outlive scenes.
static void InstallPersistentServices() {
    Localization::LoadAtOnce();
    Assets::Require<ButtonPresetsConfig>("ButtonPresetsConfig")->SetButtonPresets();
    GameManagerChecker::CreateIfMissing();
}

START_UP_STEP(50, InstallPersistentServices);

}
