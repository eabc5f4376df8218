/*
 * Fills a pager and a list with numbers. The base classes call back into the overrides when a page
 * or row needs content, and these work out the number and write it as localized text.
 */
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "presentation/lists/HorizontalPageScroller.h"
#include "presentation/lists/ListViewWithReference.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <numeric>

namespace game {

/// A pager through numbered pages.
class GalleryPager final : public HorizontalPageScroller<Image> {
private:
    void WhenStarted() override { Initialize(); }
    void OnInitialize() override { Show(CurrentPage(), 1); }

    void InitializeOtherPage(Image& page, Direction direction) override {
        // Counts from the current page's stored number, which OnInitialize seeds with 1. From page
        // 5, Left gives 6 and the other direction 4.
        Show(page, _numbers[CurrentPage()] + (direction == Direction::Left ? 1 : -1));
    }

    void Show(Image& page, int number) {
        _numbers[page] = number;
        // Inactive children are searched too, so a hidden page can be filled.
        page.GetComponentInChildren<Label>(Inactive::Include)->SetText(Localized("gallery.page", number));
    }

    std::unordered_map<Handle<Image>, int> _numbers;
};

DESCRIBE(GalleryPager, HorizontalPageScrollerBase) {}

/// A list of numbered rows.
class GalleryRows final : public ListViewWithReference<Image, int> {
public:
    void Fill(int count) {
        std::vector<int> numbers(count);
        // Numbers start at 1: a count of 3 gives 1, 2, 3, and 0 gives an empty list.
        std::iota(numbers.begin(), numbers.end(), 1);
        SetTo(numbers);
    }

private:
    void OnAwake() override { Fill(12); }

    void SetItem(Image& row, const int& number) override {
        row.GetComponentInChildren<Label>()->SetText(Localized("gallery.row", number));
    }
};

DESCRIBE(GalleryRows, ListViewBase) {
    METHOD(Fill);
}

}
