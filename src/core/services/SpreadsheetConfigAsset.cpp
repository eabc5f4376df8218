/*
 * Base behaviour of assets that are tuned in a spreadsheet.
 */
#include "core/services/SpreadsheetConfigAsset.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(SpreadsheetConfigAsset, OnPreprocessBuildConfigAsset, ISpreadsheetSync) {}

Ref<Asset> SpreadsheetConfigAsset::AssetObject() {
    return this;
}

void SpreadsheetConfigAsset::SyncWithGoogleSheetsButton() {
    // The call is virtual, so a derived asset's own sync runs.
    SyncWithGoogleSheets();
}

}
