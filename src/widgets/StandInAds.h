#pragma once

#include "platform/AdNetwork.h"
#include "platform/ui/Component.h"

/// The machine's ad network for as long as its scene lives. Its "video" is a full-screen panel that says
/// what it is, counts down, and can be finished, skipped or closed early.
class StandInAds final : public Component, private AdNetwork {
public:
    ~StandInAds() override;

private:
    using Component::Start;

    void Awake() override;

    void Start(std::function<void(bool isSuccess, std::string message)> done) override;
    void RequestPermissions() override {}
    std::unique_ptr<AdLoader> CreateLoader() override;
};
