#pragma once

#include "core/Outcome.h"

#include <cstdint>
#include <string>
#include <vector>

/// A good of the shop: either the reward of a video, or a resource that is bought in packs with diamonds.
class IShopItem {
public:
    virtual ~IShopItem() = default;

    /// Prepares the good; call it once before the first buy.
    virtual void Init() {}
    virtual std::string Name() const = 0;
    virtual std::string Desc() const = 0;
    virtual std::string ButtonText() const = 0;
    virtual std::string IconPath() const = 0;
    /// The key of its cool-down in the profile.
    virtual int32_t ID() const = 0;
    /// Buys it, or asks for its video. ShopModel::Buy also minds the cool-down.
    virtual Outcome Active() = 0;
    /// The numbers of packs on offer; empty when there is no choice.
    virtual std::vector<int32_t> GetDropDown() const { return {}; }
    virtual void SetNum(int32_t /*packs*/) {}
    /// What one pack holds.
    virtual int32_t GetUnit() const { return 0; }
    /// Catches up with the player's progress.
    virtual void Reflush() {}
    /// Its video has been asked for, and has not reported yet.
    virtual bool IsWaiting() const { return false; }
};
