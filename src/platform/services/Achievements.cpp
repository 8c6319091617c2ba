/*
 * Keeps each achievement's progress as a small object in a storage slot, under the achievement's
 * id. Unlocking, revealing and counting steps all pass through `change`, which reads the stored
 * progress, edits a copy and writes it back. Nothing is cached here, so `show` and `progressOf`
 * decode the slot afresh at each call.
 */
#include "platform/services/Achievements.h"

#include <algorithm>

#include "platform/core/Numbers.h"
#include "platform/core/Singleton.h"
#include "platform/display/Stage.h"
#include "platform/services/overlays/AchievementList.h"

namespace platform {
namespace {

AchievementProgress decode(const Value& stored) {
    // A member that is absent is read as a default `Value`, so an entry without some of the
    // members still decodes.
    const auto member = [&](const char* name) { return stored.find(name) ? *stored.find(name) : Value(); };
    return {member("unlocked") == true, member("revealed") == true, toInt(member("steps").toNumber()),
            toInt(member("mostSteps").toNumber())};
}

// The member names must match those in `decode`, or stored progress is lost on reading.
Value encode(const AchievementProgress& progress) {
    return Value::Object{{"unlocked", progress.unlocked},
                         {"revealed", progress.revealed},
                         {"steps", progress.steps},
                         {"mostSteps", progress.mostSteps}};
}

}  // namespace

Achievements& Achievements::get_instance() {
    return singleton<Achievements>();
}

void Achievements::unlock(const std::string& id) {
    change(id, [](AchievementProgress& progress) { progress.unlocked = true; });
}

void Achievements::reveal(const std::string& id) {
    change(id, [](AchievementProgress& progress) { progress.revealed = true; });
}

void Achievements::setSteps(const std::string& id, int steps) {
    change(id, [steps](AchievementProgress& progress) {
        progress.steps = steps;
        // The count may fall but the best stays: 5 steps and then 3 leave `steps` at 3 and
        // `mostSteps` at 5.
        progress.mostSteps = std::max(progress.mostSteps, steps);
    });
}

AchievementProgress Achievements::progressOf(const std::string& id) const {
    return decode(_slot.get(id));
}

void Achievements::show() const {
    std::vector<AchievementList::Entry> entries;
    // Without a catalogue the list still opens, with no entries.
    if (_catalogue) {
        for (const Achievement& achievement : _catalogue())
            entries.push_back({achievement, progressOf(achievement.id)});
    }
    Stage::get_instance().addNew<AchievementList>(entries);
}

void Achievements::change(const std::string& id, const std::function<void(AchievementProgress&)>& edit) {
    if (id.empty()) return;
    const AchievementProgress before = progressOf(id);
    AchievementProgress after = before;
    edit(after);
    // Every trained unit reports its achievement again: a write of nothing new is spared, unless the last one failed.
    if (after == before && !_slot.get_lastWriteRefused()) return;
    _slot.set(id, encode(after));
    _slot.flushInBackground();
}

std::optional<std::string> Achievements::finishWrites() {
    // Does not go through `get_instance`; with no instance there is nothing to finish, and the
    // result is empty.
    Achievements* achievements = existingSingleton<Achievements>();
    return achievements ? achievements->_slot.finishWrites() : std::nullopt;
}

}  // namespace platform
