// The input is a name or a promo code as a player types it: the name goes through the game's own word lists, the
// code through the form the game sends to the server.

#include "engine/assets/Assets.h"
#include "engine/build_info/BuildInfo.h"
#include "engine/object/Log.h"
#include "meta/promo/PromoCodesComponent.h"
#include "presentation/localisation/ProfanityFilterConfig.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

using namespace game;

namespace {

Ref<ProfanityFilterConfig> LoadGameLists() {
    std::ifstream file(engine::BuildInfo::SourceRoot() + "/content/configs/ProfanityFilterConfig.json");
    std::stringstream text;
    text << file.rdbuf();
    return Assets::Parse<ProfanityFilterConfig>(text.str());
}

}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    static const Ref<ProfanityFilterConfig> lists = LoadGameLists();
    const std::string typed(data, size);
    lists->HasProfanityWords(typed);
    const std::string code = PromoCodesComponent::Normalise(typed);
    if (PromoCodesComponent::Normalise(code) != code) {
        std::abort();
    }
    return 0;
}
