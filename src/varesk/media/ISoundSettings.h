#pragma once

namespace varesk {

/// The saved options of one kind of sound, as the player record holds them.
class ISoundSettings {
public:
    virtual ~ISoundSettings() = default;

    virtual bool get_enabled() const = 0;
    virtual double get_volume() const = 0;
    virtual void set_volume(double volume) = 0;
};

}  // namespace varesk
