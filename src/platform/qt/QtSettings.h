#pragma once

#include "platform/DeviceSettings.h"

#include <QSettings>

/// The device settings in "settings.ini" of the data folder. Each change is written at once.
class QtSettings final : public DeviceSettings {
public:
    explicit QtSettings(const std::string& dataDir);

    void SetString(std::string_view key, std::string_view value) override;
    void Delete(std::string_view key) override;

    /// Made at random on first use, so each data folder is a device of its own.
    std::string DeviceID();

private:
    std::optional<std::string> Read(std::string_view key) const override;

    QSettings settings;
};
