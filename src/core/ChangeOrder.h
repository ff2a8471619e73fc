#pragma once

#include <cstdint>

/// Something with a sort number that the player sets: a hero or an item.
class ChangeOrder {
public:
    virtual void SetOrder(int32_t order) = 0;
    virtual int32_t GetOrder() const = 0;

protected:
    ~ChangeOrder() = default;
};
