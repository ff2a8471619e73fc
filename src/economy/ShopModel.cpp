/*
 * Lets a good be sold only when neither its cool-down in the profile nor its own waiting state
 * holds it back.
 */
#include "economy/ShopModel.h"

#include "core/Global.h"
#include "core/TimeManager.h"
#include "core/UserModel.h"

std::optional<int64_t> ShopModel::CheckColdDown(const IShopItem& good) {
    auto& ends = Global::userModel->adColdDownTimeMap;
    const auto end = ends.find(good.ID());
    if (end == ends.end())
        return std::nullopt;
    // The deadline itself still counts: with 0 seconds left the optional holds 0, which still
    // tests as true, so CanBuy refuses.
    if (TimeManager::WebTime <= end->second)
        return end->second - TimeManager::WebTime;
    ends.erase(end);
    return std::nullopt;
}

Outcome ShopModel::CanBuy(const IShopItem& good) {
    if (CheckColdDown(good))
        return Outcome::Refused("这件商品冷却中...");
    return good.IsWaiting() ? Outcome::Refused() : Outcome::Ok();
}

Outcome ShopModel::Buy(IShopItem& good) {
    if (Outcome check = CanBuy(good); !check)
        return check;
    return good.Active();
}
