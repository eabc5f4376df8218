#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/menu/PriceIconUI.h"
#include "meta/shop/IPrice.h"
#include "support/EngineTest.h"

namespace game {

namespace {

/// A price of five that the player holds some of.
class Priced final : public IPrice, public IPriceWithPlayerAmount {
public:
    // With the default of -1 the price is not one in parts; 0 already counts as one and shows the
    // part mark.
    Priced(int held, bool withBack, int requiredParts = -1)
        : _held(held), _withBack(withBack), _requiredParts(requiredParts) {}

    Ref<Sprite> Icon() const override { return Assets::Require<Sprite>("UI/Icons/Gem"); }
    Ref<Sprite> IconBack() const override { return _withBack ? Assets::Require<Sprite>("UI/Tiles/Epic") : nullptr; }
    std::string AmountUI() const override { return "5"; }
    int RequiredParts() const override { return _requiredParts; }
    bool CanBuy() const override { return _held >= 5; }
    // Nothing is taken from the held amount, so the answer stays the same however often it is
    // asked.
    bool Consume(const std::string&) override { return CanBuy(); }
    game::PriceConsumeType PriceConsumeType() const override { return {}; }
    std::string PlayerAmountString() const override { return std::to_string(_held); }

private:
    int _held;
    bool _withBack;
    int _requiredParts;
};

class PriceIconTest : public EngineTest {
protected:
    static Handle<PriceIconUI> Icon(bool usePlayerAmount) {
        // The component finds its parts by the names of the children, so both must be changed
        // together.
        const auto icon = SpawnWith<PriceIconUI>(R"({ "PriceIconUI": { "Icon": "Icon", "Back": "Back", "Part": "Part",
            "Amount": "Amount" }, "Children": [{ "Name": "Back", "Image": {} }, { "Name": "Icon", "Image": {} },
            { "Name": "Part" }, { "Name": "Amount", "Label": "" }] })");
        icon->UsePlayerAmount = usePlayerAmount;
        return icon;
    }
};

}

TEST_F(PriceIconTest, ThePlayersOwnAmountReadsRedWhileItFallsShort) {
    const Handle<PriceIconUI> icon = Icon(true);
    icon->Init(Priced(3, true));
    // 3 is less than 5, so only the held part is styled red; with 7 the plain 7/5 must replace the
    // earlier text completely.
    EXPECT_EQ(icon->Amount->GetText(), "<style=red>3</style>/5");
    icon->Init(Priced(7, true));
    EXPECT_EQ(icon->Amount->GetText(), "7/5");
}

TEST_F(PriceIconTest, APriceWithoutBackgroundLeavesTheBackOffAndOnlyPartsShowTheirMark) {
    const Handle<PriceIconUI> icon = Icon(false);
    icon->Init(Priced(3, false, 0));
    EXPECT_FALSE(icon->Back->IsEnabled());
    EXPECT_TRUE(icon->Part->IsActiveSelf());
    icon->Init(Priced(3, true));
    EXPECT_FALSE(icon->Back->IsEnabled()) << "a later price does not switch it on again";
    EXPECT_FALSE(icon->Part->IsActiveSelf());
    // The price does know the held amount, but the icon was told not to use it, so only the cost
    // appears.
    EXPECT_EQ(icon->Amount->GetText(), "5");
}

TEST_F(PriceIconTest, AListShowsItsPricesOrThePanelOfNone) {
    // The row's icon has just an Amount and no icon, back or part, so filling it must cope with
    // those being unset.
    const auto list =
        SpawnWith<PriceIconListUI>(R"({ "PriceIconListUI": { "PriceIconRef": "Row/Ref", "NoPricesPanel": "None" },
        "Children": [{ "Name": "None" }, { "Name": "Row", "Children": [
          { "Name": "Ref", "PriceIconUI": { "Amount": "Amount" }, "Children": [{ "Name": "Amount", "Label": "" }] } ] }] })");
    const std::vector<Ref<IPrice>> two = {New<Priced>(1, true), New<Priced>(9, true)};
    list->Init(&two);
    EXPECT_EQ(list->Icons.size(), 2u);
    EXPECT_FALSE(list->NoPricesPanel->IsActiveSelf());
    const std::vector<Ref<IPrice>> none;
    // Filling again replaces the earlier rows, so the two icons must be gone. Only a null list
    // brings up the panel for no prices.
    list->Init(&none);
    EXPECT_TRUE(list->Icons.empty());
    EXPECT_FALSE(list->NoPricesPanel->IsActiveSelf()) << "an empty list is no missing list";
    list->Init(nullptr);
    EXPECT_TRUE(list->NoPricesPanel->IsActiveSelf());
}

}
