#include "services/Routes.h"

#include "core/Archive.h"
#include "services/Accounts.h"
#include "services/Boards.h"
#include "services/Characters.h"
#include "services/CloudStore.h"
#include "services/Codes.h"
#include "services/RealName.h"

#include <fmt/chrono.h>
#include <httplib.h>

namespace Services {
namespace {

using Options = LocalServices::Options;

constexpr int32_t NewestBuild = 69;
constexpr int32_t OldestAcceptedBuild = 69;

constexpr size_t MaxRecordBytes = 16 << 10;
constexpr size_t MaxSaveBytes = 8 << 20;

/// The codes of a reply besides API::Success.
enum Code : int32_t { Refused = 1001, OutOfOrder };

enum Status : int {
    BadRequest = 400,
    Forbidden = 403,
    NotFound = 404,
    LengthRequired = 411,
    TooLarge = 413,
    Unavailable = 503
};

Context ContextNow(const Options& options) {
    return {.dataDir = options.dataDir, .now = options.now() / 1000};
}

std::tm Calendar(int64_t unixSeconds) {
    return fmt::gmtime(static_cast<std::time_t>(unixSeconds));
}

template <class Record>
void Answer(httplib::Response& response, const Record& record) {
    response.set_content(ToJson(record), "application/json");
}

void ReportFailure(std::string_view path, const std::exception& error) {
    fmt::print(stderr, "services: {} failed: {}\n", path, error.what());
}

/// Reads the record that is posted to `path` and answers with what `reply` makes of it, or with a refusal.
void AddPost(httplib::Server& http, const char* path, std::function<std::string(const std::string&)> reply) {
    http.Post(path, [path, reply](const httplib::Request& request, httplib::Response& response) {
        if (request.body.size() > MaxRecordBytes) {
            response.status = TooLarge;
            return;
        }
        try {
            response.set_content(reply(request.body), "application/json");
        } catch (const ArchiveError&) {
            response.status = BadRequest;
        } catch (const Refusal& refusal) {
            Answer(response, API::Response{Refused, refusal.what()});
        } catch (const std::exception& error) {
            ReportFailure(path, error);
            Answer(response, API::Response{OutOfOrder, "服务暂时不可用"});
        }
    });
}

template <class Reply, class Request>
void AddEndpoint(httplib::Server& http, const Options& options,
                 Reply (*serve)(const Context&, const Request&)) {
    AddPost(http, Request::Path, [&options, serve](const std::string& body) {
        Reply reply = serve(ContextNow(options), FromJson<Request>(body));
        if constexpr (std::derived_from<Reply, API::Response>)
            reply.code = API::Success;
        return ToJson(reply);
    });
}

API::ResponseVersionInfoV2 TellVersions(const Context&, const API::RequestVersionInfoV2&) {
    return {.minBundleVersion = OldestAcceptedBuild, .curBundleVersion = NewestBuild};
}

/// The report of an absence is only a statistic, and nothing here reads it.
API::Response AcknowledgeAbsence(const Context&, const API::OfflineTimeRequest&) {
    return {};
}

void AddClocks(httplib::Server& http, const Options& options) {
    http.Get("/rest/api3.do", [&options](const httplib::Request&, httplib::Response& response) {
        Answer(response, API::ResponseTime{.data = {.t = std::to_string(options.now())}});
    });
    http.Get("/getSysTime.do", [&options](const httplib::Request&, httplib::Response& response) {
        const std::tm time = Calendar(ContextNow(options).now + ZoneSeconds);
        Answer(response, API::ReponseTimeSuning{.sysTime1 = fmt::format("{:%Y%m%d%H%M%S}", time),
                                                .sysTime2 = fmt::format("{:%Y-%m-%d %H:%M:%S}", time)});
    });
}

void ServeSave(const Context& context, const httplib::Request& request, httplib::Response& response) {
    const std::string uid = request.matches[1];
    if (!IsSigned(context, request.method, uid, request.get_header_value("Authorization"))) {
        response.status = Forbidden;
    } else if (request.method == "PUT") {
        WriteSave(context, uid, request.body);
    } else if (const std::optional<StoredSave> save = ReadSave(context, uid)) {
        response.set_header("Last-Modified",
                            fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", Calendar(save->modified)));
        response.set_content(save->bytes, "application/octet-stream");
    } else {
        response.status = NotFound;
    }
}

void AddStore(httplib::Server& http, const Options& options) {
    const auto serve = [&options](const httplib::Request& request, httplib::Response& response) {
        try {
            ServeSave(ContextNow(options), request, response);
        } catch (const std::exception& error) {
            ReportFailure("/saves", error);
            response.status = Unavailable;
        }
    };
    const std::string pattern = fmt::format("/saves/(.{{1,{}}})", MaxIDLength);
    // HEAD is routed as GET, and answered without the body.
    http.Get(pattern, serve).Put(pattern, serve);
}

/// The server's own limit holds only for a body that states its true length beforehand.
void LimitBodies(httplib::Server& http) {
    http.set_payload_max_length(MaxSaveBytes);
    http.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        const bool hasBody = request.method != "GET" && request.method != "HEAD";
        const bool statesLength = request.has_header("Content-Length") &&
                                  !request.has_header("Transfer-Encoding") &&
                                  !request.has_header("Content-Encoding");
        if (!hasBody || statesLength)
            return httplib::Server::HandlerResponse::Unhandled;
        response.status = LengthRequired;
        return httplib::Server::HandlerResponse::Handled;
    });
}

} // namespace

void AddRoutes(httplib::Server& http, const Options& options) {
    LimitBodies(http);
    AddClocks(http, options);
    AddStore(http, options);
    const auto add = [&](auto... endpoints) { (AddEndpoint(http, options, endpoints), ...); };
    add(TellVersions, AcknowledgeAbsence, CheckRealName);
    add(Register, Login, ChangePassword, BindUid, GetAccountInfo);
    add(SignQuery, SignDownload, SignUpload);
    add(SubmitRank, ListBoard, CallAssist, RedeemCode);
}

} // namespace Services
