#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The few values that belong to the device and not to a save.
class DeviceSettings {
public:
    virtual ~DeviceSettings() = default;

    bool Has(std::string_view key) const { return Read(key).has_value(); }
    /// Empty when missing.
    std::string GetString(std::string_view key) const { return Read(key).value_or(""); }
    /// 0 when missing.
    int GetInt(std::string_view key) const;

    virtual void SetString(std::string_view key, std::string_view value) = 0;
    void SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }
    virtual void Delete(std::string_view key) = 0;

private:
    virtual std::optional<std::string> Read(std::string_view key) const = 0;
};
