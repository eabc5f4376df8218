/*
 * Builds the order row from its template once with ads on and once with ads off, and checks that
 * the icon and the two captions of its claim button follow that setting. The test first installs a
 * handler in Ads, then creates the row, and the helpers read the outcome back from named
 * descendants of the button.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "meta/ads/Ads.h"
#include "meta/ads/IAdsHandler.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// Ads on or off, as the test says.
class SwitchedAds final : public IAdsHandler {
public:
    explicit SwitchedAds(bool disabled) : Disabled(disabled) {}

    bool Disabled = false;

    bool IsAdsDisabled() const override { return Disabled; }
    void OnShowMessageNoAds() override {}
};

class OrderBoardTaskUITest : public EngineTest {
protected:
    OrderBoardTaskUITest() { Localization::LoadAtOnce(); }

    /// The claim button of a video order, shown as the row shows it for such an order.
    static Handle<SceneObject> ShownWatchButton() {
        const Handle<SceneObject> row = Instantiate(Templates::Require("OrderBoard/OrderBoardTask"));
        const Handle<SceneObject> watch = &row->GetTransform().FindDescendant("Watch")->GetSceneObject();
        watch->SetActive(true);
        return watch;
    }

    // Reads the part's own active flag, so a hidden parent does not change the answer. The part
    // has to exist under the button, because the lookup is dereferenced straight away.
    static bool Shown(const Handle<SceneObject>& button, std::string_view part) {
        return button->GetTransform().FindDescendant(part)->GetSceneObject().IsActiveSelf();
    }

    static Ref<Sprite> IconOf(const Handle<SceneObject>& button) {
        return button->GetTransform().FindDescendant("Icon")->GetSceneObject().GetComponent<Image>()->GetSprite();
    }
};

TEST_F(OrderBoardTaskUITest, AVideoOrderAsksToWatchOnlyWhileThePlayerHasAds) {
    struct Case {
        bool AdsDisabled;
        bool Watch;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        // The handler goes in before the row is created, so each pass gets a new button under its
        // own setting: false expects Play and Label, true expects Crown and NoAds.
        Ads::SetHandler(New<SwitchedAds>(c.AdsDisabled));
        const Handle<SceneObject> watch = ShownWatchButton();
        const char* icon = c.Watch ? "UI/Icons/Play" : "UI/Icons/Crown";
        EXPECT_EQ(IconOf(watch), Assets::Require<Sprite>(icon)) << "a VIP without ads sees the crown by Collect";
        EXPECT_EQ(Shown(watch, "Label"), c.Watch) << c.AdsDisabled;
        EXPECT_EQ(Shown(watch, "NoAds"), !c.Watch) << "without ads the order pays at once, so it says Collect";
    }
}

}
}
