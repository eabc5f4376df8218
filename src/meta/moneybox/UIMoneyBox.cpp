// The window router's door to the money box.
#include "meta/menu/UI.h"
#include "meta/moneybox/MoneyBoxUI.h"

namespace game {

void UI::OpenMoneyBox() {
    MoneyBoxUI::Open();
}

}
