/*
 * Drives the local services over HTTP and checks each answer against the exact message, status or
 * row expected. The fixture joins a test case to running services with their own data folder and
 * clock, so a test can also restart them, move time on, or change the database file behind their
 * back. Typed requests go through Post or Call, while saves take two steps: a request yields a
 * signature, and Store presents it with the bytes. Order matters in the scenarios: an upload or a
 * rank record first ties a character to a device, then an account logs in there, and only then can
 * it bind the character.
 */
#include "BuildSettings.h"
#include "core/API.h"
#include "core/Define.h"
#include "core/UserModel.h"
#include "heroes/Hero.h"
#include "online/RankService.h"
#include "platform/Files.h"
#include "services/TestServices.h"
#include "support/Environment.h"
#include "support/FileLimit.h"

#include <SQLiteCpp/Database.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <latch>
#include <random>
#include <thread>

namespace {

using namespace std::chrono_literals;

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Stands for success where Verdict would otherwise return a refusal, so one string comparison
// covers both outcomes. The parentheses keep it apart from the messages that the tests expect.
const std::string Accepted = "(accepted)";

/// The database keeps its log beside it.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    // The iterator does not descend into subfolders and gives names in no particular order, so
    // callers check each name rather than a sequence.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    return names;
}

/// Connections that each send the header of a request a byte at a time, at a pace that would take minutes.
class SlowClients {
public:
    // Returns only after every connection has received its first bytes, so a test that goes on can
    // rely on the server having all of them half way through a request.
    SlowClients(int port, int count) : started(1) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        for (int index = 0; index < count; ++index) {
            sockets.push_back(::socket(AF_INET, SOCK_STREAM, 0));
            if (connect(sockets.back(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
                throw std::runtime_error("cannot connect");
        }
        // Starts once all sockets are connected, because Trickle walks the vector without a lock.
        trickler = std::jthread([this](const std::stop_token& stop) { Trickle(stop); });
        started.wait();
    }

    // The thread is stopped and joined before the sockets are closed. Otherwise it could send to a
    // descriptor number that has since been given to something else. The join may take up to one
    // ByteInterval, as the sleep is not interrupted.
    ~SlowClients() {
        trickler.request_stop();
        trickler.join();
        for (const int socket : sockets)
            close(socket);
    }

    /// How many the server has neither answered nor closed.
    int Waiting() const {
        // MSG_PEEK leaves a byte that has arrived in place, so repeated calls count alike, and
        // MSG_DONTWAIT returns at once. EAGAIN means open with nothing to read. An answer gives 1,
        // an orderly close gives 0 and a reset gives another error, and none of these counts as
        // waiting.
        return static_cast<int>(std::ranges::count_if(sockets, [](int socket) {
            char byte = 0;
            return recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) < 0 && errno == EAGAIN;
        }));
    }

private:
    // The header is 4057 bytes long, so at this pace it takes about 203 seconds to send, well
    // beyond the 60 seconds that the test waits for the server to cut the clients off.
    static constexpr auto ByteInterval = 50ms;
    /// Sent to every connection before the test goes on.
    static constexpr size_t FirstBytes = 3;

    // Runs on the trickler thread. Each round sends the same byte of the header to every socket
    // and then sleeps, so all connections advance together.
    void Trickle(const std::stop_token& stop) {
        const std::string header =
            "GET /getSysTime.do HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: " + std::string(4000, 'x') + "\r\n\r\n";
        for (size_t sent = 0; sent < header.size() && !stop.stop_requested(); ++sent) {
            // The result is ignored on purpose: a connection closed by the server must not keep
            // the others from getting their byte. Without MSG_NOSIGNAL, writing to a closed one
            // would raise SIGPIPE and end the whole test program.
            for (const int socket : sockets)
                send(socket, &header[sent], 1, MSG_NOSIGNAL);
            // True in one round only, when sent is 2, so the latch goes from 1 to 0 once. The stop
            // request comes from the destructor, which cannot run before the constructor has
            // passed the latch, so the wait there is not left hanging.
            if (sent + 1 == FirstBytes)
                started.count_down();
            std::this_thread::sleep_for(ByteInterval);
        }
    }

    // Filled before the thread starts and unchanged until it has been joined, which is why both
    // threads may read it without a lock.
    std::vector<int> sockets;
    std::latch started;
    std::jthread trickler;
};

// Gives the tests short forms of the usual steps. Helpers return the outcome instead of checking
// it, except LogIn, whose assertion leaves only the helper on failure and lets the test run on.
class LocalServicesTest : public testing::Test, public TestServices {
protected:
    /// The message of a refusal, or Accepted.
    template <class Request>
    std::string Verdict(const Request& request) const {
        // Reads just the code and message that the replies share, so it works for a request of any
        // type whatever else its reply carries.
        const auto reply = FromJson<API::Response>(Post(request).body);
        return reply.code == API::Success ? Accepted : reply.message;
    }

    // The reply to the registration is ignored, so the same account can be logged in on a second
    // device: the repeated registration is refused and the login still succeeds. The password is
    // fixed, so after a change of password a test must send LoginRequest itself.
    void LogIn(const std::string& account, const std::string& device) const {
        Post(API::RegisterRequest{account, "secret", device});
        ASSERT_EQ(Verdict(API::LoginRequest{account, "secret", device}), Accepted);
    }

    // The path goes out as given, so a uid with special characters must be percent-encoded by the
    // caller.
    HttpResponse Store(const std::string& verb, const std::string& path, const std::string& sign,
                       const std::string& body = "") const {
        return Send({verb, "/saves/" + path, {{"Authorization", sign}}, body});
    }

    // Asks for a signature and then sends the bytes with it, returning the status of the second
    // step. The first upload of a new uid also ties that character to the device, which many tests
    // use as their opening move.
    int Upload(const std::string& uid, const std::string& device, const std::string& bytes) const {
        return Store("PUT", uid, Call(API::PutCloudSaveRequest{device, uid}).sign, bytes).status;
    }

    // Sends the record unchanged, as encrypted JSON in Base64, so that values out of range reach
    // the server.
    std::string SubmitAsIs(const API::RankData& record) const {
        return Verdict(API::RequestTop{Util::AesEncryptor_Base64(ToJson(record), BuildSettings::RankKey)});
    }

    /// Fills in what every game sends.
    std::string Submit(API::RankData record) const {
        // Derived from the uid, so a second record of the same player comes from the same device
        // and is not refused as a stranger's.
        if (record.deviceID.empty())
            record.deviceID = "device-of-" + record.uid;
        if (record.attack.empty())
            record.attack = "1";
        // Raises values below the least to the least, so a test can leave them out. It also means
        // that a zero or negative value cannot be tested through Submit; SubmitAsIs is for that.
        record.bossID = std::max(record.bossID, API::RankBossIDs.least);
        record.level = std::max(record.level, API::RankLevels.least);
        return SubmitAsIs(record);
    }

    // Searches from the end, because the scheme of the address has a colon of its own.
    int Port() const { return std::stoi(Url().substr(Url().rfind(':') + 1)); }

    // Returns the names in the order of the board. Some tests call it only for its side effect:
    // the first request that needs the database makes the services create it.
    std::vector<std::string> NamesOn(int32_t board) const {
        std::vector<std::string> names;
        for (const API::RankData& row : Call(API::RequestRankList{.rankType = board}).listData)
            names.push_back(row.name);
        return names;
    }

    std::string File(const std::string& name) const { return folder.path + "/" + name; }
};

TEST_F(LocalServicesTest, ChecksAnIDByFormCheckDigitAndTrueAgeAndKeepsNothing) {
    // The refused numbers each break one rule: a wrong check digit, a nineteenth character, a dash
    // among the digits, or a date that does not exist under a correct check digit. The last two
    // are born on 5 and 6 January 2008, and the clock starts at noon on 5 January 2026 in UTC+8.
    const std::pair<std::string, std::string> cases[] = {
        {"11010519491231002X", Accepted},         {"11010519491231002x", Accepted},
        {"110105194912310021", "身份证号码有误"}, {"11010519491231002X0", "身份证号码有误"},
        {"1101051949123100-X", "身份证号码有误"}, {"110105199002300028", "身份证号码有误"}, // 30 February
        {"110105200801050024", Accepted},                                                   // 18 today
        {"11010520080106002X", "未满18周岁"},
    };
    for (const auto& [id, verdict] : cases)
        EXPECT_EQ(Verdict(API::RenZhengRequest{id, "张三", "phone"}), verdict) << id;
    EXPECT_EQ(Verdict(API::RenZhengRequest{"11010519491231002X", "", "phone"}), "姓名不能为空");

    time.Advance(12 * GameTime::Hour * 1000); // midnight in UTC+8
    // The same number that was refused above: the twelve hours have brought the eighteenth
    // birthday.
    EXPECT_EQ(Verdict(API::RenZhengRequest{"11010520080106002X", "张三", "phone"}), Accepted);
    EXPECT_EQ(Verdict(API::OfflineTimeRequest{"hero", "phone", 600, 600}), Accepted);
    // An empty folder shows more than that no identity was stored: these requests did not even
    // create the database.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path));
}

TEST_F(LocalServicesTest, AnAccountOpensOnlyToItsCurrentPassword) {
    // Quotes in the name would change the meaning of a statement that it was pasted into. It has
    // exactly 12 characters, the longest that the rule allows, while "short" has 5.
    const std::string account = "a' or '1'='1";
    EXPECT_EQ(Verdict(API::RegisterRequest{"short", "first-secret"}), "账号必须是6-12之间");
    EXPECT_EQ(Verdict(API::RegisterRequest{account, ""}), "密码不能为空");
    EXPECT_EQ(Verdict(API::RegisterRequest{account, "first-secret"}), Accepted);
    EXPECT_EQ(Verdict(API::RegisterRequest{account, "other"}), "账号已存在");
    // An unknown account gets the same message as a wrong password, so the reply does not tell
    // which accounts exist.
    EXPECT_EQ(Verdict(API::LoginRequest{"nobody", "", "phone"}), "账号或密码错误");
    EXPECT_EQ(Verdict(API::ChangePasswordRequest{account, "other", "mine"}), "账号或密码错误");
    EXPECT_EQ(Verdict(API::ChangePasswordRequest{account, "first-secret", "second-secret"}), Accepted);

    // After the restart the answers can come only from what was written to the folder.
    Restart();
    EXPECT_EQ(Verdict(API::LoginRequest{account, "first-secret", "phone"}), "账号或密码错误");
    EXPECT_EQ(Verdict(API::LoginRequest{account, "second-secret", "0123456789abcdef"}), Accepted);
    // Of the 16 characters the last four stay readable and the other twelve become stars.
    EXPECT_EQ(Call(API::GetAccountInfoRequest{account}).lastLoginDeviceID, "************cdef");
    // Both passwords end in the text searched for, so one search covers the old and the new, in
    // the database as well as in its log.
    for (const std::string& name : FilesIn(folder.path))
        EXPECT_THAT(Files::Read(File(name)), Not(HasSubstr("-secret"))) << name;
}

TEST_F(LocalServicesTest, ANewPasswordEndsEveryLoginMadeWithTheOld) {
    // The order of these steps is needed: the upload makes the phone the character's own device,
    // binding requires a login on that device, and the tablet then gains access through the
    // account alone.
    ASSERT_EQ(Upload("hero", "phone", "save"), 200);
    LogIn("owner1", "phone");
    ASSERT_EQ(Verdict(API::BindUidRequest{"owner1", "hero", "phone"}), Accepted);
    LogIn("owner1", "tablet");
    const auto restore = [&](const std::string& device) {
        return Verdict(API::GetCloudSaveRequest{device, "hero", "owner1"});
    };
    // Asks only for a signature and sends no bytes, so the stored save stays as it is.
    const auto upload = [&](const std::string& device) {
        return Verdict(API::PutCloudSaveRequest{device, "hero"});
    };
    const auto rank = [&](const std::string& device) { return Submit({.uid = "hero", .deviceID = device}); };
    // These three must succeed first, or the refusals below would prove nothing about the
    // password.
    ASSERT_EQ(restore("tablet"), Accepted);
    ASSERT_EQ(upload("tablet"), Accepted);
    ASSERT_EQ(rank("tablet"), Accepted);

    ASSERT_EQ(Verdict(API::ChangePasswordRequest{"owner1", "secret", "changed"}), Accepted);
    // Restoring and binding go through the account, so they are refused even on the phone, which
    // owns the character.
    for (const char* device : {"tablet", "phone"}) {
        EXPECT_EQ(restore(device), "请先在本设备登录该账号") << device;
        EXPECT_EQ(Verdict(API::BindUidRequest{"owner1", "hero", device}), "请先在本设备登录该账号") << device;
    }
    EXPECT_EQ(upload("tablet"), "该角色不属于本设备");
    EXPECT_EQ(rank("tablet"), "该角色不属于本设备");
    EXPECT_EQ(Verdict(API::QueryCloudSaveRequest{"tablet", "hero"}), "该角色不属于本设备");
    // The character's own device needs no login for its own character.
    EXPECT_EQ(upload("phone"), Accepted);
    EXPECT_EQ(rank("phone"), Accepted);

    EXPECT_EQ(Verdict(API::LoginRequest{"owner1", "secret", "tablet"}), "账号或密码错误");
    EXPECT_EQ(Verdict(API::ChangePasswordRequest{"owner1", "secret", "again"}), "账号或密码错误");
    // A new login is enough to bring the tablet's rights back. The binding itself outlives the
    // change of password and is not made again.
    EXPECT_EQ(Verdict(API::LoginRequest{"owner1", "changed", "tablet"}), Accepted);
    EXPECT_EQ(restore("tablet"), Accepted);
    EXPECT_EQ(upload("tablet"), Accepted);
    EXPECT_EQ(rank("tablet"), Accepted);
}

TEST_F(LocalServicesTest, AStrangerCanNeitherReadNorOverwriteACharacter) {
    // The length is given because the text has a zero byte in it, at which a plain literal would
    // end. The download below must return all 8 bytes.
    const std::string bytes("the\0save", 8);
    ASSERT_EQ(Upload("hero", "phone", bytes), 200);
    LogIn("owner1", "phone");
    ASSERT_EQ(Verdict(API::BindUidRequest{"owner1", "hero", "phone"}), Accepted);
    LogIn("thief1", "stranger");

    EXPECT_EQ(Verdict(API::PutCloudSaveRequest{"stranger", "hero"}), "该角色不属于本设备");
    EXPECT_EQ(Verdict(API::QueryCloudSaveRequest{"stranger", "hero"}), "该角色不属于本设备");
    EXPECT_EQ(Verdict(API::BindUidRequest{"thief1", "hero", "stranger"}), "该角色不属于本设备");
    EXPECT_EQ(Submit({.uid = "hero", .deviceID = "stranger"}), "该角色不属于本设备");
    // The account is the right one, but it has no login on this device, so the refusal comes from
    // the login and not from the character.
    EXPECT_EQ(Verdict(API::BindUidRequest{"owner1", "other", "stranger"}), "请先在本设备登录该账号");
    EXPECT_EQ(Verdict(API::GetCloudSaveRequest{"stranger", "hero", "owner1"}), "请先在本设备登录该账号");
    // Here the login is in order, and only the binding is lacking.
    EXPECT_EQ(Verdict(API::GetCloudSaveRequest{"stranger", "hero", "thief1"}), "该账号没有绑定此角色");
    // A valid signature, obtained by the same device for another uid. It must not open "hero".
    const std::string ownSign = Call(API::PutCloudSaveRequest{"stranger", "other"}).sign;
    // With three verbs this makes nine requests: a signature for another character, none at all,
    // and one with an expiry far ahead but nothing after the colon.
    for (const std::string& sign : {ownSign, std::string(), std::string("99999999999:")})
        for (const char* verb : {"HEAD", "GET", "PUT"})
            EXPECT_EQ(Store(verb, "hero", sign).status, 403) << verb << sign;

    LogIn("owner1", "tablet");
    // Also shows that none of the refused PUT requests, which had empty bodies, replaced the save.
    EXPECT_EQ(Store("GET", "hero", Call(API::GetCloudSaveRequest{"tablet", "hero", "owner1"}).sign).body,
              bytes);
    EXPECT_EQ(Upload("hero", "tablet", "newer"), 200);
}

TEST_F(LocalServicesTest, ASignatureHoldsForOneVerbUntilItExpires) {
    // Obtained before there is a save, so the first HEAD gives 404: the signature is accepted and
    // there is nothing to describe.
    const std::string sign = Call(API::QueryCloudSaveRequest{"phone", "hero"}).sign;
    EXPECT_EQ(Store("HEAD", "hero", sign).status, 404);
    ASSERT_EQ(Upload("hero", "phone", "save"), 200);
    EXPECT_EQ(Store("GET", "hero", sign).status, 403);
    EXPECT_EQ(Store("PUT", "hero", sign, "junk").status, 403);
    // Builds a second, separate instance for this one request. A signature given by one set of
    // services does not hold at another.
    EXPECT_EQ(TestServices().Send({"HEAD", "/saves/hero", {{"Authorization", sign}}}).status, 403);

    // The signature survives the restart, so what it is checked against must be kept in the folder
    // and not only in memory.
    Restart();
    time.Advance(600'000);
    // Exactly ten minutes after it was given the signature still holds, and one second later it
    // does not. The date is that of the upload, 12:00 in UTC+8, and is not moved by the advance of
    // the clock.
    EXPECT_EQ(Store("HEAD", "hero", sign).headers["last-modified"], "Mon, 05 Jan 2026 04:00:00 GMT");
    time.Advance(1000);
    EXPECT_EQ(Store("HEAD", "hero", sign).status, 403);
    // Puts a 9 before the expiry, which turns it into a far later time. The rest of the signature
    // no longer fits it, so it is refused.
    EXPECT_EQ(Store("HEAD", "hero", "9" + sign).status, 403);
}

TEST_F(LocalServicesTest, ASignOfABoundCharacterEndsWithThePasswordOfItsAccount) {
    ASSERT_EQ(Upload("hero", "phone", "save"), 200);
    // The second character stays unbound and serves as the control: a change of password must
    // leave its signature alone.
    ASSERT_EQ(Upload("loner", "phone", "other"), 200);
    LogIn("owner1", "phone");
    ASSERT_EQ(Verdict(API::BindUidRequest{"owner1", "hero", "phone"}), Accepted);
    LogIn("owner1", "tablet");
    // All four signatures are taken before the password changes, and the clock stands still, so
    // expiry cannot be the cause of the refusals below.
    const std::string query = Call(API::QueryCloudSaveRequest{"phone", "hero"}).sign;
    const std::string download = Call(API::GetCloudSaveRequest{"tablet", "hero", "owner1"}).sign;
    const std::string upload = Call(API::PutCloudSaveRequest{"phone", "hero"}).sign;
    const std::string unbound = Call(API::QueryCloudSaveRequest{"phone", "loner"}).sign;
    // The expiry as a number, a colon, then 64 hexadecimal digits.
    EXPECT_THAT(download, testing::MatchesRegex("[0-9]+:[0-9a-f]{64}"));
    ASSERT_EQ(Store("HEAD", "hero", query).status, 200);
    ASSERT_EQ(Store("GET", "hero", download).body, "save");
    ASSERT_EQ(Store("PUT", "hero", upload, "newer").status, 200);

    ASSERT_EQ(Verdict(API::ChangePasswordRequest{"owner1", "secret", "changed"}), Accepted);
    EXPECT_EQ(Store("HEAD", "hero", query).status, 403);
    EXPECT_EQ(Store("GET", "hero", download).status, 403);
    EXPECT_EQ(Store("PUT", "hero", upload, "stolen").status, 403);
    EXPECT_EQ(Store("HEAD", "loner", unbound).status, 200);

    // Only the signatures already given are void. The character's own device can get a new one at
    // once, without a login.
    EXPECT_EQ(Upload("hero", "phone", "newest"), 200);
    ASSERT_EQ(Verdict(API::LoginRequest{"owner1", "changed", "tablet"}), Accepted);
    EXPECT_EQ(Store("GET", "hero", Call(API::GetCloudSaveRequest{"tablet", "hero", "owner1"}).sign).body,
              "newest");
}

TEST_F(LocalServicesTest, BindingMovesACharacterAndTheLoginTellsWhoItIs) {
    LogIn("first1", "phone");
    LogIn("second", "phone");
    // This record ties the character to the phone and supplies the picture, name and round that
    // the login reports below.
    Submit({.uid = "hero", .headImgID = 207, .deviceID = "phone", .name = "阿青", .round = 3});
    Post(API::BindUidRequest{"first1", "hero", "phone"});
    EXPECT_EQ(Verdict(API::BindUidRequest{"second", "hero", "phone"}), Accepted);

    EXPECT_FALSE(Call(API::LoginRequest{"first1", "secret", "tablet"}).isBindChara);
    // Must come before the tablet logs in to "second", which would give it access. At this point
    // it has a login only to "first1", which has lost the character.
    EXPECT_EQ(Verdict(API::PutCloudSaveRequest{"tablet", "hero"}), "该角色不属于本设备");
    // The raw body is compared, so the names and order of the fields are checked along with their
    // values.
    EXPECT_THAT(
        Post(API::LoginRequest{"second", "secret", "tablet"}).body,
        HasSubstr(
            R"("isBindChara":true,"bindCharaInfo":{"uid":"hero","headImg":207,"nickname":"阿青","round":3})"));
    // The tablet is now let through as far as the save, but a rank record creates none.
    EXPECT_EQ(Verdict(API::GetCloudSaveRequest{"tablet", "hero", "second"}), "该角色还没有云存档");
}

TEST_F(LocalServicesTest, AUidIsNeverAPathAndBodiesAreLimited) {
    // Holds both a step out of the folder and characters that matter to SQL. The path below is the
    // same uid percent-encoded, and the signature must fit it once it is decoded.
    const std::string sign = Call(API::PutCloudSaveRequest{"phone", "../x';--"}).sign;
    const std::string path = "%2E%2E%2Fx%27%3B--";
    EXPECT_EQ(Store("PUT", path, sign, "save").status, 200);
    EXPECT_THAT(FilesIn(folder.path), Each(StartsWith("services.db")));

    // One byte more than 8 MiB, or 8,388,609 bytes. Requests that are not saves have a far lower
    // limit, as the 20,000 characters of the next line already exceed it.
    EXPECT_EQ(Store("PUT", path, sign, std::string((8 << 20) + 1, 'x')).status, 413);
    EXPECT_EQ(Post(API::GetAccountInfoRequest{std::string(20'000, 'x')}).status, 413);
    // A chunked body does not announce its length, so it is turned away with 411.
    EXPECT_EQ(Send({"POST", "/login", {{"Transfer-Encoding", "chunked"}}}).status, 411);
    EXPECT_EQ(Verdict(API::PutCloudSaveRequest{"phone", std::string(129, 'x')}), "角色或设备信息有误");
    // In turn: JSON that breaks off, JSON of the wrong shape, and a field of the wrong type. Each
    // gives status 400 and not a reply with a message.
    for (const char* body : {"{", "[]", R"({"account":5})"})
        EXPECT_EQ(Send({"POST", "/login", {}, body}).status, 400) << body;
    for (const char* data : {"", "====", "not base64", "AAAAAAAAAAAAAAAAAAAAAA=="})
        EXPECT_EQ(Post(API::RequestTop{data}).status, 400) << data;
    // The attack is sent as text, and a number in exponent form is not accepted there.
    EXPECT_EQ(Submit({.uid = "hero", .attack = "1e9"}), "排行数据有误");
}

// The game's own counters, which the bounds of a rank record follow.
static_assert(API::RankBossIDs.most == Define::BossesPerRound);
// The types are compared as well as the bounds: if the game widens a counter, the build stops here
// until the limit of the record is given the same type.
static_assert(std::is_same_v<decltype(UserModel::round), decltype(API::RankRounds.most)>);
static_assert(std::is_same_v<decltype(Hero::level), decltype(API::RankLevels.most)>);

TEST_F(LocalServicesTest, ARankRecordBeyondWhatTheGameCanReachIsRefused) {
    const std::string wrong = "排行数据有误";
    // The first row holds the least values and the second the greatest, both of which are
    // accepted. Each row after them leaves a single value just outside its range, or far below it.
    const struct {
        int32_t round;
        int32_t bossID;
        int64_t level;
        std::string verdict;
    } cases[] = {
        {0, 1, 1, Accepted},  {API::RankRounds.most, 26, API::RankLevels.most, Accepted},
        {-1, 26, 100, wrong}, {std::numeric_limits<int32_t>::min(), 26, 100, wrong},
        {5, 0, 100, wrong},   {5, -3, 100, wrong},
        {5, 27, 100, wrong},  {5, 26, 0, wrong},
        {5, 26, -1, wrong},
    };
    for (const auto& [round, bossID, level, verdict] : cases) {
        // Goes through SubmitAsIs, since Submit would raise the zero and negative values to the
        // least and hide the refusals.
        const API::RankData record{.uid = "hero",
                                   .deviceID = "phone",
                                   .round = round,
                                   .bossID = bossID,
                                   .level = level,
                                   .attack = "1"};
        EXPECT_EQ(SubmitAsIs(record), verdict) << round << " " << bossID << " " << level;
    }
    // The board still shows the second row, so it replaced the first, and none of the refused
    // records after it changed anything.
    const API::RankData standing = Call(API::RequestRankList{"hero", "phone", 2}).listData.at(0);
    EXPECT_EQ(std::tie(standing.round, standing.bossID, standing.level),
              std::tuple(API::RankRounds.most, 26, API::RankLevels.most));

    // 2147483648 is one more than a 32-bit integer holds, so RankData cannot carry it and the JSON
    // text is edited instead. The 9 characters replaced are "round":0 with its quotes. Such a
    // record fails as it is read, with status 400, before its bounds matter.
    std::string beyondItsNumber = ToJson(API::RankData{.uid = "hero", .deviceID = "phone", .attack = "1"});
    beyondItsNumber.replace(beyondItsNumber.find(R"("round":0)"), 9, R"("round":2147483648)");
    EXPECT_EQ(
        Post(API::RequestTop{Util::AesEncryptor_Base64(beyondItsNumber, BuildSettings::RankKey)}).status,
        400);
}

TEST_F(LocalServicesTest, EachBoardHasItsOwnOrderAndShowsOnlyFiveMembers) {
    const int32_t now = Util::DateTimeToTimestamp(TestMachine::StartTime());
    const int32_t weekAgo = now - 7 * GameTime::Day;
    // One second too old for the board of newcomers, while "b" below is made exactly a week ago
    // and still belongs to it.
    Submit(
        {.uid = "a", .name = "老将", .round = 2, .bossID = 1, .level = 10, .charaCreateTime = weekAgo - 1});
    Submit({.uid = "b", .name = "旧名", .charaCreateTime = weekAgo});
    Submit({.uid = "c", .name = "新秀", .round = 1, .bossID = 26, .level = 20, .charaCreateTime = now});
    // The second record of "b" replaces its name, picture and result. It gives no creation time,
    // yet the player is still on the board of newcomers.
    Submit({.uid = "b", .headImgID = 103, .name = "高手", .round = 1, .bossID = 9, .level = 5'000'000'000});

    // Both are in round 1, so the boss decides, 26 before 9, whatever the levels. Board 3 looks at
    // the level and turns the two round.
    EXPECT_THAT(NamesOn(1), ElementsAre("新秀", "高手"));
    EXPECT_THAT(NamesOn(2), ElementsAre("老将", "新秀", "高手"));
    EXPECT_THAT(NamesOn(3), ElementsAre("高手", "新秀", "老将"));
    // A player who is not on the board gets -1, as places count from 0.
    EXPECT_EQ(Call(API::RequestRankList{"a", "", 1}).selfRank, -1);
    // The whole row is spelled out to show that it has five members and gives away neither uid nor
    // device. The level is more than 32 bits can hold.
    EXPECT_THAT(Post(API::RequestRankList{"a", "", 3}).body,
                HasSubstr(R"("selfRank":2,"days":7,"listData":[)"
                          R"({"headImgID":103,"name":"高手","round":1,"bossID":9,"level":5000000000},)"));
    EXPECT_EQ(Verdict(API::RequestRankList{"a", "", 4}), "没有这个排行榜");
}

TEST_F(LocalServicesTest, OfEqualsWhoeverSentARecordFirstStandsHigherAndKeepsThatPlace) {
    const int32_t now = Util::DateTimeToTimestamp(TestMachine::StartTime());
    for (const std::string uid : {"first", "second", "third"})
        Submit({.uid = uid, .name = uid, .round = 1, .bossID = 5, .level = 7, .charaCreateTime = now});
    // The same result sent again updates the name and keeps the place, so the time of the latest
    // record does not settle ties.
    Submit({.uid = "first", .name = "again", .round = 1, .bossID = 5, .level = 7, .charaCreateTime = now});
    // A lower boss with a higher level: "second" falls to the end of the first two boards and
    // rises to the top of the third.
    Submit({.uid = "second", .name = "second", .round = 1, .bossID = 4, .level = 9, .charaCreateTime = now});
    EXPECT_THAT(NamesOn(1), ElementsAre("again", "third", "second"));
    EXPECT_THAT(NamesOn(2), ElementsAre("again", "third", "second"));
    EXPECT_THAT(NamesOn(3), ElementsAre("second", "again", "third"));
    EXPECT_EQ(Call(API::RequestRankList{"third", "", 2}).selfRank, 1);
    EXPECT_EQ(Call(API::RequestRankList{"third", "", 3}).selfRank, 2);
}

TEST_F(LocalServicesTest, EveryBoardAndEveryPlaceFollowsItsOrderWellBeyondTheFirstHundred) {
    struct Standing {
        std::string uid;
        int32_t round;
        int32_t bossID;
        int64_t level;
        int64_t created;
    };
    const int64_t now = Util::DateTimeToTimestamp(TestMachine::StartTime());
    const int64_t weekAgo = now - 7 * GameTime::Day;
    // Few values, so that most players have equals, and a third of them new.
    constexpr int Players = 240;
    std::vector<Standing> standings;
    // Index 4 gives round 1, boss 1, level 5 and exactly weekAgo; index 5 gives round 2, boss 2,
    // level 1 and now. Every third, from 0 on, is made a second too early, which leaves 160 of the
    // 240 for board 1.
    for (int index = 0; index < Players; ++index)
        standings.push_back(
            {.uid = fmt::format("p{}", index),
             .round = index * 7 % 3,
             .bossID = 1 + index * 5 % 4,
             .level = 1 + index * 11 % 5,
             .created = std::array{weekAgo - 1, weekAgo, now}[index % 3 == 0 ? 0 : index % 2 + 1]});
    // Makes the services create the database, since the writer below opens the file without the
    // flag to create it.
    NamesOn(2);
    {
        SQLite::Database writer(File("services.db"), SQLite::OPEN_READWRITE);
        // One transaction for all rows, so the services see either none of them or the whole
        // table.
        writer.exec("begin");
        // The uid is used as the name too, so the names on a board can be compared with uids. The
        // order of insertion matters, as it decides between equals.
        for (const Standing& standing : standings)
            writer.exec(
                fmt::format("insert into standing values ('{0}', '{0}', 101, {1}, {2}, {3}, '1', {4})",
                            standing.uid, standing.round, standing.bossID, standing.level, standing.created));
        writer.exec("commit");
    }

    // Compares round, then boss, then level, the greater first. It is strict, so equals count as
    // neither above nor below and a stable sort leaves them in order of insertion.
    const auto byProgress = [](const Standing& above, const Standing& below) {
        return std::tie(above.round, above.bossID, above.level) >
               std::tie(below.round, below.bossID, below.level);
    };
    const auto byLevel = [](const Standing& above, const Standing& below) {
        return above.level > below.level;
    };
    for (const int32_t board : {1, 2, 3}) {
        // What each board must be: those inserted first stand first among equals.
        std::vector<Standing> expected;
        // Board 1 takes only players made within the week, and the edge itself counts.
        std::ranges::copy_if(standings, std::back_inserter(expected), [&](const Standing& standing) {
            return board != 1 || standing.created >= weekAgo;
        });
        if (board == 3)
            std::ranges::stable_sort(expected, byLevel);
        else
            std::ranges::stable_sort(expected, byProgress);
        // Guards the test's own premise: with 100 players or fewer, the cut at a hundred rows and
        // the places beyond it would go untested.
        ASSERT_GT(expected.size(), 100U);

        std::vector<std::string> firstHundred;
        for (size_t place = 0; place < 100; ++place)
            firstHundred.push_back(expected[place].uid);
        EXPECT_EQ(NamesOn(board), firstHundred) << "board " << board;
        // A player's own place is reported beyond the hundred rows listed too. Steps of 13 sample
        // the whole range, and the last place is checked on its own.
        for (size_t place = 0; place < expected.size(); place += 13)
            EXPECT_EQ(Call(API::RequestRankList{expected[place].uid, "", board}).selfRank, place)
                << "board " << board;
        EXPECT_EQ(Call(API::RequestRankList{expected.back().uid, "", board}).selfRank, expected.size() - 1);
        EXPECT_EQ(Call(API::RequestRankList{"nobody", "", board}).selfRank, -1);
    }
    EXPECT_EQ(Call(API::RequestRankList{"p0", "", 1}).selfRank, -1) << "made more than a week ago";

    std::vector<Standing> progress = standings;
    std::ranges::stable_sort(progress, byProgress);
    // The answer may be any other player of the first hundred, so it is asked for several times.
    // Unlike selfRank, this rank counts from 1, hence the subtraction. The caller stands fourth
    // and so is among the candidates that must be passed over.
    for (int call = 0; call < 8; ++call) {
        const API::AssistInfo assist = Call(API::CallingAssistRequest{progress[3].uid}).info;
        ASSERT_GE(assist.rank, 1);
        ASSERT_LE(assist.rank, 100);
        EXPECT_EQ(assist.name, progress[assist.rank - 1].uid);
        EXPECT_NE(assist.name, progress[3].uid);
    }
}

TEST_F(LocalServicesTest, EveryBoardIsTheRankingQueryOfRandomTablesAroundTheWeeksEdge) {
    // As above, the first request creates the file that the next line opens.
    NamesOn(2);
    SQLite::Database file(File("services.db"), SQLite::OPEN_READWRITE);
    // A run with the same BOARD_SEED on the same standard library draws the same tables, so a
    // failure can be repeated.
    std::mt19937 random{static_cast<unsigned>(NumberFromEnvironment("BOARD_SEED", 1))};
    // Both ends are included, so an index into an array needs the size less one.
    const auto draw = [&](int64_t least, int64_t most) {
        return std::uniform_int_distribution<int64_t>(least, most)(random);
    };
    // How many play, and how many of a hundred of them are new: none, a few, many and all, and fewer than a
    // board.
    const std::pair<int, int> tables[] = {{400, 0}, {400, 4}, {400, 40}, {400, 100}, {60, 50}};
    for (const auto& [players, newInHundred] : tables) {
        // Each table at another hour, so that the first day of the week holds players made before it.
        time.Advance(draw(1, 30 * GameTime::Hour) * 1000);
        const int64_t now = time.UnixMilliseconds() / 1000;
        const int64_t weekAgo = now - 7 * GameTime::Day;
        // Integer division drops the part of the day, giving the start of the UTC day in which the
        // week begins. With 86,400 seconds to a day, 1,000,000 would become 950,400.
        const int64_t firstDay = weekAgo / GameTime::Day * GameTime::Day;
        // Times at which a ranking that works by whole days could go wrong: the edge of the week,
        // the second after it, the last second of that day and the first of the next. Times ahead
        // of the clock count as new too.
        const int64_t newcomer[] = {
            weekAgo, weekAgo + 1, firstDay + GameTime::Day - 1, firstDay + GameTime::Day,
            now,     now + 1,     now + 3 * GameTime::Day};
        const int64_t old[] = {weekAgo - 1, firstDay, 0};
        // Deleting and filling share one transaction, so a half-filled table is not visible to the
        // services.
        file.exec("begin; delete from standing");
        for (int index = 0; index < players; ++index) {
            // Draws from 0 to 99, so a share of 0 makes nobody new and 100 makes everybody new.
            const bool isNew = draw(0, 99) < newInHundred;
            // One player in four gets a time from the whole range, and the others get one of the
            // edge times, where mistakes are likeliest.
            const int64_t created = draw(0, 3) == 0 ? (isNew ? draw(weekAgo, now) : draw(0, weekAgo - 1))
                                    : isNew         ? newcomer[draw(0, std::size(newcomer) - 1)]
                                                    : old[draw(0, std::size(old) - 1)];
            // Few values, so that most players have equals.
            file.exec(
                fmt::format("insert into standing values ('p{0}', 'p{0}', 101, {1}, {2}, {3}, '1', {4})",
                            index, draw(0, 2), draw(1, 4), draw(1, 4), created));
        }
        file.exec("commit");

        for (const int32_t board : {1, 2, 3}) {
            const std::string where = board == 1 ? fmt::format("created >= {}", weekAgo) : "1";
            std::vector<std::string> ranked;
            // "not indexed" makes SQLite read the table itself, so the expected order does not
            // depend on the indexes under test. The rowid puts those inserted first ahead among
            // equals.
            SQLite::Statement ranking(
                file,
                fmt::format("select uid from standing not indexed where {} order by {}", where,
                            board == 3 ? "level desc, rowid" : "round desc, bossID desc, level desc, rowid"));
            while (ranking.executeStep())
                ranked.push_back(ranking.getColumn(0).getString());
            const std::string table =
                fmt::format("board {} of {} players, {} in 100 new", board, players, newInHundred);
            // A board may hold fewer than 100 players, as with the table of 60, so the expected
            // list is cut to whichever is smaller.
            ASSERT_EQ(NamesOn(board),
                      std::vector(ranked.begin(), ranked.begin() + std::min<size_t>(ranked.size(), 100)))
                << table;
            for (size_t place = 0; place < ranked.size(); place += 23)
                EXPECT_EQ(Call(API::RequestRankList{ranked[place], "", board}).selfRank, place) << table;
            // With nobody new, board 1 is empty and has no last player to ask for.
            if (!ranked.empty()) {
                EXPECT_EQ(Call(API::RequestRankList{ranked.back(), "", board}).selfRank, ranked.size() - 1)
                    << table;
            }
            // Takes up to five players who do not belong on the board. For boards 2 and 3 the
            // condition is "not (1)", which selects none.
            SQLite::Statement off(file,
                                  fmt::format("select uid from standing where not ({}) limit 5", where));
            while (off.executeStep())
                EXPECT_EQ(Call(API::RequestRankList{off.getColumn(0).getString(), "", board}).selfRank, -1)
                    << table;
        }
    }
}

TEST_F(LocalServicesTest, AFileOfAnEarlierBuildKeepsItsRowsAndGetsTheBoardsIndexes) {
    const auto now = static_cast<int32_t>(time.UnixMilliseconds() / 1000);
    // The first build read the boards from the table, the next from indexes but board 1 from none of its own.
    const std::pair<int, const char*> builds[] = {
        {1, ""},
        {2, R"(create index standing_progress on standing (round desc, bossID desc, level desc);
               create index standing_level on standing (level desc);
               create index standing_newcomers on standing (created, round, bossID, level);)"},
    };
    // The second pass puts its file over the one that the services have been using, so they must
    // also notice the change without a restart.
    for (const auto& [version, indexes] : builds) {
        SCOPED_TRACE(fmt::format("version {}", version));
        const std::string earlierFile = File("earlier.db");
        {
            // The inner scope closes this connection before the file is renamed. SQLite then moves
            // its log into the database, so that the one file holds everything.
            SQLite::Database earlier(earlierFile, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            // The three placeholders take the indexes, the creation time of "fresh" and the
            // version. "old" and "older" have equal results, so their order on the boards shows
            // that the order of insertion was kept.
            earlier.exec(fmt::format(R"(
                pragma journal_mode = wal;
                create table secret (bytes blob not null);
                create table character (uid text primary key, deviceID text not null);
                create table account (
                    name text primary key, salt blob not null, hash blob not null,
                    lastLoginDeviceID text not null default '', boundUid text unique);
                create table login (account text not null, deviceID text not null, primary key (account, deviceID));
                create table save (uid text primary key, modified integer not null, bytes blob not null);
                create table standing (
                    uid text primary key, name text not null, headImgID integer not null, round integer not null,
                    bossID integer not null, level integer not null, attack text not null, created integer not null);
                create table redemption (uid text not null, code text not null, primary key (uid, code));
                {}
                insert into secret values (randomblob(32));
                insert into standing values ('old', '老将', 101, 2, 3, 40, '1', 0), ('older', '元老', 101, 2, 3, 40, '1', 0),
                    ('fresh', '新人', 101, 1, 2, 3, '1', {});
                pragma user_version = {};
            )",
                                     indexes, now, version));
        }
        // As a backup is put in the place of the file.
        std::filesystem::rename(earlierFile, File("services.db"));
        EXPECT_THAT(NamesOn(2), ElementsAre("老将", "元老", "新人"));
        EXPECT_THAT(NamesOn(1), ElementsAre("新人"));
        // Both old players have level 40, so the one inserted second has place 1.
        EXPECT_EQ(Call(API::RequestRankList{"older", "", 3}).selfRank, 1);
        Submit({.uid = "new", .name = "新秀", .round = 2, .bossID = 3, .level = 41, .charaCreateTime = now});
        EXPECT_THAT(NamesOn(3), ElementsAre("新秀", "老将", "元老", "新人"));
        EXPECT_THAT(NamesOn(1), ElementsAre("新秀", "新人"));
        EXPECT_EQ(Call(API::RequestRankList{"fresh", "", 1}).selfRank, 1);

        SQLite::Database file(File("services.db"), SQLite::OPEN_READONLY);
        // In a LIKE pattern an underscore matches any character, so it is escaped. That leaves out
        // the table "standing" itself, and the index SQLite makes for its primary key has another
        // prefix. The count is 4 whether the file began with no such index or with three.
        EXPECT_EQ(
            file.execAndGet("select count(*) from sqlite_master where name like 'standing\\_%' escape '\\'")
                .getInt(),
            4);
    }
}

TEST_F(LocalServicesTest, TheAssistIsAlwaysAnotherRealPlayer) {
    // With nobody else on the board there is no one to offer, and a player is not given as his own
    // assist.
    Submit({.uid = "me", .name = "我", .round = 9});
    EXPECT_EQ(Verdict(API::CallingAssistRequest{"me"}), "排行榜上还没有其他玩家");
    Submit({.uid = "you", .headImgID = 212, .name = "你", .attack = "123456789012345678901234567890"});
    // The picture 212 comes back as sex 2 and picture 12, its hundreds and the rest. The attack of
    // 30 digits passes through unchanged because it is text.
    EXPECT_EQ(ToJson(Call(API::CallingAssistRequest{"me"}).info),
              R"({"name":"你","sex":2,"headImgID":12,"rank":2,"attack":"123456789012345678901234567890"})");
}

TEST_F(LocalServicesTest, ACodeIsRedeemedOncePerCharacterFromTheFileAsItIsNow) {
    EXPECT_EQ(Verdict(API::RequestCDK{"a", "GIFT"}), "兑换码不存在");
    // The amount is text where a number is needed. The services report themselves unavailable here
    // and do not claim that the code does not exist.
    Files::WriteAtomically(File("codes.json"), R"({"Gift": {"rewardType": 4, "num": "many"}})");
    EXPECT_EQ(Verdict(API::RequestCDK{"a", "GIFT"}), "服务暂时不可用");

    // The corrected file takes effect without a restart, and the failed attempt has not used up
    // the code.
    Files::WriteAtomically(File("codes.json"), R"({"Gift": {"rewardType": 4, "num": 50}})");
    EXPECT_THAT(Post(API::RequestCDK{"a", "GIFT"}).body,
                HasSubstr(R"({"code":1000,"message":"","rewardType":4,"num":50,)"));
    // Upper and lower case make no difference: "Gift" in the file, "GIFT" and "gift" are one code,
    // so this is a second use.
    EXPECT_EQ(Verdict(API::RequestCDK{"a", "gift"}), "该角色已经使用过此兑换码");
    EXPECT_EQ(Verdict(API::RequestCDK{"b", "GIFT"}), Accepted);
}

TEST_F(LocalServicesTest, ADamagedDatabaseStopsOnlyWhatNeedsItAndIsLeftAsItIs) {
    const std::string junk(4096, 'j');
    Files::WriteAtomically(File("services.db"), junk);
    Restart();
    EXPECT_EQ(Verdict(API::PutCloudSaveRequest{"phone", "hero"}), "服务暂时不可用");
    // The answer is 503 and not 403: without the database the signature cannot be judged.
    EXPECT_EQ(Store("GET", "hero", "99999999999:").status, 503);
    // This and the next two requests need no database, so they must work in spite of the damage.
    EXPECT_EQ(Call(API::RequestVersionInfoV2{}).minBundleVersion, 69);
    EXPECT_THAT(Send({"GET", "/getSysTime.do"}).body, HasSubstr("2026-01-05 12:00:00"));
    EXPECT_EQ(Verdict(API::RenZhengRequest{"11010519491231002X", "张三"}), Accepted);
    EXPECT_EQ(Files::Read(File("services.db")), junk);

    // Removing the damaged file is enough for a new one to be made, without a restart.
    std::filesystem::remove(File("services.db"));
    EXPECT_EQ(Upload("hero", "phone", "save"), 200);
}

TEST_F(LocalServicesTest, AFileReplacedOrAFolderThatCannotBeMadeIsRefusedUntilMended) {
    ASSERT_EQ(Upload("hero", "phone", "save"), 200);
    LogIn("owner1", "phone");
    ASSERT_EQ(Verdict(API::BindUidRequest{"owner1", "hero", "phone"}), Accepted);
    // Asks for a new signature at each call, so every download also passes the checks of login and
    // binding in whichever file is in place.
    const auto download = [&] {
        return Store("GET", "hero", Call(API::GetCloudSaveRequest{"phone", "hero", "owner1"}).sign).body;
    };
    const std::string backup = File("backup.db");
    // Writes a complete copy that includes what is still in the log. It holds the login and the
    // binding, but not the "newer" save uploaded after it.
    SQLite::Database(File("services.db"), SQLite::OPEN_READONLY).exec("vacuum into '" + backup + "'");
    ASSERT_EQ(Upload("hero", "phone", "newer"), 200);
    const std::string junk(4096, 'j');
    // Replaced while the services run, and there is no Restart: they must notice it by themselves.
    Files::WriteAtomically(File("services.db"), junk);
    EXPECT_EQ(Verdict(API::RequestRankList{"hero", "phone", 2}), "服务暂时不可用");
    EXPECT_EQ(Verdict(API::PutCloudSaveRequest{"phone", "hero"}), "服务暂时不可用");
    EXPECT_EQ(Files::Read(File("services.db")), junk);

    // What the log of the replaced file held is not taken for the backup's.
    std::filesystem::rename(backup, File("services.db"));
    EXPECT_EQ(download(), "save");
    EXPECT_EQ(Upload("hero", "phone", "after"), 200);
    EXPECT_EQ(download(), "after");

    // With a plain file in its place the folder cannot be created, so requests that need it fail
    // until that file is removed.
    std::filesystem::remove_all(folder.path);
    Files::WriteAtomically(folder.path, "a file where the folder was");
    EXPECT_EQ(Verdict(API::PutCloudSaveRequest{"phone", "hero"}), "服务暂时不可用");
    EXPECT_EQ(Call(API::RequestVersionInfoV2{}).minBundleVersion, 69);
    std::filesystem::remove(folder.path);
    EXPECT_EQ(Upload("hero", "phone", "again"), 200);
}

TEST_F(LocalServicesTest, BoardsAndLoginsGoOnWhileAnotherConnectionWrites) {
    LogIn("owner1", "phone");
    ASSERT_EQ(Upload("hero", "phone", "save"), 200);
    Submit({.uid = "a", .name = "老将", .round = 2});
    Submit({.uid = "me", .name = "我"});
    {
        SQLite::Database writer(File("services.db"), SQLite::OPEN_READWRITE);
        // "begin immediate" takes the write lock at once and holds it until the commit. Until then
        // others read the last committed state, which is why the old name is expected below.
        writer.exec("begin immediate; update standing set name = '后来' where uid = 'a'");
        EXPECT_THAT(NamesOn(2), ElementsAre("老将", "我"));
        // The same device logged in before, so this repeats what is already recorded. It must
        // succeed although nothing can be written at this moment.
        EXPECT_EQ(Verdict(API::LoginRequest{"owner1", "secret", "phone"}), Accepted);
        // A device name of five characters is hidden entirely, while a long one shows its last
        // four.
        EXPECT_EQ(Call(API::GetAccountInfoRequest{"owner1"}).lastLoginDeviceID, "*****");
        EXPECT_EQ(Call(API::CallingAssistRequest{"me"}).info.name, "老将");
        EXPECT_EQ(Verdict(API::QueryCloudSaveRequest{"phone", "hero"}), Accepted);
        EXPECT_EQ(Verdict(API::PutCloudSaveRequest{"phone", "hero"}), Accepted);
        EXPECT_EQ(Store("HEAD", "hero", Call(API::QueryCloudSaveRequest{"phone", "hero"}).sign).status, 200);

        // A write waits for the other to end, and is not refused.
        const std::jthread committer([&writer] {
            std::this_thread::sleep_for(200ms);
            writer.exec("commit");
        });
        EXPECT_EQ(Submit({.uid = "b", .name = "新秀", .round = 1}), Accepted);
    }
    EXPECT_THAT(NamesOn(2), ElementsAre("后来", "新秀", "我"));
}

TEST_F(LocalServicesTest, RequestsThatMeetOnANewFolderShareOneSecret) {
    constexpr int Count = 16;
    // Sized in advance, so each thread fills its own element and none needs a lock.
    std::vector<std::string> signs(Count);
    {
        // Leaving this scope joins all the threads, so every signature is in place before the
        // first is used.
        std::vector<std::jthread> clients;
        for (int index = 0; index < Count; ++index)
            clients.emplace_back([&, index] {
                signs[index] = Call(API::PutCloudSaveRequest{"phone", fmt::format("hero{}", index)}).sign;
            });
    }
    // Had two requests each made a secret of their own, the signatures based on the one that was
    // lost would give 403 here.
    for (int index = 0; index < Count; ++index)
        EXPECT_EQ(Store("PUT", fmt::format("hero{}", index), signs[index], "save").status, 200) << index;
}

TEST_F(LocalServicesTest, APortThatIsTakenIsReported) {
    // The fixture's own services already hold this port, so starting others on it must throw.
    EXPECT_THROW(LocalServices({.dataDir = folder.path, .port = Port()}), std::runtime_error);
}

TEST_F(LocalServicesTest, ClientsThatSendAByteAtATimeHoldUpNobodyAndAreCutOff) {
    constexpr int SlowClientCount = 32;
    // Built before the question is asked, so all the slow connections are already under way when
    // it arrives.
    const SlowClients slow(Port(), SlowClientCount);
    httplib::Client client(Url());
    // Far beyond what an answer takes, and far short of the minutes that the slow clients would take.
    client.set_read_timeout(10s);

    const auto sent = std::chrono::steady_clock::now();
    const httplib::Result answer = client.Get("/getSysTime.do");
    const auto took = std::chrono::steady_clock::now() - sent;
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    // Checked right after the answer: if some slow client had been cut off by then, the quick
    // reply would not show that the server copes with all of them at once.
    EXPECT_EQ(slow.Waiting(), SlowClientCount) << "answered only once the slow clients had been cut off";
    EXPECT_LT(took, 1s);

    // The slow clients still have most of their header to send after 60 seconds, so a count of
    // zero means that the server ended them.
    const auto giveUp = std::chrono::steady_clock::now() + 60s;
    while (slow.Waiting() > 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(100ms);
    EXPECT_EQ(slow.Waiting(), 0) << "slow clients hold their workers for good";
}

TEST_F(LocalServicesTest, ARequestThatComesAtTheLimitOnOpenFilesIsAnswered) {
    // Every socket of the test is made before the limit is lowered, so that only the server needs files then.
    constexpr int IdleBefore = 10;
    // Together with the ten before and the asking one this makes 161 connections, more than the
    // 100 files left to the server.
    constexpr int IdleAfter = 150;
    constexpr rlim_t FilesLeft = 100;
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(Port()))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const OpenSockets sockets(IdleBefore + 1 + IdleAfter, [] { return ::socket(AF_INET, SOCK_STREAM, 0); });
    // Has ten idle connections before it and 150 after it.
    const int asking = sockets.handles[IdleBefore];
    // Makes a read give up after 60 seconds, so a server that does not answer fails the test and
    // does not hang it.
    const timeval patience{.tv_sec = 60};
    setsockopt(asking, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const std::string body = ToJson(API::RegisterRequest{"limited", "secret", "phone"});
    // Written by hand, because an HTTP client would open a socket of its own under the lowered
    // limit.
    const std::string request = fmt::format(
        "POST /register HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);

    std::string answer;
    {
        const FileLimit limit(FilesLeft);
        ASSERT_TRUE(limit.isLowered);
        // Those beyond what the server can take wait in the system's queue.
        for (const int socket : sockets.handles) {
            ASSERT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            // The request goes out as soon as its connection is made, before the 150 that use up
            // the remaining files.
            if (socket == asking) {
                ASSERT_EQ(send(socket, request.data(), request.size(), MSG_NOSIGNAL), request.size());
            }
        }
        char buffer[4096];
        // Reads on until the server closes the connection, which gives 0, or until an error or the
        // timeout gives -1.
        for (ssize_t got = 0; (got = recv(asking, buffer, sizeof buffer, 0)) > 0;)
            answer.append(buffer, static_cast<size_t>(got));
    }

    EXPECT_THAT(answer, StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(answer, HasSubstr(R"({"code":1000,"message":""})"));
    // Logging in afterwards shows that the registration was really stored and not merely answered.
    EXPECT_EQ(Verdict(API::LoginRequest{"limited", "secret", "phone"}), Accepted);
}

} // namespace
