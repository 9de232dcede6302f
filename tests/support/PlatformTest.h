#pragma once

#include "platform/data/Text.h"
#include "platform/services/Lifecycle.h"
#include "platform/services/MemorySecretStore.h"
#include "platform/services/Platform.h"
#include "support/FakeServices.h"
#include "support/ScriptedGateway.h"
#include "support/ScriptedPictures.h"
#include "support/StageTest.h"

namespace corvane {

/// A stage on a platform that touches neither the network nor the disk.
class PlatformTest : public StageTest {
protected:
    PlatformTest() {
        platform.log = [this](std::string_view line) { log.emplace_back(line); };
        platform.http = gateway;
        platform.pictures = pictures;
        platform.files = files;
        platform.secrets = secrets;
        platform.device = device;
        platform.browser = browser;
        platform.audio = audio;
        platform.alerts = alerts;
    }

    // What is on the stage may use the services to the last.
    ~PlatformTest() override { stage->removeAllChildren(); }

    /// Brings the answers that need no time: those of probes, the secret store and the social extension.
    void settle() { clock.advance(0); }

    /// Whether some diagnostic line contains the text. Analytics and attribution are seen here too.
    bool logged(std::string_view part) const {
        return std::any_of(log.begin(), log.end(), [&](const auto& line) { return text::contains(line, part); });
    }

    std::vector<std::string> log;
    Platform platform{{.serverAddress = "https://game.test", .probeAddress = "https://game.test"}};
    Ref<ScriptedGateway> gateway = create<ScriptedGateway>();
    Ref<ScriptedPictures> pictures = create<ScriptedPictures>();
    Ref<MemoryFiles> files = create<MemoryFiles>();
    Ref<MemorySecretStore> secrets = create<MemorySecretStore>();
    Ref<FakeDevice> device = create<FakeDevice>();
    Ref<FakeBrowser> browser = create<FakeBrowser>();
    Ref<FakeAudio> audio = create<FakeAudio>();
    Ref<FakeAlerts> alerts = create<FakeAlerts>();
};

} // namespace corvane
