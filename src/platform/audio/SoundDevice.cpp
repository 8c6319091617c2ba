/*
 * Carries calls from the game's thread to a `VoiceBank` on a worker thread, and news back. The
 * operations wrap themselves as commands in a queue; `run` takes them one by one, applies each to
 * the bank and merges what the bank reports into `_news`, which `takeNews` empties. One mutex
 * guards both the queue and the news, and it is not held while a command runs.
 */
#include "platform/audio/SoundDevice.h"

#include <utility>

#include "platform/audio/VoiceBank.h"

namespace platform {
namespace {

constexpr std::chrono::milliseconds WATCH_INTERVAL{15};

}  // namespace

SoundDevice::SoundDevice() : _thread([this](const std::stop_token& stopToken) { run(stopToken); }) {}

// The `std::jthread` asks its thread to stop and joins it; commands still queued by then are
// dropped.
SoundDevice::~SoundDevice() = default;

void SoundDevice::play(VoiceId voice, std::filesystem::path file, double startAt, bool loop, double volume) {
    queue([=, file = std::move(file)](VoiceBank& bank) { bank.play(voice, file, startAt, loop, volume); });
}

void SoundDevice::setVolume(VoiceId voice, double volume) {
    queue([=](VoiceBank& bank) { bank.setVolume(voice, volume); });
}

void SoundDevice::stopLooping(VoiceId voice) {
    queue([=](VoiceBank& bank) { bank.stopLooping(voice); });
}

void SoundDevice::stop(VoiceId voice) {
    queue([=](VoiceBank& bank) { bank.stop(voice); });
}

void SoundDevice::set_restsWhenSilent(bool rests) {
    queue([=](VoiceBank& bank) { bank.set_restsWhenSilent(rests); });
}

SoundDevice::News SoundDevice::takeNews() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_news, {});
}

void SoundDevice::queue(Command command) {
    const std::scoped_lock lock(_mutex);
    _commands.push_back(std::move(command));
    _commandQueued.notify_one();
}

void SoundDevice::run(const std::stop_token& stopToken) {
    // The bank is built and destroyed on this thread, and it is gone before the last `publish`.
    for (VoiceBank bank; bank.isOpen() && !stopToken.stop_requested();) {
        if (const Command command = nextCommand(stopToken, bank.expectsAnEnd())) command(bank);
        publish(bank.takeNews());
    }
    // Said last, because the game's thread answers it by waiting for this one to end.
    publish({.unavailable = true});
}

void SoundDevice::publish(const News& news) {
    const std::scoped_lock lock(_mutex);
    _news.finished.insert(_news.finished.end(), news.finished.begin(), news.finished.end());
    _news.faults.insert(_news.faults.end(), news.faults.begin(), news.faults.end());
    // Lists add up until they are taken, but this flag is overwritten.
    _news.unavailable = news.unavailable;
}

SoundDevice::Command SoundDevice::nextCommand(const std::stop_token& stopToken, bool keepWatch) {
    std::unique_lock lock(_mutex);
    const auto queued = [this] { return !_commands.empty(); };
    // Nothing signals the end of a sound, so while one is expected the wait times out every 15 ms
    // and `run` polls the bank. Otherwise the thread sleeps until a command or a stop request
    // comes.
    const bool ready = keepWatch ? _commandQueued.wait_for(lock, stopToken, WATCH_INTERVAL, queued)
                                 : _commandQueued.wait(lock, stopToken, queued);
    // An empty command tells `run` to skip straight to collecting news.
    if (!ready) return nullptr;
    Command command = std::move(_commands.front());
    _commands.pop_front();
    return command;
}

}  // namespace platform
