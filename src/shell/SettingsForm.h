#pragma once

#include "core/Enums.h"

#include <map>
#include <string>

class UserModel;

/// The settings that count only once the player confirms them. The other switches and the volumes are written
/// straight into the profile.
class SettingsForm {
public:
    explicit SettingsForm(const UserModel& user);

    /// Stores the form, and tells the pages whose look has changed since it was made. A text that is no whole
    /// number leaves its setting alone.
    void Apply() const;

    Define::ChinaNumberUnit hiddenHurtUnit;
    std::string hiddenHurtNum; // as typed
    std::string floatHurtGrid; // as typed
    std::map<Define::QualityType, bool> keptQualities;

private:
    bool wasShowEquipWidget;
    bool wasShowEquipOrder;
    bool wasShowHeroOrder;
};
