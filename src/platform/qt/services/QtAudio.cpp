/*
 * Plays a sound by letting an audio sink pull samples from a source that repeats them. The channel
 * builds on the silent one, which is constructed and stopped along with it whether or not there is
 * an output.
 */
#include "platform/qt/services/QtAudio.h"

#include "platform/services/SilentAudio.h"

#include <QAudioSink>
#include <QMediaDevices>

namespace corvane {
namespace {

/// The same samples, a number of times over.
class LoopingSource final : public QIODevice {
public:
    LoopingSource(std::string_view samples, int loops) : _samples(samples), _left(std::ssize(samples) * loops) {
        open(ReadOnly);
    }

    // The sink reads straight through, and a loop is never rewound by seeking.
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return _left + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 room) override {
        qint64 given = 0;
        while (given < room && _left > 0) {
            // Between 1 and the length of the samples, never 0. With 4 bytes played twice, 8 or 4
            // left both give 4 and start at offset 0, and 3 left gives 3 and starts at offset 1. A
            // plain remainder would give 0 at the seam, copy nothing and never finish.
            const std::size_t leftInLoop = (_left - 1) % _samples.size() + 1;
            const auto count =
                static_cast<qint64>(_samples.copy(data + given, room - given, _samples.size() - leftInLoop));
            given += count;
            _left -= count;
        }
        return given;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // Only a view, so the sound's data must outlive the source.
    const std::string_view _samples;
    qint64 _left;
};

QAudioFormat formatOf(const Wave& wave) {
    QAudioFormat format;
    format.setChannelCount(static_cast<int>(wave.channels));
    format.setSampleRate(static_cast<int>(wave.framesPerSecond));
    format.setSampleFormat(wave.bytesPerSample == 1 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return format;
}

class AudibleChannel final : public SilentChannel {
public:
    using SilentChannel::SilentChannel;

    void setVolume(double volume) override {
        // Without a wave or an output device there is no sink, and the volume has nothing to act
        // on.
        if (_sink)
            _sink->setVolume(volume);
    }

    void stop() override {
        _sink.reset();
        SilentChannel::stop();
    }

protected:
    void construct() override {
        if (wave())
            openOutput(QMediaDevices::defaultAudioOutput());
        SilentChannel::construct();
    }

private:
    void openOutput(const QAudioDevice& output) {
        if (output.isNull())
            return;
        _source.emplace(wave()->from(playback().startTime), playback().loops);
        _sink.emplace(output, formatOf(*wave()));
        // Set before the start, so that no sample is heard at the wrong volume.
        _sink->setVolume(playback().volume);
        _sink->start(&*_source);
    }

    // Declared before the sink, and so destroyed after it: the sink holds a pointer to the source
    // and reads from it.
    std::optional<LoopingSource> _source;
    std::optional<QAudioSink> _sink;
};

} // namespace

Ref<SoundChannel> QtAudio::play(const SoundData& sound, const Playback& playback) {
    return create<AudibleChannel>(sound, playback);
}

} // namespace corvane
