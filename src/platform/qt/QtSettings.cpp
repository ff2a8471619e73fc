/*
 * Keeps string settings in an INI file through QSettings, converting between UTF-8 and Qt's
 * strings.
 */
#include "platform/qt/QtSettings.h"

#include "platform/qt/QtText.h"

#include <QUuid>

QtSettings::QtSettings(const std::string& dataDir)
    : settings(ToQt(dataDir + "/settings.ini"), QSettings::IniFormat) {}

void QtSettings::SetString(std::string_view key, std::string_view value) {
    settings.setValue(ToQt(key), ToQt(value));
    settings.sync();
}

void QtSettings::Delete(std::string_view key) {
    settings.remove(ToQt(key));
    settings.sync();
}

std::string QtSettings::DeviceID() {
    constexpr std::string_view Key = "deviceID";
    // Stored before it is returned, so that later runs on the same folder get the same one.
    if (!Has(Key))
        SetString(Key, QUuid::createUuid().toString(QUuid::Id128).toStdString());
    return GetString(Key);
}

std::optional<std::string> QtSettings::Read(std::string_view key) const {
    const QVariant value = settings.value(ToQt(key));
    // An absent key gives an invalid variant, which keeps it apart from a stored empty string.
    return value.isValid() ? std::optional(value.toString().toStdString()) : std::nullopt;
}
