#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class VoiceBank;

/// The sound card, worked from a thread of its own: opening it and decoding a sound take long, and the mixing library
/// blocks every other call meanwhile. The operations only queue a command, so none of them holds up a frame.
class SoundDevice {
public:
    using VoiceId = std::uint64_t;

    /// What the device has to tell the game's thread.
    struct News {
        std::vector<VoiceId> finished;
        std::vector<std::string> faults;
        bool unavailable = false;  ///< There is no sound card, so nothing will ever finish.
    };

    SoundDevice();
    ~SoundDevice();

    void play(VoiceId voice, std::filesystem::path file, double startAt, bool loop, double volume);
    void setVolume(VoiceId voice, double volume);
    void stopLooping(VoiceId voice);
    void stop(VoiceId voice);
    void set_restsWhenSilent(bool rests);

    News takeNews();

private:
    using Command = std::function<void(VoiceBank&)>;

    void queue(Command command);
    void run(const std::stop_token& stopToken);
    void publish(const News& news);
    Command nextCommand(const std::stop_token& stopToken, bool keepWatch);

    std::mutex _mutex;
    std::condition_variable_any _commandQueued;
    std::deque<Command> _commands;
    News _news;
    std::jthread _thread;  // Last, so that it ends before what it uses.
};

}  // namespace platform
