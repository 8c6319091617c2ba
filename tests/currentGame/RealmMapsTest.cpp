/*
 * Builds the cooked map of four realms and checks it against the province table and the map's
 * layout rules. For each test the set-up loads the armatures, finds the realm's row, and from it
 * takes the table, the island image and the map, which goes on a bare sprite that serves as the
 * screen. The tests walk the table's rows, look up a province's pieces by id plus suffix, and
 * judge what is visible from the bounds on that sprite.
 */
#include <gtest/gtest.h>

#include <set>

#include "currentGame/config/Cells.h"
#include "platform/assets/Assets.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "varesk/config/CSVConfig.h"
#include "varesk/skeletal/Armature.h"
#include "varesk/skeletal/factorys/ArmatureManager.h"

namespace currentGame {
namespace {

using platform::Rectangle;
using varesk::skeletal::ArmatureManager;
using varesk::skeletal::ArmaturePtr;

/// The cooked map of one realm, built as the map screen builds it, beside the realm's province table.
class RealmMaps : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        auto& manager = ArmatureManager::get_instance();
        // The skeleton must be parsed before an armature can be required by name.
        manager.parseData("img/island_output/skeleton.xml", "img/island_output/texture.xml",
                          "img/island_output/texture.png");
        varesk::CSVConfig realms;
        realms.load("assets/config/Scenarios.csv");
        const auto& realm = realms.get_rows().at(GetParam());
        _table.load(realm.get("LOCAL_PATH") + "/Provinces.csv");
        _island = platform::Assets::getBitmapData("img/island/" + realm.get("MAP_BACKGROUND") + ".jpg");
        _map = manager.requireArmature(realm.get("MAP_ARMATURE"));
        _map->get_animation().stop();
        // The offset enters the bounds and points measured by the tests, since the sprite above
        // the map has none.
        _map->get_display()->set_y(40);
        _screen->addChild(_map->get_display());
    }

    ArmaturePtr piece(const std::string& bone) const {
        return _map->requireChildArmature("Provinces")->requireChildArmature(bone);
    }
    Rectangle boundsOf(const ArmaturePtr& armature) const { return armature->get_display()->getBounds(*_screen); }
    bool shows(const ArmaturePtr& armature) const { return !boundsOf(armature).isEmpty(); }

    varesk::CSVConfig _table;
    platform::BitmapDataPtr _island;
    platform::SpritePtr _screen = std::make_shared<platform::Sprite>();
    ArmaturePtr _map;
};

TEST_P(RealmMaps, CastlesAndGatewaysKeepClearOfEachOtherAndOfTheWidgets) {
    EXPECT_EQ(_island->get_width(), 480);
    EXPECT_EQ(_island->get_height(), 800);

    std::vector<std::pair<std::string, Rectangle>> taken;
    for (const auto& [id, row] : _table.get_rows()) {
        taken.emplace_back(id, boundsOf(piece(id)));
        if (!row.get("GATEWAY_TO").empty()) {
            taken.emplace_back(id + "Gateway", boundsOf(piece(id + "Gateway")));
        }
    }
    const Rectangle room{0, 110, 480, 590};
    for (const auto& [name, bounds] : taken) {
        // This also catches a piece that draws nothing, whose empty bounds would meet no other.
        EXPECT_GT(bounds.width, 50) << name;
        // Joining a rectangle with one that it already contains leaves it unchanged, so equality
        // means that the piece lies inside the room.
        EXPECT_EQ(room.united(bounds), room) << name;
        for (const auto& [otherName, other] : taken) {
            EXPECT_TRUE(name == otherName || !bounds.intersects(other)) << name << " meets " << otherName;
        }
    }
}

// Nothing here is on the clock, so every state has to show without time passing.
TEST_P(RealmMaps, EveryProvinceHasItsPiecesAndTheirStates) {
    for (const auto& [id, row] : _table.get_rows()) {
        SCOPED_TRACE(id);
        const auto castle = piece(id);
        const auto border = castle->requireChildArmature("Border");
        EXPECT_FALSE(shows(border));
        border->get_animation().gotoAndPlay("on");
        std::set<platform::DisplayObjectPtr> walls;
        for (const auto* colour : {"neutral", "red", "blue", "yellow", "cyan", "magenta", "black", "green"}) {
            castle->get_animation().gotoAndPlay(colour);
            walls.insert(castle->requireBone("walls").get_display());
        }
        // A set keeps one entry per display object, so eight entries mean that no two colours
        // share their walls.
        EXPECT_EQ(walls.size(), 8U);
        // Checked after the colours have changed, so a colour that hid the border again would fail
        // here.
        EXPECT_TRUE(shows(border));
        border->get_animation().gotoAndPlay("off");
        EXPECT_FALSE(shows(border));

        const auto button = piece(id + "Button");
        // The state "over" comes twice so that both "idle" and "click" have to hide a button that
        // was showing.
        for (const std::string state : {"over", "idle", "over", "click"}) {
            button->get_animation().gotoAndPlay(state);
            EXPECT_EQ(shows(button), state == "over");
        }
        EXPECT_NO_THROW(piece(id + "Activity"));
        EXPECT_NO_THROW(piece(id + "Info"));
        if (!row.get("GATEWAY_TO").empty()) {
            EXPECT_NE(piece(id + "Gateway")->requireBone("Castle").get_display(), nullptr);
            EXPECT_NO_THROW(piece(id + "Gateway")->requireChildArmature("Text"));
        }
    }
}

TEST_P(RealmMaps, ArrowsAppearOnDemandAndLeadToTheNeighbour) {
    for (const auto& [id, row] : _table.get_rows()) {
        for (const auto& neighbour : cells::list(row.get("CONNECTS_TO"))) {
            SCOPED_TRACE(id + " to " + neighbour);
            const auto arrow = piece(id + "Arrows")->requireChildArmature(neighbour);
            EXPECT_FALSE(shows(arrow));
            arrow->get_animation().gotoAndPlay("show");
            // Ten steps of 0.1 make up the second in which the arrow has to finish appearing.
            for (int step = 0; step < 10; ++step) arrow->advanceTime(0.1);
            EXPECT_TRUE(arrow->get_animation().get_isComplete());
            EXPECT_TRUE(shows(arrow));

            const auto tail = arrow->get_display()->localToGlobal({-20, 0});
            const auto tip = arrow->get_display()->localToGlobal({20, 0});
            const auto target = boundsOf(piece(neighbour)).get_center();
            // Both points lie on the arrow's own x axis, 40 apart. Unscaled, their distances to
            // the castle can differ by 40 at most, so asking for more than 30 allows a modest
            // slant but not an arrow that points sideways or back.
            EXPECT_LT((target - tip).get_length(), (target - tail).get_length() - 30);

            arrow->get_animation().gotoAndPlay("start");
            EXPECT_FALSE(shows(arrow));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, RealmMaps, testing::Values("MAIN", "FROZEN", "GREEK", "ASGARD"),
                         [](const auto& realm) { return realm.param; });

}  // namespace
}  // namespace currentGame
