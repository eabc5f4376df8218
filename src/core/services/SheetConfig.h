#pragma once

#include "core/services/ISpreadsheetSync.h"
#include "engine/reflect/Asset.h"

#include <string>

namespace game {

/// A configuration asset filled from one sheet of a spreadsheet.
class SheetConfig : public Asset, public ISpreadsheetSync {
public:
    std::string Url;
    std::string Sheet;

    std::string SheetUrl() const { return Url + Sheet; }
    Ref<Asset> AssetObject() override { return Ref<Asset>(this); }
    void SyncWithGoogleSheets() override {}
};

}
