/*
 * Runs the Qt services against the real operating system: its files, keyring, sound output and
 * time zone rules. The fixture points the session bus and the sound server at addresses that lead
 * nowhere, so the keyring and audio tests see the services without their backends. The file test
 * works in a temporary folder and brings about its failures through a process-wide limit and
 * through paths that cannot work.
 */
#include "platform/data/Number.h"
#include "platform/qt/services/KeyringSecretStore.h"
#include "platform/qt/services/QtAudio.h"
#include "platform/qt/services/QtDevice.h"
#include "platform/qt/services/QtFiles.h"
#include "support/StageTest.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

/// Cuts the test off from the user's keyring and speakers, before Qt starts.
struct BareMachine {
    BareMachine() {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nowhere");
        qputenv("PULSE_SERVER", "unix:/nowhere");
    }
};

// Bases are constructed in the order listed, so the environment is changed before the constructor
// of StageTest runs.
class MachineTest : private BareMachine, public StageTest {
protected:
    QTemporaryDir temporary;
    const std::string folder = temporary.path().toStdString();
};

TEST_F(MachineTest, FilesAreTheirOwnersAloneAndSurviveAFailedWrite) {
    QtFiles files(folder + "/new/data");
    const std::string path = files.directories().storage + "/init";
    ASSERT_TRUE(files.write(path, "old\0"s));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(files.directories().storage).permissions(), fs::perms::owner_all);

    // As on a full disk.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The second write has 200 bytes and so breaks off at 100. The hard limit stays as it was,
    // because an ordinary process could not raise it again.
    const rlimit tight{100, usual.rlim_max};
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it leaves
    // the write to fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = files.write(path, std::string(200, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_FALSE(written);
    EXPECT_EQ(files.read(path), "old\0"s);

    EXPECT_FALSE(files.write(folder + "/missing/init", "x"));
    EXPECT_FALSE(files.read(folder));
    EXPECT_THROW(QtFiles(path + "/below"), std::runtime_error);
}

TEST_F(MachineTest, WithoutAKeyringWritesFailAndReadsFindNothing) {
    const auto store = create<KeyringSecretStore>(folder);
    std::optional<bool> written;
    std::optional<std::string> read;
    store->remove("password");
    store->write("password", "omerta", call([&](bool kept) { written = kept; }));
    store->read("password", call([&](const std::string& secret) { read = secret; }));
    // The loop waits for the read alone, so the check of the write also requires that its answer
    // has come by then.
    while (!read)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(written, false);
    EXPECT_EQ(read, "");
}

TEST_F(MachineTest, WithoutAudioASoundStillTakesItsCourse) {
    const auto sound = std::make_shared<std::string>(
        "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1F\0\0\x40\x1F\0\0\x01\0\x08\0data\x40\x1F\0\0"s +
        std::string(8000, '\x80'));
    // The QtAudio is a temporary, so the channel has to go on without it. The 250 ms after the
    // stop must not count towards the position.
    const auto channel = QtAudio().play(sound, {});
    channel->setVolume(0.5);
    clock.advance(250);
    channel->stop();
    clock.advance(250);
    EXPECT_DOUBLE_EQ(channel->position(), 250);
}

TEST_F(MachineTest, TheTimeZonesOffsetIsThatOfTheMoment) {
    // POSIX counts hours west of Greenwich, so EST5 means -5 * 3600 seconds, and daylight saving
    // makes that -4 * 3600. A time that is not a number gets the standard offset.
    qputenv("TZ", "EST5EDT,M3.2.0,M11.1.0");
    EXPECT_EQ(QtDevice().utcOffset(1'704'067'200), -5 * 3600);
    EXPECT_EQ(QtDevice().utcOffset(1'719'792'000), -4 * 3600);
    EXPECT_EQ(QtDevice().utcOffset(NOT_A_NUMBER), -5 * 3600);
    qunsetenv("TZ");
}

} // namespace
} // namespace corvane
