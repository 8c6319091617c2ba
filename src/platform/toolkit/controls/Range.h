#pragma once

#include "platform/toolkit/Component.h"

namespace platform::toolkit {

/// Base of the controls that show a position between a minimum and a maximum.
class Range : public Component {
public:
    double get_pos() const { return _pos; }
    /// Keeps the position within the range.
    void set_pos(double pos);
    double get_min() const { return _min; }
    void set_min(double min);
    double get_max() const { return _max; }
    void set_max(double max);
    /// Runs after every change of the position, by the player or by code. An empty handler unbinds it.
    void set_onChange(UIHandler handler) { _onChange = std::move(handler); }
    void setAttribute(std::string_view name, std::string_view value) override;
    void dispose() override;

protected:
    using Component::Component;

    /// The position as a part of the range, from 0 to 1.
    double get_fraction() const { return _max > _min ? (_pos - _min) / (_max - _min) : 0; }
    void set_fraction(double fraction) { set_pos(_min + fraction * (_max - _min)); }

private:
    double _min = 0, _max = 100, _pos = 0;
    UIHandler _onChange;
};

}  // namespace platform::toolkit
