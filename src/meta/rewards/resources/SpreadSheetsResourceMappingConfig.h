#pragma once

#include "engine/reflect/Asset.h"

#include <string>
#include <vector>

namespace game {

class MetaResourceConfig;

/// The names that the spreadsheet exports give the meta resources. The game itself does not read it.
class SpreadSheetsResourceMappingConfig final : public Asset {
public:
    struct ResourceWithName {
        std::string Name;
        Ref<MetaResourceConfig> Config;
    };

    std::vector<ResourceWithName> Resources;
};

}
