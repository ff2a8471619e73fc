#pragma once

#include "BuildSettings.h"
#include "core/API.h"
#include "online/RankService.h"
#include "services/TestServices.h"
#include "support/ui/GameScreenTest.h"

/// The real game against services that the test can reach too, to play the other players and the operator.
class OnlineScreenTest : public GameScreenTest {
protected:
    OnlineScreenTest() { options.server = services.Url(); }
    ~OnlineScreenTest() override { ui.reset(); }

    static std::string Panel(const std::string& dialog) { return "UI/Dialog/" + dialog + "/Panel/"; }

    /// A boss and a level that the record leaves out are the least that a game sends.
    void AddPlayer(API::RankData record) const {
        record.deviceID = record.uid = record.name;
        record.bossID = std::max(record.bossID, API::RankBossIDs.least);
        record.level = std::max(record.level, API::RankLevels.least);
        const HttpResponse reply =
            services.Post(API::RequestTop{Util::AesEncryptor_Base64(ToJson(record), BuildSettings::RankKey)});
        EXPECT_EQ(FromJson<API::Response>(reply.body).code, API::Success) << record.name;
    }

    TestServices services;
};
