// The file of the saved game: whatever it holds must lead into a realm that can be played and saved, and whatever of
// it the game could not use must stay in the data folder as it was. A file that a later version wrote is refused, and
// the data folder left as it was.
#include <fmt/ranges.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "DEF.h"
#include "currentGame/factions/info/MemberSnapshot.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/gamestate/SavedText.h"
#include "currentGame/states/campaign/StateInitScenario.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/HeapGrowth.h"
#include "platform/display/Sprite.h"
#include "platform/services/LaunchSettings.h"
#include "platform/storage/Files.h"
#include "platform/storage/StorageError.h"
#include "platform/storage/Version.h"
#include "support/TraceLog.h"
#include "varesk/gamestate/GameStateManager.h"

using namespace currentGame;
using platform::Value;

namespace {

namespace fs = std::filesystem;

// What a start may hold above what the game held before it; starts on the seeds hold well under a megabyte. A start
// that holds far more than its file's size is a finding, since a larger file of the same kind would take all memory.
constexpr std::size_t START_ROOM = std::size_t{16} << 20;
constexpr std::size_t ROOM_PER_BYTE = 1024;

/// A played game, for the backup beside every other input.
std::string soundFile;

fs::path inDataFolder(const std::string& name) {
    return platform::LaunchSettings::get_instance().dataFolder / name;
}

std::string fileOf(const GameState& state) {
    return Value(Value::Object{{"payload", state.toObject()}, {"version", std::string(DEF::GAME_VERSION())}}).toJson();
}

bool readsWhole(std::string_view text) {
    Value file;
    if (!fuzz::accepts([&] { file = Value::fromJson(text); })) return false;
    const Value* payload = file.find("payload");
    return payload && GameState().fromObject(*payload) == platform::Readability::WHOLE;
}

using Names = std::set<std::string>;

void addNames(const SavedValue& value, Names& names);

/// A string may hold a saved text, as the record's encoded members and the snapshots do.
void addNamesOfText(const std::string& text, Names& names) {
    SavedValue decoded;
    if (fuzz::accepts([&] { decoded = SavedText::decode(text); })) addNames(decoded, names);
}

void addNames(const SavedValue::Members& members, Names& names) {
    for (const auto& [name, member] : members) {
        names.insert(name);
        addNames(member, names);
    }
}

/// The members of its objects, the keys of its maps and the fields of its instances, at any depth.
void addNames(const SavedValue& value, Names& names) {
    const auto& data = value.get_data();
    if (const auto* text = std::get_if<std::string>(&data)) addNamesOfText(*text, names);
    if (const auto* array = std::get_if<SavedValue::Array>(&data)) {
        for (const SavedValue& element : *array) addNames(element, names);
    }
    if (const auto* object = std::get_if<SavedValue::Object>(&data)) addNames(object->members, names);
    if (const auto* map = std::get_if<SavedValue::Map>(&data)) addNames(map->entries, names);
    if (const auto* instance = std::get_if<SavedValue::Instance>(&data)) addNames(instance->fields, names);
}

void addNames(const Value& value, Names& names) {
    if (const auto* text = value.as<std::string>()) addNamesOfText(*text, names);
    if (const auto* array = value.as<Value::Array>()) {
        for (const Value& element : *array) addNames(element, names);
    }
    if (const auto* object = value.as<Value::Object>()) {
        for (const auto& [name, member] : *object) {
            names.insert(name);
            addNames(member, names);
        }
    }
}

/// The names in a stored record that the game would not write back after reading it: with every member's snapshot
/// as the member would save it once restored. The game writes every name that it reads, so these went unread.
Names unreadNames(const Value& payload) {
    GameState record;
    record.fromObject(payload);
    for (auto& [realm, snapshots] : record.scenariosIdleInfo) {
        for (auto& [member, text] : snapshots) text = MemberSnapshot::decodeWithoutRealm(text).encode();
    }
    Names stored, written;
    addNames(payload, stored);
    addNames(record.toObject(), written);
    // Written only while they mean something: an expedition that is none, a duel without a winner, nothing doubled.
    for (const char* optional : {"expeditionInProgress", "winner", "doubledUntil"}) stored.erase(optional);
    Names unread;
    std::ranges::set_difference(stored, written, std::inserter(unread, unread.end()));
    return unread;
}

/// Whether the file's mark names a later version than this one, or is no version: only such a file may refuse the
/// start. One of this version or an earlier one must be read.
bool namesALaterVersionOrNone(std::string_view text) {
    Value file;
    if (!fuzz::accepts([&] { file = Value::fromJson(text); }) || !file.as<Value::Object>()) return false;
    const Value* mark = file.find("version");
    if (!mark) return false;
    const std::string* written = mark->as<std::string>();
    const std::optional<platform::Version> version = written ? platform::Version::parse(*written) : std::nullopt;
    return !version || *version > platform::Version::parse(DEF::GAME_VERSION()).value();
}

/// Every name in the data folder with its bytes.
std::map<fs::path, std::optional<std::string>> folderContents() {
    std::map<fs::path, std::optional<std::string>> contents;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(inDataFolder(""))) {
        contents[entry.path()] = entry.is_regular_file() ? platform::files::read(entry.path()) : std::nullopt;
    }
    return contents;
}

bool isKept(std::string_view bytes) {
    return std::ranges::any_of(fs::directory_iterator(inDataFolder("")), [bytes](const fs::directory_entry& entry) {
        return platform::files::read(entry.path()) == bytes;
    });
}

}  // namespace

std::vector<std::string> fuzz::prepare() {
    startCampaign();
    GameState& record = GameState::current();
    GameState busy;
    busy.initialSessionDate = Value::Date{1e12};
    busy.battleInProgress = {"P2", "player1", "cpu1", 0.25, -0.25, "player1"};
    std::vector seeds{fileOf(record), fileOf(busy)};
    busy.battleInProgress->winner.reset();
    busy.invadingFromScenario = "GREEK";
    seeds.push_back(fileOf(busy));
    busy.expeditionInProgress = {"MAIN", "FROZEN", {"DRAGON", "GENERAL"}};
    seeds.push_back(fileOf(busy));
    enterRealm("MAIN");
    playAnHour();
    soundFile = fileOf(record);
    seeds.push_back(soundFile);
    return seeds;
}

void fuzz::run(std::string_view input) {
    const HeapGrowth growth;
    for (const fs::directory_entry& entry : fs::directory_iterator(inDataFolder(""))) fs::remove_all(entry.path());
    platform::files::write(inDataFolder("vaReskGames-Corvantis-Options.json"), input);
    if (input.size() % 2 == 1)
        platform::files::write(inDataFolder("vaReskGames-Corvantis-Options.json.bak"), soundFile);
    const TraceLog log;
    const auto before = folderContents();
    try {
        varesk::GameStateManager::get_instance().init(std::make_unique<GameState>());
    } catch (const platform::StorageError&) {
        if (!namesALaterVersionOrNone(input)) throw;
        if (folderContents() != before)
            throw std::logic_error("A start refused for its version touched the data folder");
        return;
    }
    GameState& record = GameState::current();

    const auto entry = std::make_shared<StateInitScenario>(record.get_currentScenario());
    entry->init(std::make_shared<platform::Sprite>());
    playAnHour();
    entry->destroy();
    // Two saves, so that neither the file nor its backup holds what was read, unless it is kept. Each is waited for,
    // since a save still waiting gives way to the next.
    for (int saves = 0; saves < 2; ++saves) {
        varesk::GameStateManager::get_instance().save();
        (void)varesk::GameStateManager::get_instance().finishSaves();
    }

    if ((!readsWhole(input) || log.contains("afresh")) && !isKept(input)) {
        throw std::logic_error("The game lost a file that it could not read whole");
    }
    if (readsWhole(input) && !log.contains("afresh")) {
        if (const Names unread = unreadNames(*Value::fromJson(input).find("payload")); !unread.empty()) {
            throw std::logic_error(
                fmt::format("A start read a record as whole, and left unread: {}", fmt::join(unread, ", ")));
        }
    }
    if (!readsWhole(*platform::files::read(inDataFolder("vaReskGames-Corvantis-Options.json")))) {
        throw std::logic_error("The game saved a record that it cannot read whole");
    }
    if (growth.get_peak() > START_ROOM + ROOM_PER_BYTE * input.size()) {
        throw std::logic_error(fmt::format("A start on a file of {} bytes held {} MiB more than the game before it",
                                           input.size(), growth.get_peak() >> 20));
    }
}
