#include "services/Routes.h"

#include "core/Archive.h"
#include "services/Accounts.h"
#include "services/Boards.h"
#include "services/Characters.h"
#include "services/CloudStore.h"
#include "services/Codes.h"
#include "services/RealName.h"

#include <fmt/chrono.h>

#include <charconv>
#include <map>
#include <memory>
#include <optional>

namespace Services {
namespace {

namespace http = boost::beast::http;
using Options = LocalServices::Options;

constexpr int32_t NewestBuild = 69;
constexpr int32_t OldestAcceptedBuild = 69;

constexpr size_t MaxRecordBytes = 16 << 10;
constexpr size_t MaxSaveBytes = 8 << 20;

/// The codes of a reply besides API::Success.
enum Code : int32_t { Refused = 1001, OutOfOrder };

using Http::Status;

/// What answers a record posted to one path.
using Endpoint = std::function<std::string(const std::string&)>;

Context ContextNow(const Options& options) {
    return {.dataDir = options.dataDir, .now = options.now() / 1000};
}

std::tm Calendar(int64_t unixSeconds) {
    return fmt::gmtime(static_cast<std::time_t>(unixSeconds));
}

Http::Response Answer(const Http::Request& request, Status status, std::string body = "",
                      std::string_view type = "application/json") {
    Http::Response response(status, request.version());
    if (!body.empty())
        response.set(http::field::content_type, boost::beast::string_view(type.data(), type.size()));
    response.body() = std::move(body);
    return response;
}

template <class Record>
Http::Response Answer(const Http::Request& request, const Record& record) {
    return Answer(request, Status::ok, ToJson(record));
}

std::string_view View(boost::beast::string_view text) {
    return {text.data(), text.size()};
}

void ReportFailure(std::string_view path, const std::exception& error) {
    fmt::print(stderr, "services: {} failed: {}\n", path, error.what());
}

/// Answers the record that is posted to `path` with what `reply` makes of it, or with a refusal.
Http::Response ServePost(const Http::Request& request, std::string_view path, const Endpoint& reply) {
    try {
        return Answer(request, Status::ok, reply(request.body()));
    } catch (const ArchiveError&) {
        return Answer(request, Status::bad_request);
    } catch (const Refusal& refusal) {
        return Answer(request, API::Response{Refused, refusal.what()});
    } catch (const std::exception& error) {
        ReportFailure(path, error);
        return Answer(request, API::Response{OutOfOrder, "服务暂时不可用"});
    }
}

template <class Reply, class Request>
std::pair<std::string, Endpoint> MakeEndpoint(const Options& options,
                                              Reply (*serve)(const Context&, const Request&)) {
    return {Request::Path, [&options, serve](const std::string& body) {
                Reply reply = serve(ContextNow(options), FromJson<Request>(body));
                if constexpr (std::derived_from<Reply, API::Response>)
                    reply.code = API::Success;
                return ToJson(reply);
            }};
}

API::ResponseVersionInfoV2 TellVersions(const Context&, const API::RequestVersionInfoV2&) {
    return {.minBundleVersion = OldestAcceptedBuild, .curBundleVersion = NewestBuild};
}

/// The report of an absence is only a statistic, and nothing here reads it.
API::Response AcknowledgeAbsence(const Context&, const API::OfflineTimeRequest&) {
    return {};
}

std::map<std::string, Endpoint, std::less<>> Endpoints(const Options& options) {
    std::map<std::string, Endpoint, std::less<>> endpoints;
    const auto add = [&](auto... serve) { (endpoints.insert(MakeEndpoint(options, serve)), ...); };
    add(TellVersions, AcknowledgeAbsence, CheckRealName);
    add(Register, Login, ChangePassword, BindUid, GetAccountInfo);
    add(SignQuery, SignDownload, SignUpload);
    add(SubmitRank, ListBoard, CallAssist, RedeemCode);
    return endpoints;
}

int HexDigit(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

/// The path of a request target with its escapes undone, and without its query. An escape that is not one
/// stays as it is.
std::string PathOf(std::string_view target) {
    target = target.substr(0, target.find('?'));
    std::string path;
    for (size_t index = 0; index < target.size(); ++index) {
        const int high = index + 2 < target.size() ? HexDigit(target[index + 1]) : -1;
        const int low = high >= 0 ? HexDigit(target[index + 2]) : -1;
        if (target[index] == '%' && low >= 0) {
            path += static_cast<char>(high * 16 + low);
            index += 2;
        } else {
            path += target[index];
        }
    }
    return path;
}

constexpr std::string_view StorePrefix = "/saves/";

/// The character whose save `path` names, if it names one.
std::optional<std::string> SaveOf(const std::string& path) {
    if (!path.starts_with(StorePrefix))
        return std::nullopt;
    std::string uid = path.substr(StorePrefix.size());
    if (uid.empty() || uid.size() > MaxIDLength || uid.find_first_of("\r\n") != std::string::npos)
        return std::nullopt;
    return uid;
}

Http::Response ServeSave(const Context& context, const Http::Request& request, const std::string& uid) {
    const std::string sign(request[http::field::authorization]);
    if (!IsSigned(context, View(request.method_string()), uid, sign))
        return Answer(request, Status::forbidden);
    if (request.method() == http::verb::put) {
        WriteSave(context, uid, request.body());
        return Answer(request, Status::ok);
    }
    // A query needs only the time and the size, so it reads nothing of the save itself.
    const bool isQuery = request.method() == http::verb::head;
    std::optional<StoredSave> save = ReadSave(context, uid, !isQuery);
    if (!save)
        return Answer(request, Status::not_found);
    Http::Response response = Answer(request, Status::ok, std::move(save->bytes), "application/octet-stream");
    if (isQuery)
        response.content_length(save->size);
    response.set(http::field::last_modified,
                 fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", Calendar(save->modified)));
    return response;
}

Http::Response ServeStore(const Options& options, const Http::Request& request, const std::string& uid) {
    try {
        return ServeSave(ContextNow(options), request, uid);
    } catch (const std::exception& error) {
        ReportFailure(StorePrefix, error);
        return Answer(request, Status::service_unavailable);
    }
}

Http::Response ServeClock(const Options& options, const Http::Request& request, std::string_view path) {
    if (path == "/rest/api3.do")
        return Answer(request, API::ResponseTime{.data = {.t = std::to_string(options.now())}});
    const std::tm time = Calendar(ContextNow(options).now + ZoneSeconds);
    return Answer(request, API::ReponseTimeSuning{.sysTime1 = fmt::format("{:%Y%m%d%H%M%S}", time),
                                                  .sysTime2 = fmt::format("{:%Y-%m-%d %H:%M:%S}", time)});
}

bool IsRead(http::verb method) {
    return method == http::verb::get || method == http::verb::head;
}

bool IsClock(std::string_view path) {
    return path == "/rest/api3.do" || path == "/getSysTime.do";
}

bool Hashes(std::string_view path) {
    return path == API::LoginRequest::Path || path == API::RegisterRequest::Path ||
           path == API::ChangePasswordRequest::Path;
}

constexpr const char* StoreMethods = "GET, HEAD, PUT";

uint64_t StatedLength(const Http::Header& header) {
    uint64_t length = 0;
    const auto stated = header.find(http::field::content_length);
    if (stated != header.end())
        std::from_chars(stated->value().begin(), stated->value().end(), length);
    return length;
}

/// A save beyond an ordinary record is held beside few others, and once more while the store reads or writes
/// it: an upload's body counts as it arrives, and the store's copy once it is whole; a download is its reply
/// and the store's copy.
uint64_t StoreCopyBytes(uint64_t saveBytes) {
    return saveBytes > MaxRecordBytes ? saveBytes : 0;
}

/// A body must state its length beforehand, so that its limit holds before it is read. A record may be as
/// large as MaxRecordBytes, and a save as MaxSaveBytes. A request to the store waits for its sign to be
/// checked before anything is held for it. The clocks read nothing, so they never wait.
Http::Screening Screen(const Http::Header& header) {
    const http::verb method = header.method();
    const std::string path = PathOf(View(header.target()));
    const bool isSave = SaveOf(path).has_value();
    if (isSave && !IsRead(method) && method != http::verb::put)
        return {.refusal = Status::method_not_allowed, .allowed = StoreMethods};
    const bool hasBody = !IsRead(method);
    const bool statesLength = header.count(http::field::content_length) > 0 &&
                              header.count(http::field::transfer_encoding) == 0 &&
                              header.count(http::field::content_encoding) == 0;
    if (hasBody && !statesLength)
        return {.refusal = Status::length_required};
    return {.bodyLimit = isSave && !IsRead(method) ? MaxSaveBytes : MaxRecordBytes,
            .needsAdmission = isSave,
            .hashes = method == http::verb::post && Hashes(path),
            .costsNothing = IsRead(method) && IsClock(path)};
}

/// Checks the sign of a request to the store, which is cheap, before its body is read; a download holds
/// what the stored save takes.
Http::Screening Admit(const Options& options, const Http::Header& header) {
    const Http::Screening screening = Screen(header);
    const std::optional<std::string> uid = SaveOf(PathOf(View(header.target())));
    if (screening.refusal != Status::unknown || !uid)
        return screening;
    const Context context = ContextNow(options);
    if (!IsSigned(context, View(header.method_string()), *uid,
                  std::string(header[http::field::authorization])))
        return {.refusal = Status::forbidden};
    Http::Screening admitted = screening;
    if (header.method() == http::verb::put)
        admitted.largeBytes = StoreCopyBytes(StatedLength(header));
    else if (header.method() == http::verb::get)
        admitted.largeBytes = 2 * StoreCopyBytes(SavedSize(context, *uid).value_or(0));
    return admitted;
}

} // namespace

Http::Handler Routes(const Options& options) {
    auto endpoints = std::make_shared<const std::map<std::string, Endpoint, std::less<>>>(Endpoints(options));
    return {.screen = Screen,
            .admit = [&options](const Http::Header& header) { return Admit(options, header); },
            .serve =
                [&options, endpoints](const Http::Request& request) {
                    const std::string path = PathOf(View(request.target()));
                    const std::optional<std::string> uid = SaveOf(path);
                    const http::verb method = request.method();
                    if (uid && (IsRead(method) || method == http::verb::put))
                        return ServeStore(options, request, *uid);
                    if (IsRead(method) && IsClock(path))
                        return ServeClock(options, request, path);
                    const auto endpoint = endpoints->find(path);
                    if (method == http::verb::post && endpoint != endpoints->end())
                        return ServePost(request, endpoint->first, endpoint->second);
                    return Answer(request, Status::not_found);
                }};
}

} // namespace Services
