#pragma once

#include "core/Define.h"
#include "services/LocalServices.h"

/// Points the game at `url`, or else at the servers of its build. With neither it starts the local services
/// inside this process, and returns them to be kept for as long as the game runs.
inline std::unique_ptr<LocalServices> ConnectServers(const std::string& url, LocalServices::Options local) {
    if (!url.empty())
        Define::UseServer(url);
    if (!url.empty() || Define::UseBuiltInServers())
        return nullptr;
    auto services = std::make_unique<LocalServices>(std::move(local));
    Define::UseServer(services->Url());
    return services;
}
