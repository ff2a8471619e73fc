#pragma once

#include "core/SaveContainer.h"
#include "core/SaveStore.h"
#include "platform/Files.h"
#include "shell/SaveFile.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

/// A GameTest that looks into the files of the save, and tampers with them.
class SaveTest : public GameTest {
protected:
    using Json = nlohmann::ordered_json;

    std::string SavePath() const { return machine.DataPath(Define::SaveFileName); }
    std::string BackupPath() const { return machine.DataPath(Define::BackUpSaveFileName); }

    static Json DocumentIn(const std::string& path) {
        return Json::parse(SaveContainer::Decrypt(Files::Read(path)));
    }
    static std::string GoldIn(const std::string& path) {
        return DocumentIn(path)["user"]["value"]["money2Store"];
    }

    static void SaveWithGold(int64_t gold) {
        User().money2 = gold;
        Util::writeSave();
    }

    /// The running game as a save, after a JSON patch.
    static std::string Patched(std::string_view patch) {
        return SaveContainer::Encrypt(Json::parse(SaveFile::Document()).patch(Json::parse(patch)).dump());
    }
};
