#pragma once

#include "core/interfaces/IStaticCondition.h"

#include <string>
#include <vector>

namespace game {

/// Met for the store the build is made for, for an unknown installer, and for the listed stores.
class InstallSourceCondition final : public IStaticCondition {
public:
    static constexpr const char* BuildStore = "com.android.vending";

    std::vector<std::string> Stores;  ///< Installer package names.

    bool IsMet() override;
};

}
