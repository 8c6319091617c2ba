#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/game/Player.h"

namespace support {

/// Plays a minute or two of the real game at random, and from time to time makes sure that the campaign still runs.
/// The seed decides everything, down to the saved game that it starts from: a first start, or one far into any realm.
class Monkey : private Player {
public:
    explicit Monkey(std::uint64_t seed) : _seed(seed), _random(seed) {}

    /// Throws when the game is frozen or its state impossible.
    void play();

    int get_frames() const { return _frames; }
    /// What it did, line by line.
    const std::vector<std::string>& get_diary() const { return _diary; }
    /// The screens and realms that it came to, in order.
    const std::vector<std::string>& get_places() const { return _places; }

private:
    void writeRecord(int realmsUnlocked);
    void enrichRealm();

    void act();
    void tapSomething();
    void dragSomething();
    void jumpClock();
    void restart();
    void wait(int frames);
    void onScreenChanged();

    /// Mostly a point at which something listens to the pointer.
    platform::Point aim();
    std::optional<platform::Point> wayOut();
    void returnToMap();
    bool isOnOpenMap();
    void requireRunningCampaign();
    void requireSoundState();

    int below(std::size_t limit) { return static_cast<int>(_random() % limit); }
    bool chance(int percent) { return below(100) < percent; }
    const auto& oneOf(const auto& choices) { return choices[below(std::size(choices))]; }
    void note(const std::string& deed);

    const std::uint64_t _seed;
    std::mt19937_64 _random;
    int _frames = 0;
    std::string _screen, _realm;
    /// What the player had on closing the game, until the next start has shown it again.
    std::optional<std::string> _holdings;
    std::vector<std::string> _diary, _places;
};

}  // namespace support
