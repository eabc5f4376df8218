#pragma once

#include "core/services/ISpreadsheetSync.h"
#include "core/services/OnPreprocessBuildConfigAsset.h"

namespace game {

/// The base of configuration assets that are tuned in a spreadsheet. Nothing of it acts while the game runs.
class SpreadsheetConfigAsset : public OnPreprocessBuildConfigAsset, public ISpreadsheetSync {
public:
    void OnPreprocessBuild() override {}
    Ref<Asset> AssetObject() override;
    void SyncWithGoogleSheets() override {}
    virtual void SyncWithGoogleSheetsButton();
};

}
