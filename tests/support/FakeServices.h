/*
 * Replaces files, device figures, browser, sound and alerts with objects in memory, which a test
 * reads and steers through their public fields. Requests are recorded or answered at once from
 * those fields, while sounds and alerts stay open until they are stopped, completed or answered.
 * Sound positions are reckoned from the current Clock, so moving that clock moves them too.
 */
#pragma once

#include "platform/events/Clock.h"
#include "platform/services/Alerts.h"
#include "platform/services/Audio.h"
#include "platform/services/Browser.h"
#include "platform/services/Device.h"
#include "platform/services/Files.h"

#include <deque>
#include <map>
#include <set>

namespace corvane {

class MemoryFiles : public Files {
public:
    const Directories& directories() const override { return _directories; }
    bool isDirectory(const std::string& path) const override { return folders.contains(path); }
    bool exists(const std::string& path) const override { return contents.contains(path) || isDirectory(path); }

    std::optional<std::string> read(const std::string& path) const override {
        return contents.contains(path) && !unreadable.contains(path) ? std::optional(contents.at(path)) : std::nullopt;
    }

    bool write(const std::string& path, std::string_view bytes) override {
        // The parent folder must be known: for "/storage/init" that is "/storage". Taking it out
        // of `folders` makes such writes fail, while directories() still names it.
        if (readOnly || !isDirectory(path.substr(0, path.rfind(SEPARATOR))))
            return false;
        contents[path] = bytes;
        return true;
    }

    void remove(const std::string& path) override { contents.erase(path); }

    std::map<std::string, std::string> contents; ///< By path, as in "/storage/init".
    std::set<std::string> unreadable;            ///< Files that are there, but cannot be read for now.
    std::set<std::string> folders{"/storage", "/application", "/desktop"};
    bool readOnly = false;

private:
    Directories _directories{"/storage", "/application", "/desktop"};
};

class FakeDevice : public Device {
public:
    std::vector<NetworkInterface> networkInterfaces() const override { return interfaces; }
    ScreenFigures screen() const override { return figures; }
    double utcOffset(double) const override { return secondsAheadOfUtc; }

    std::vector<NetworkInterface> interfaces;
    ScreenFigures figures{{0, 0, 480, 800}, {0, 0, 480, 800}, 160};
    double secondsAheadOfUtc = 0;
};

class FakeBrowser : public Browser {
public:
    std::vector<std::string> opened;

protected:
    bool launch(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

/// Its position follows the clock, and it plays until complete() is called.
class FakeSoundChannel : public SoundChannel {
public:
    explicit FakeSoundChannel(const Playback& started) : playback(started) {}

    // In milliseconds. A sound started at clock 2000 with startTime 500 is at 500 + 3200 - 2000 =
    // 1700 when the clock says 3200. After stop() the stop time takes the place of now().
    double position() const override { return playback.startTime + _stoppedAt.value_or(now()) - _startedAt; }
    void setVolume(double volume) override { playback.volume = volume; }
    // The first stop counts; a later one leaves the position as it was.
    void stop() override { _stoppedAt = _stoppedAt.value_or(now()); }

    bool playing() const { return !_stoppedAt; }
    void complete() {
        // Comes first, so that listeners of COMPLETE find playing() false and the position fixed.
        stop();
        dispatchEvent(COMPLETE);
    }

    Playback playback;

private:
    static double now() { return Clock::current().now(); }

    const double _startedAt = now();
    std::optional<double> _stoppedAt;
};

class FakeAudio : public Audio {
public:
    Ref<SoundChannel> play(const SoundData&, const Playback& playback) override {
        return channels.emplace_back(create<FakeSoundChannel>(playback));
    }

    std::vector<Ref<FakeSoundChannel>> channels;
};

class FakeAlerts : public Alerts {
public:
    void show(Alert alert) override { open.push_back(std::move(alert)); }

    /// Answers the oldest alert that is open.
    void choose(int button) {
        // A copy, since pop_front() destroys the element. It leaves the queue before onClose runs,
        // so the handler may show another alert. With none open, at() throws.
        const Alert alert = open.at(0);
        open.pop_front();
        alert.onClose(button);
    }

    std::deque<Alert> open;
};

} // namespace corvane
