#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/storage/Readability.h"
#include "platform/storage/Value.h"

namespace varesk {

/// A persistent record: something that turns itself into a plain value and takes one back.
class IGameState {
public:
    virtual ~IGameState() = default;

    virtual platform::Value toObject() const = 0;
    virtual void reset() = 0;
    virtual std::vector<std::string> get_achievements() const = 0;
    /// Applies a stored value, and tells how much of it could be used: none when it is no record of this kind.
    virtual platform::Readability fromObject(const platform::Value& value) = 0;

    /// A record of the same class with its constructor's defaults.
    virtual std::unique_ptr<IGameState> newInstance() const = 0;

    /// How much of a stored value a fresh record of this class could use. It changes nothing outside that record, so
    /// that a stored value can be weighed against another before either is applied.
    virtual platform::Readability judge(const platform::Value& value) const { return newInstance()->fromObject(value); }
};

}  // namespace varesk
