#pragma once

#include "core/BigInt.h"
#include "core/Enums.h"
#include "core/Polymorphic.h"

#include <map>
#include <string>

/// `YongQiZhuFu` is reserved; no blessing has that type.
enum class ZhuFuType : int32_t {
    ZhanShenZhuFu = 1,
    LiShenZhuFu,
    XingYunZhuFu,
    JingQianZhuFu,
    ShiKongBaoHu,
    YongQiZhuFu
};

/// A hero's running totals, and what the blessings add to them.
struct ZhuFuInfo {
    std::map<Define::PropType, BigInt> baseProp;
    std::map<Define::PropType, BigInt> addProp;
};

/// A blessing: one of five permanent upgrades, bought level by level in the temple. They lie in core because
/// the profile holds them. At level 0 a blessing has no effect.
class IZhuFu {
public:
    virtual ~IZhuFu() = default;

    /// Adds its share to one hero's props.
    virtual void Prop(ZhuFuInfo& info) const = 0;
    virtual std::string Desc() const = 0;
    virtual std::string Name() const = 0;
    /// The Titan stones that the next level costs.
    virtual int32_t Cost() const = 0;
    virtual ZhuFuType Type() const = 0;
    /// Adds its whole share to the game-wide bonuses.
    virtual void Skill() const = 0;
    virtual int32_t Level() const = 0;
    /// Raises the level, up to the maximum. The caller rebuilds the bonuses.
    virtual void Upgrade() = 0;
    virtual int32_t MaxLevel() const = 0;

    virtual void Serialize(Archive& archive) = 0;
    static Polymorphic<IZhuFu> Create(std::string_view className);
};

using ZhuFuTable = std::map<ZhuFuType, Polymorphic<IZhuFu>>;

/// The five blessings at level 0.
ZhuFuTable NewBlessings();

namespace ShenDianUtil {

/// The Titan stones that raise a blessing from level 0 to `level`.
int32_t GetTotalConsume(ZhuFuType type, int32_t level);
void AddTaiTanShi(int32_t amount);

} // namespace ShenDianUtil
