#pragma once

#include "engine/reflect/Asset.h"

namespace game {

/// An asset whose tables are copied from a spreadsheet while it is edited.
class ISpreadsheetSync : public virtual Object {
public:
    virtual Ref<Asset> AssetObject() = 0;
    virtual void SyncWithGoogleSheets() = 0;
};

}
