/*
 * Builds a row for each good and keeps its text, button and countdown up to date. A row does not
 * decide for itself whether a sale is allowed: it asks ShopModel, while the good supplies the
 * texts and amounts. Showing the row, the timer, a purchase and a change of amount all end in
 * Reflush(), which redraws what can change.
 */
#include "economy/ui/ShopView.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/Interval.h"
#include "economy/ShopModel.h"
#include "widgets/View.h"

namespace {

/// What the buy button gives up to the dropdown.
constexpr double DropdownWidth = 100;

/// The goods' descriptions put spaces around their line breaks, which would start lines unevenly.
std::string WithEvenLines(std::string_view description) {
    std::string even;
    for (const char letter : description) {
        // Spaces before a break are dropped here, those after it just below. Of "one", space,
        // break, space, "two", only the words and the break remain.
        if (letter == '\n')
            while (!even.empty() && even.back() == ' ')
                even.pop_back();
        else if (letter == ' ' && !even.empty() && even.back() == '\n')
            continue;
        even.push_back(letter);
    }
    return even;
}

class ShopItemView final : public View {
public:
    static constexpr std::string_view Template = "Prefabs/ShopItem";

    explicit ShopItemView(std::shared_ptr<IShopItem> good) : shopItem(std::move(good)) {}

private:
    void Start() override {
        shopItem->Init();
        buyBtn = Find<Button>("Bottom/Button");
        Find<Label>("Name").SetText(shopItem->Name());
        Find<Image>("Icon/Image").SetSprite(shopItem->IconPath());
        OfferAmounts();
        buyBtn.OnClick([this] {
            Util::Report(ShopModel::Buy(*shopItem));
            Reflush();
        });
    }

    void OnShown() override {
        shopItem->Reflush();
        Reflush();
    }

    void FixedUpdate(float deltaTime) override {
        if (timeDelta.Reaches(deltaTime))
            Reflush();
    }

    void OfferAmounts() {
        const std::vector<int32_t> amounts = shopItem->GetDropDown();
        // A good without amounts leaves the button at its full width.
        if (amounts.empty())
            return;
        std::vector<std::string> options;
        for (const int32_t amount : amounts)
            options.push_back(fmt::format("{}X", amount));

        const auto dropdown = Find<Dropdown>("Bottom/Dropdown");
        dropdown.SetVisible(true);
        dropdown.SetOptions(options);
        // The amounts are captured by copy because the local vector is gone by the time the player
        // picks. The options were built in the same order, so the index fits both.
        dropdown.OnChange([this, amounts](int index) {
            shopItem->SetNum(amounts.at(static_cast<size_t>(index)));
            Reflush();
        });
        buyBtn.Set("width", buyBtn.Width() - DropdownWidth);
    }

    void Reflush() const {
        Find<Label>("Content").SetText(WithEvenLines(shopItem->Desc()));
        buyBtn.SetText(shopItem->ButtonText());
        CheckColdDown();
    }

    void CheckColdDown() const {
        // An expired cool-down is erased by this call, so the countdown disappears on the first
        // redraw after it.
        const std::optional<int64_t> secondsLeft = ShopModel::CheckColdDown(*shopItem);
        buyBtn.Find("ColdDown").SetVisible(secondsLeft.has_value());
        if (secondsLeft)
            buyBtn.Find<Label>("ColdDown/Text").SetText(Format::HoursMinutesSeconds(*secondsLeft));
        // Asked separately from the countdown, since a good that is waiting is refused without
        // one.
        buyBtn.SetInteractable(ShopModel::CanBuy(*shopItem).isOk);
    }

    const std::shared_ptr<IShopItem> shopItem;
    Interval timeDelta{1};
    Button buyBtn;
};

} // namespace

void ShopView::Start() {
    const Node content = Find("Viewport/Content");
    for (const std::shared_ptr<IShopItem>& good : Global::shopModel->shopItem)
        Spawn<ShopItemView>(content, good);
}
