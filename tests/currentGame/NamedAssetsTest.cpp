// Whatever the code, the layouts, the skin and the tables name must be among the assets. The names are read from those
// files themselves, so there is no list to keep up.
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "currentGame/config/UnitsConfig.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/idle/IdleFactory.h"
#include "currentGame/idle/IdleInfrastructure.h"
#include "currentGame/idle/IdleStrategicResource.h"
#include "currentGame/media/SoundCatalogue.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/states/boot/Skin.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Symbols.h"
#include "platform/core/Strings.h"
#include "platform/display/BitmapData.h"
#include "platform/toolkit/Component.h"
#include "platform/toolkit/LayoutBuilder.h"
#include "support/game/FixtureRealm.h"
#include "varesk/gamestate/GameStateManager.h"
#include "varesk/skeletal/Armature.h"
#include "varesk/skeletal/factorys/ArmatureManager.h"
#include "varesk/skeletal/objects/SkeletonData.h"

namespace currentGame {
namespace {

using namespace platform;
using Names = std::set<std::string>;

/// Named by skin rules that no layout uses, and by the factions' icon, which no screen shows.
const Names NEVER_DRAWN = {"ui/img/EN/Upgrade.png",
                           "ui/img/TextPanelBackground.png",
                           "ui/img/iconsNew/objectives/completed.png",
                           "ui/img/iconsNew/objectives/failed.png",
                           "ui/img/iconsNew/objectives/item.png",
                           "ui/img/iconsNew/objectives/objectiveButton.png",
                           "ui/img/icons_ultraSmall/icon_center.png",
                           "ui/img/icons_ultraSmall/icon_minus.png",
                           "ui/img/icons_ultraSmall/icon_plus.png",
                           "ui/img/lowerCenterButtonContainer.png",
                           "ui/img/medium_round_button.png",
                           "ui/img/unit_container.png",
                           "/assets/factions/icons/default.png"};

/// Calls `visit` with each line of every file in and below the project's folders.
void forEachLine(std::initializer_list<const char*> folders, const std::function<void(const std::string&)>& visit) {
    for (const char* folder : folders) {
        const auto root = std::filesystem::path(CORVANTIS_SOURCE_DIR) / folder;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream file(entry.path());
            for (std::string line; std::getline(file, line);) visit(line);
        }
    }
}

/// The game's string literals that start with `prefix` and are a whole argument. With `calls`, only those that open
/// a call to one of them.
Names literals(std::initializer_list<std::string_view> calls, std::string_view prefix = {}) {
    // Works line by line, so a call and its literal are matched only when they stand on the same
    // line.
    Names found;
    forEachLine({"src/currentGame", "src/varesk/ui"}, [&](const std::string& line) {
        // Splitting at the quotes puts the literals at the odd places: f("a", "b") becomes f( then
        // a, a comma, b and the closing bracket. The bound asks for a piece after the literal,
        // which means that its closing quote was found.
        const auto pieces = split(line, '"');
        for (std::size_t index = 1; index + 1 < pieces.size(); index += 2) {
            std::string_view before = pieces[index - 1];
            // Strips the bracket and then a template argument, so that
            // child<platform::TextField>("text") is seen as a call to child.
            if (before.ends_with('(')) before.remove_suffix(1);
            if (before.ends_with('>')) before = before.substr(0, before.rfind('<'));
            // A literal joined to something with + or holding a format placeholder is just a part
            // of a name and can't be looked up as it stands.
            const bool isWhole = !before.ends_with("+ ") && !pieces[index + 1].starts_with(" +") &&
                                 pieces[index].find('{') == std::string::npos;
            // The ending is compared with case, so findChild does not count as child, and an
            // optional name such as TextController's "shadow" is not demanded.
            const bool isCalled = std::ranges::any_of(calls, [&](auto call) { return before.ends_with(call); });
            if (isWhole && (isCalled || std::empty(calls)) && pieces[index].starts_with(prefix)) {
                found.insert(pieces[index]);
            }
        }
    });
    // Without a match the later comparison would pass with nothing compared, so an empty result
    // fails here.
    EXPECT_FALSE(found.empty()) << "the search for " << fmt::format("{}{}", fmt::join(calls, " "), prefix)
                                << " is stale";
    return found;
}

void expectAmong(const Names& named, const Names& existing, const char* kind) {
    // EXPECT rather than ASSERT lets one run report all the missing names.
    for (const std::string& name : named) EXPECT_TRUE(existing.contains(name)) << "no " << kind << " " << name;
}

void collectNames(const DisplayObject& object, Names& names) {
    names.insert(object.get_name());
    // Leaves have a name but no children, so the cast decides where the descent ends.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : sprite->get_children()) collectNames(*child, names);
    }
}

TEST(NamedAssets, EveryFileIsThere) {
    Names files;
    forEachLine({"src/currentGame", "assets"}, [&](std::string line) {
        // A line without quotes, or with a comma right after .png, is read as a table row. Its
        // spaces, semicolons and commas become quotes, so that one split serves both kinds:
        // 7;img/a.png;x yields 7, img/a.png and x.
        const bool isQuoted = line.find('"') != std::string::npos && line.find(".png,") == std::string::npos;
        for (char& letter : line) {
            if (!isQuoted && std::string_view(" ;,").find(letter) != std::string_view::npos) letter = '"';
        }
        for (const std::string& word : split(line, '"')) {
            const std::filesystem::path path(word);
            const bool isAsset = Names{".png", ".jpg", ".xml", ".css", ".wav", ".mp3"}.contains(path.extension());
            // A bare file name without a folder and a name with a placeholder are left out; names
            // built from ids are added further down.
            if (isAsset && path.has_parent_path() && word.find('{') == std::string::npos) files.insert(word);
        }
    });
    // Holds the exceptions to what the sources still mention. It has to run before the built names
    // are added, which could stand in for a mention.
    expectAmong(NEVER_DRAWN, files, "mention of");

    support::loadShippedTables();
    for (const std::string& realm : Scenario::getIds()) {
        Scenario::get(realm)->loadConfig();
        files.insert("img/towns/" + Scenario::get(realm)->mapBackground + ".png");
        for (const auto& ids : {IdleInfrastructure::getIds(), IdleFactory::getIds()}) {
            // Ids are lower-cased to match the file names: an id FARM asks for
            // img/buildings/farm.png.
            for (const std::string& id : ids) files.insert("img/buildings/" + toLower(id) + ".png");
        }
        for (const std::string& id : IdleStrategicResource::getIds()) {
            for (const char* form : {"normal", "small", "small_disabled"}) {
                files.insert(fmt::format("ui/img/strategicResources/{}/{}.png", form, toLower(id)));
            }
        }
    }
    for (const auto& [id, unit] : UnitsConfig::get_instance().get_rows()) {
        files.insert("ui/img/iconsNew/def_" + toLower(unit.get("ARMOR_TYPE")) + ".png");
    }
    for (const int field : {1, 2, 3}) files.insert(fmt::format("img/backgrounds/background{:02}.png", field));

    // Exactly one of the two must hold: the file exists or it is listed as an exception. An
    // exception whose file turns up fails too, which keeps the list up to date.
    for (const std::string& id : files) EXPECT_NE(Assets::exists(id), NEVER_DRAWN.contains(id)) << id;
}

TEST(NamedAssets, EverySoundIsInTheCatalogue) {
    support::loadShippedTables();
    varesk::GameStateManager::get_instance().init(std::make_unique<GameState>());
    installSoundCatalogue();
    // Of the ways to move, only those that a unit has need a sound.
    Names sounds = literals({}, "SND_");
    std::erase_if(sounds, [](const std::string& id) { return id.starts_with("SND_MOV_"); });
    sounds.merge(literals({}, "MUSIC_"));
    for (const auto& [id, unit] : UnitsConfig::get_instance().get_rows()) {
        // The search takes whole literals, so names that depend on a unit's type are built here
        // from the table: an ATK_TYPE of BOW needs SND_ATK_BOW1.
        sounds.insert({"SND_ATK_" + unit.get("ATK_TYPE") + "1", "SND_MOV_" + unit.get("MOV_TYPE")});
    }
    for (const std::string& id : sounds) EXPECT_TRUE(varesk::MediaPlayer::get_instance().play(id)) << id;
}

TEST(NamedAssets, EverySymbolAndChildIsThere) {
    registerSkin();
    Names symbols, children, components;
    for (const std::string& name : Symbols::names()) {
        symbols.insert(name);
        // An instance of each symbol is created because the child names are read from the display
        // tree.
        collectNames(*Symbols::create(name), children);
    }
    for (const std::string& id : Assets::list("ui/states", ".xml")) collectNames(*toolkit::buildLayout(id), components);

    Names named = literals({});
    // An empty call list yields every whole literal, and the ending Mc marks those that are held
    // to be symbols, wherever they are used.
    std::erase_if(named, [](const std::string& name) { return !name.ends_with("Mc"); });
    named.merge(literals({"Symbols::create"}));
    expectAmong(named, symbols, "symbol");
    // The children of all symbols are pooled, so this shows that a child exists somewhere, not
    // that it belongs to the symbol it is asked of.
    expectAmong(literals({"child"}), children, "child");
    Names required = literals({"require"});
    std::erase_if(required, [](const std::string& name) { return name == toUpper(name); });  // Columns of tables.
    expectAmong(required, components, "component");
}

TEST(NamedAssets, EveryArmatureBoneAndMovementIsThereAndWhatIsWaitedForEnds) {
    using namespace varesk::skeletal;
    auto& manager = ArmatureManager::get_instance();
    Names armatures, bones, movements;
    for (const std::string folder : {"img/ui_output/", "img/island_output/", "img/units_output/"}) {
        const auto data = manager.parseData(folder + "skeleton.xml", folder + "texture.xml", folder + "texture.png");
        for (const std::string& name : data->get_armatureNames()) {
            const ArmaturePtr armature = manager.requireArmature(name);
            armatures.insert(name);
            for (const BonePtr& bone : armature->getBones()) bones.insert(bone->name);
            for (const std::string& movement : armature->get_animation().get_movementList()) {
                movements.insert(movement);
                // These four are the movements that have to end; of the others the test collects
                // no more than the names.
                if (!Names{"attack", "die", "show", "hide"}.contains(movement)) continue;
                int ends = 0;
                const auto listener = armature->addEventListener(AnimationEvent::COMPLETE, [&ends] { ++ends; });
                armature->get_animation().gotoAndPlay(movement);
                for (int second = 0; second < 5; ++second) armature->advanceTime(1);
                // Five seconds are played in full before counting, so a count of 1 rules out both
                // a movement that does not end in that time and one that reports its end again.
                EXPECT_EQ(ends, 1) << name << " " << movement;
            }
        }
    }
    // Armatures are recognised by their path, bones and movements by the call that takes them.
    expectAmong(literals({}, "Sprites/"), armatures, "armature");
    expectAmong(literals({"Bone", "requireChildArmature"}), bones, "bone");
    expectAmong(literals({"get_animation().gotoAndPlay", "get_animation().gotoAndStop"}), movements, "movement");
}

}  // namespace
}  // namespace currentGame
