#pragma once

#include "economy/IShopItem.h"

#include <memory>
#include <optional>

/// The goods on sale. It is not saved: what a buy changes, cool-downs included, lies in the profile.
class ShopModel {
public:
    /// The seconds until the good's cool-down ends, if one runs. One that is over is forgotten.
    static std::optional<int64_t> CheckColdDown(const IShopItem& good);

    /// Only whether the good is ready. It says itself why it cannot be had, when it is bought.
    static Outcome CanBuy(const IShopItem& good);
    static Outcome Buy(IShopItem& good);

    /// In display order.
    std::vector<std::shared_ptr<IShopItem>> shopItem;
};

/// Makes Global::shopModel with the six goods.
void InitShop();
