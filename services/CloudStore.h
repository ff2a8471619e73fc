#pragma once

#include "core/API.h"
#include "services/Context.h"

#include <optional>
#include <string_view>

// The store of saves, and the three endpoints that sign requests to it.
namespace Services {

API::SignResponse SignQuery(const Context& context, const API::QueryCloudSaveRequest& request);
API::SignResponse SignDownload(const Context& context, const API::GetCloudSaveRequest& request);
API::SignResponse SignUpload(const Context& context, const API::PutCloudSaveRequest& request);

/// Whether `sign` was made here for this verb and this character, and has not expired.
bool IsSigned(const Context& context, std::string_view verb, const std::string& uid, const std::string& sign);

struct StoredSave {
    /// Seconds since 1970 UTC.
    int64_t modified = 0;
    uint64_t size = 0;
    /// Empty unless they were asked for.
    std::string bytes;
};

/// The bytes of the stored save, without reading them.
std::optional<uint64_t> SavedSize(const Context& context, const std::string& uid);
std::optional<StoredSave> ReadSave(const Context& context, const std::string& uid, bool withBytes = true);
void WriteSave(const Context& context, const std::string& uid, std::string_view bytes);

} // namespace Services
