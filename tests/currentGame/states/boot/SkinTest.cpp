/*
 * Writes out the whole expected look as style sheet text, parses it with the same StyleSheet
 * parser as ui/skin.css, and compares the two rule by rule under the selector's text. Four
 * builders give that text, each from tables or patterns of one family of rules, and rulesByName
 * reduces both sheets to maps that can be compared. Two further tests call registerSkin first and
 * then work with the registered styles: one builds every layout found under ui/states, the other
 * checks fonts and the size of button pictures. PrintTo lives in the namespace of Style because
 * GoogleTest finds it there by argument-dependent lookup when a comparison fails.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <ostream>

#include "currentGame/states/boot/Skin.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Fonts.h"
#include "platform/display/BitmapData.h"
#include "platform/toolkit/LayoutBuilder.h"
#include "platform/toolkit/Toolkit.h"
#include "platform/toolkit/controls/Button.h"
#include "platform/toolkit/style/StyleSheet.h"

namespace platform::toolkit {

/// Names each property that the style sets, so that a rule that differs shows how.
void PrintTo(const Style& style, std::ostream* out) {
    // The lambda is generic because the fields have different types; the branch is picked at
    // compile time from the type inside the optional value, so each field prints in a form that
    // can be read next to the skin's own text.
    const auto show = [out](const char* name, const auto& value) {
        // Presence is tested, not content: a padding of 0 or an autoSize of false still prints,
        // while a property that the rule leaves out does not.
        if (!value) return;
        using Value = std::decay_t<decltype(*value)>;
        // Every plain int is taken for a colour, padded to six hex digits, so 0x000022 prints as
        // #000022 and NO_COLOR as none. A new int property that is not a colour would need a
        // branch of its own before that one. Enums are cast to their number, since fmt does not
        // format a scoped enum by itself.
        if constexpr (std::is_same_v<Value, Length>) {
            *out << fmt::format("{}: {}{}; ", name, value->value, value->unit == Length::Unit::PERCENT ? "%" : "");
        } else if constexpr (std::is_same_v<Value, Rectangle>) {
            *out << fmt::format("{}: {} {} {} {}; ", name, value->x, value->y, value->width, value->height);
        } else if constexpr (std::is_enum_v<Value>) {
            *out << fmt::format("{}: {}; ", name, static_cast<int>(*value));
        } else if constexpr (std::is_same_v<Value, int>) {
            *out << fmt::format("{}: {}; ", name, *value == Style::NO_COLOR ? "none" : fmt::format("#{:06X}", *value));
        } else {
            *out << fmt::format("{}: {}; ", name, *value);
        }
    };
// The macro turns the field's name into the printed label, so label and value cannot drift apart.
#define SHOW(field) show(#field, style.field)
    // A property added to Style has to be added to this list as well, or two styles that differ in
    // it alone would print alike in a failure.
    SHOW(width), SHOW(height), SHOW(autoSize), SHOW(paddingLeft), SHOW(paddingTop), SHOW(paddingRight);
    SHOW(paddingBottom), SHOW(spacingX), SHOW(spacingY), SHOW(horizontalAlign), SHOW(verticalAlign), SHOW(alignX);
    SHOW(alignY), SHOW(backgroundImage), SHOW(backgroundImageRect), SHOW(backgroundImageScale9);
    SHOW(backgroundColor), SHOW(backgroundColorGradientEnd), SHOW(borderColor), SHOW(gradientType);
    SHOW(backgroundAlpha), SHOW(borderSize), SHOW(cornerRadiusTopLeft), SHOW(cornerRadiusTopRight);
    SHOW(cornerRadiusBottomRight), SHOW(cornerRadiusBottomLeft), SHOW(color), SHOW(fontName), SHOW(fontSize);
    SHOW(filter), SHOW(icon), SHOW(iconPosition), SHOW(hasButtons);
#undef SHOW
}

}  // namespace platform::toolkit

namespace currentGame {
namespace {

using namespace platform;
using namespace platform::toolkit;

// A strip of frames, each 20 by 20, shared by small buttons, check boxes and two panels.
constexpr const char* MICRO_SHEET = "ui/img/micro_square_button.png";

// Gives the properties for one frame of the strip, whose left edge is 20 * index: index 2 gives
// the rect 40 0 20 20. The scale grid, read as x, y, width and height, keeps a border of 7 on
// every side and stretches the middle 6, as 7 + 6 + 7 = 20. The text ends in a semicolon, so
// callers can put further properties straight after it.
std::string microFrame(int index) {
    return fmt::format("backgroundImage: {}; backgroundImageRect: {} 0 20 20; backgroundImageScale9: 7 7 6 6;",
                       MICRO_SHEET, 20 * index);
}

/// A base rule in the micro frame at rest, and its three state rules, which only move the frame.
std::string microFrameStates(std::string_view rule, std::string_view properties) {
    // Doubled braces come out as single ones. The state is appended to the end of the rule, so
    // "VScroll Button" becomes "VScroll Button:over"; a list with commas would get the state on
    // its last name alone, so pass one selector at a time. The offsets 20, 40 and 60 are frames 1
    // to 3 and must stay in step with the width used in microFrame.
    return fmt::format(
        "{0} {{ {1} {2} }} {0}:over {{ backgroundImageRect: 20 0 20 20; }} "
        "{0}:down {{ backgroundImageRect: 40 0 20 20; }} {0}:disabled {{ backgroundImageRect: 60 0 20 20; }}\n",
        rule, microFrame(0), properties);
}

/// The rules of containers, bars and boxes, which share no pattern.
std::string partRules() {
    // This text does not go through fmt, so its braces are single. Names separated by commas count
    // as one rule each: the first line gives four. The empty #AbsoluteContainer rule matters too,
    // because its name is compared and counted like the others.
    std::string rules = R"(
        Root, VBox, Box, HBox { backgroundColor: none; }
        Odd { backgroundColor: #777799; }
        Even { backgroundColor: #8888AA; }
        Button { filter: none; backgroundColor: none; borderColor: none; }

        Button.TransparentSquare { backgroundImage: ui/img/black1Percent.png; backgroundImageRect: 0 0 1 1; }
        Button.TransparentSquare:over { backgroundImage: ui/img/yellow10Percent.png; }
        Button.TransparentSquare:down { backgroundImage: ui/img/yellow20Percent.png; }
        Button.TransparentSquare:disabled { backgroundImage: ui/img/grey50Percent.png; }
        Button.GraphicsTransparentSquare {
            width: 100; height: 100; autoSize: false; paddingLeft: 8; paddingRight: 8; paddingTop: 5;
            paddingBottom: 5; spacing: 5; backgroundColor: #606C88; backgroundColorGradientEnd: #3F4C6B;
            borderColor: #495267; borderSize: 1; cornerRadius: 3; color: #FFFFFF;
        }
        Button.GraphicsTransparentSquare:over {
            backgroundColor: #4B546A; backgroundColorGradientEnd: #2C354B; borderColor: #363D4C; color: #FFFFFF;
        }
        Button.GraphicsTransparentSquare:down { backgroundColor: #AAFFAA; }

        ContinuousHBox { backgroundColor: #1A1A1A; backgroundAlpha: 0.1; }
        #TechContainer #Page { paddingTop: 25; backgroundColor: #000000; backgroundAlpha: 0.1; }
        #Container { spacing: 0; }
        #ResContainer { spacing: 1; filter: none; }
        #StrategicMap { paddingLeft: 0; paddingRight: 0; }
        Image.Normal, Image.Needed { filter: none; }
        #AbsoluteContainer {}

        VProgress { backgroundColor: none; }
        VProgress:disabled { backgroundColor: #CCCCCC; borderColor: #666666; }
        VProgress #background { percentWidth: 100; percentHeight: 100; backgroundColor: none; }
        VProgress #background:disabled { backgroundColor: #CCCCCC; borderColor: #CCCCCC; }
        VProgress #value {
            percentWidth: 100; backgroundColor: #777788; backgroundColorGradientEnd: #555566;
            gradientType: horizontal; backgroundAlpha: 0.3;
        }
        VProgress #value:disabled {
            backgroundColor: #8C8C8C; backgroundColorGradientEnd: #6C6C6C; borderColor: #CCCCCC;
        }
        VScroll {
            width: 21; height: 100; padding: 1; spacingY: 1; hasButtons: true;
            backgroundColor: #593328; borderColor: #1A1A1A; cornerRadius: 4;
        }
        VScroll:disabled { backgroundColor: #CCCCCC; }
        VScroll Button.up { icon: styles/gradient/arrow_up.png; }
        VScroll Button.down { icon: styles/gradient/arrow_down.png; }
        VScroll Button.thumb { icon: styles/gradient/gripper_vertical.png; }
        VScroll Button.up:disabled { icon: styles/gradient/arrow_up_disabled.png; }
        VScroll Button.down:disabled { icon: styles/gradient/arrow_down_disabled.png; }
        VScroll Button.thumb:disabled { icon: styles/gradient/gripper_vertical_disabled.png; }

        HSlider { width: 100; height: 24; }
        HSlider #background {
            percentWidth: 100; height: 10; backgroundColor: #A5B8DA; borderColor: #363D4C; cornerRadius: 3;
        }
        HSlider #background:disabled { backgroundColor: #CCCCCC; borderColor: #666666; }
        HSlider #value {
            height: 10; backgroundColor: #819BCB; backgroundColorGradientEnd: #536F9D; borderColor: #363D4C;
            cornerRadius: 3; cornerRadiusTopRight: 0; cornerRadiusBottomRight: 0;
        }
        HSlider #value:disabled { backgroundColor: #8C8C8C; backgroundColorGradientEnd: #6C6C6C; borderColor: #666666; }

        #ListItem OptionBox { paddingTop: 0; paddingLeft: 4; paddingBottom: 0; paddingRight: 0; backgroundColor: none; }
        #ListItem OptionBoxValue { padding: 0; width: 92; height: 92; }
        #ListItem OptionBoxValue #unselected {
            backgroundImage: ui/img/black1Percent.png; backgroundImageRect: 0 0 1 1; backgroundColor: none;
        }
        #ListItem OptionBoxValue #selected {
            backgroundImage: ui/img/UnitSelection.png; backgroundImageRect: 0 0 20 20; backgroundImageScale9: 8 8 4 4;
            padding: 1; backgroundColor: none;
        }
        ExpandablePanel { spacingX: 0; spacingY: 0; padding: 0; }
        ExpandablePanel #content { padding: 5; spacing: 5; }
    )";
    // The frame comes from here and the arrow or gripper icon from the VScroll Button.up, .down
    // and .thumb rules in the text above. They are separate selectors, so each is compared under
    // its own name.
    rules += microFrameStates("VScroll Button", "filter: none; iconPosition: center;");
    rules += microFrameStates("HSlider Button", "filter: none; iconPosition: center;");
    // Unlike the two before it, this button carries text, so it sets a font, and its icon stands
    // on the left.
    rules +=
        microFrameStates("Button.expandable",
                         "filter: none; fontName: Enchanted Land; fontSize: 18; color: #E6E6E6; iconPosition: left;");
    // Each box gives five rules: the box in frame 0, #unselected in frame 1, #selected in frame 2
    // with the tick icon, and both of these disabled in frame 3. Two boxes therefore add ten
    // rules.
    for (const char* box : {"CheckBoxValue", "#Multipliers OptionBoxValue"}) {
        // Arguments 1 to 3 are frames 0 to 2, so argument number and frame number differ by one.
        // The disabled rules name just the rect, at 3 * 20 = 60.
        rules += fmt::format(
            "{0} {{ width: 20; height: 20; {1} filter: none; iconPosition: center; backgroundColor: none; }}\n"
            "{0} #unselected {{ {2} }} {0} #selected {{ {3} icon: ui/img/MiniOptionBoxSelect.png; iconPosition: "
            "center; }}\n"
            "{0} #unselected:disabled {{ backgroundImageRect: 60 0 20 20; }}\n"
            "{0} #selected:disabled {{ backgroundImageRect: 60 0 20 20; }}\n",
            box, microFrame(0), microFrame(1), microFrame(2));
    }
    return rules;
}

/// Each sheet holds four frames side by side: at rest, over, down and disabled.
std::string buttonRules() {
    std::string rules;
    // The last three columns say where extra properties go: base into the resting rule, states
    // into all three state rules, and disabled into the disabled rule alone. An empty string adds
    // nothing. Eleven rows with four rules each make 44 rules.
    const struct {
        const char *rule, *sheet;
        int width, height;
        const char *base, *states, *disabled;
    } buttons[] = {
        {"Button.BigSquare", "ui/img/big_square_button.png", 86, 71, "", "", ""},
        {"Button.NormalSquare", "ui/img/levelUp_button.png", 140, 72,
         "fontName: Enchanted Land; fontSize: 26; color: #000022; paddingTop: 5; paddingBottom: 5;",
         "backgroundImage: ui/img/levelUp_button.png;", "color: #666666;"},
        {"Button.UpgradeBig", "ui/img/levelUp_button.png", 140, 72,
         "icon: ui/img/upgrade_label.png; iconPosition: top; fontName: Monofonto-Regular; fontSize: 16; "
         "color: #FFCC00; spacing: 0; filter: none;",
         "backgroundImage: ui/img/levelUp_button.png;",
         "color: #666666; icon: ui/img/upgrade_label_disabled.png; iconPosition: top;"},
        {"Button.SmallRound", "ui/img/small_round_button.png", 34, 34, "", "", ""},
        {"Button.SmallCircular", "ui/img/small_circular_button.png", 40, 40, "", "", ""},
        {"Button.BigRound", "ui/img/big_round_button.png", 52, 53, "", "", ""},
        {"Button.ReallyBigRound", "ui/img/really_big_round_button.png", 84, 86, "", "", ""},
        {"Button.MediumRound", "ui/img/medium_round_button.png", 85, 77, "", "", ""},
        {"Button.SmallSquare", "ui/img/small_square_button.png", 58, 30, "", "", ""},
        {"Button.MediumSquare", "ui/img/medium_square_button.png", 87, 45, "", "", ""},
        {"#TargetButton", "ui/img/iconsNew/objectives/objectiveButton.png", 32, 32, "", "", ""},
    };
    for (const auto& button : buttons) {
        const auto [rule, sheet, w, h, base, states, disabled] = button;
        // Width and height are used twice, for the button and for its first frame, so the picture
        // is drawn at its own size: Button.BigSquare is 86 by 71 and its rect is 0 0 86 71.
        rules += fmt::format(
            "{0} {{ autoSize: false; width: {2}; height: {3}; backgroundImage: {1}; backgroundImageRect: 0 0 {2} {3}; "
            "{4} }}\n",
            rule, sheet, w, h, base);
        // The order is that of the frames in the sheet, because the loop below derives each offset
        // from the position in this array.
        const std::pair<const char*, std::string> frames[] = {{"over", ""}, {"down", ""}, {"disabled", disabled}};
        // Counting starts at 1, since frame 0 belongs to the resting rule. For Button.BigSquare
        // the offsets are 86, 172 and 258.
        for (int index = 1; const auto& [state, extra] : frames) {
            rules += fmt::format("{}:{} {{ backgroundImageRect: {} 0 {} {}; {} {} }}\n", rule, state, w * index++, w, h,
                                 states, extra);
        }
    }
    return rules;
}

// Three families: panels that show a whole picture, panels in the micro frame, and dark list items
// with a stretched 48 by 48 frame. They come to 16 + 2 + 4 = 22 rules.
std::string panelRules() {
    std::string rules;
    // An empty size leaves width and height unset, as for the three text panels, which still get
    // autoSize: false from the loop below. The size is written as properties and not as numbers
    // because #BlackBackground mixes a percentage with a fixed height.
    const struct {
        const char *rule, *picture, *size, *further;
    } panels[] = {
        {"#WindowBackground", "ui/img/window_pause.png", "width: 292; height: 286;", ""},
        {"#FullWindowBackground", "ui/img/window_full.png", "width: 460; height: 560;", ""},
        {"#BigWindowBackground", "ui/img/window_general.png", "width: 292; height: 440;", ""},
        {"#BlackBackground", "ui/img/blackBackground.png", "percentWidth: 100; height: 860;", ""},
        {"#ButtonLowerBackground", "ui/img/lowerCenterButtonContainer.png", "width: 660; height: 120;", ""},
        {"#BuildingListItem", "ui/img/fixed_list_container.png", "width: 142; height: 136;", "padding: 5;"},
        {"#BuildingDarkListItem", "ui/img/fixed_dark_list_container.png", "width: 142; height: 136;", "padding: 5;"},
        {"#TextPanel", "ui/img/TextPanelBackground.png", "", "padding: 0;"},
        {"#TopTextPanel", "ui/img/TopText.png", "", "padding: 0;"},
        {"#TopBattleTimerPanel", "ui/img/TopBattleTimer.png", "", "padding: 0;"},
        {"#UnitContainer", "ui/img/unit_container.png", "width: 81; height: 93;", ""},
        {"#StrategicResourceBackground", "ui/img/StrategicResourceContainer.png", "width: 50; height: 50;", ""},
        {"#TechContainer #TechContainerBackground", "ui/img/IdleTechListContainer.png", "width: 480; height: 530;", ""},
        {"#ObjectiveCompleted", "ui/img/iconsNew/objectives/completed.png", "width: 32; height: 32;", ""},
        {"#ObjectiveFailed", "ui/img/iconsNew/objectives/failed.png", "width: 32; height: 32;", ""},
        {"#ObjectiveItem", "ui/img/iconsNew/objectives/item.png", "width: 32; height: 32;", ""},
    };
    // No backgroundImageRect is set here, which is why the check for four frames at the end passes
    // over these pictures.
    for (const auto& [rule, picture, size, further] : panels) {
        rules += fmt::format("{} {{ backgroundImage: {}; autoSize: false; {} {} }}\n", rule, picture, size, further);
    }
    // Both use the resting frame and differ in their padding alone.
    const std::pair<const char*, int> microPanels[] = {{"#MainCenteredMessage", 10}, {"#ListItem", 4}};
    for (const auto& [rule, padding] : microPanels) {
        rules += fmt::format("{} {{ {} padding: {}; }}\n", rule, microFrame(0), padding);
    }
    const std::pair<const char*, const char*> darkItems[] = {
        {"#DarkListItem", "ui/img/list_container.png"},
        {"#HeroDarkListItem", "ui/img/hero_list_container.png"},
        {"#GodDarkListItem", "ui/img/god_list_container.png"},
        {"#MonsterDarkListItem", "ui/img/monster_list_container.png"},
    };
    for (const auto& [rule, picture] : darkItems) {
        // The grid leaves a border of 22 around a middle of 4, as 22 + 4 + 22 = 48, so corners
        // keep their shape when an item grows.
        rules += fmt::format(
            "{} {{ backgroundImage: {}; backgroundImageRect: 0 0 48 48; backgroundImageScale9: 22 22 4 4; padding: 5; "
            "}}\n",
            rule, picture);
    }
    return rules;
}

// Gives 41 text rules from the first table, one rule for colour alone and 14 icon rules, 56 names
// in all. The line with the CheckBox list adds properties to two names from the table, not new
// names.
std::string textAndIconRules() {
    std::string rules;
    const struct {
        const char* rule;
        const char* font;
        int size;
        const char* color;
        // False leaves the filter property out altogether, which is not equal to "filter: none"
        // when the styles are compared.
        bool unfiltered;
    } texts[] = {
        {"MonospaceSmall", "Enchanted Land", 24, "#000000", false},
        {"Text.AboutText", "Enchanted Land", 16, "#FEFEFE", true},
        {"Text.AboutTextGold", "Enchanted Land", 20, "#FFCC00", true},
        {"Text.BuildingName", "Enchanted Land", 27, "#FFCC00", true},
        {"Text.TileDetail", "Enchanted Land", 14, "#FFCC00", true},
        {"Text.DefenseBonus", "Enchanted Land", 26, "#FFCC00", true},
        {"Text.UnitDescription", "Enchanted Land", 22, "#FFCC00", true},
        {"Text.UnitType", "Enchanted Land", 20, "#E6E6E6", true},
        {"Text.GenericDescription", "Enchanted Land", 18, "#E6E6E6", true},
        {"Text.GenericDescriptionBig", "Enchanted Land", 22, "#E6E6E6", true},
        {"Text.UnitDetail", "Enchanted Land", 22, "#FFCC00", true},
        {"Text.MemberDetailTitle", "Enchanted Land", 26, "#E6E6E6", true},
        {"Text.MemberDetail", "Enchanted Land", 22, "#E6E6E6", true},
        {"Text.UnitAbility", "Enchanted Land", 14, "#FFCC00", true},
        {"Text.TutorialText", "Enchanted Land", 20, "#E6E6E6", true},
        {"Text.MoneyDetail", "Monofonto-Regular", 14, "#FFCC00", true},
        {"Text.WhiteDetailMono", "Monofonto-Regular", 14, "#E6E6E6", true},
        {"Text.WhiteDetail", "Germania", 14, "#E6E6E6", true},
        {"Text.WhiteDetailBig", "Germania", 16, "#E6E6E6", true},
        {"#AttackTimerText", "Enchanted Land", 24, "#E6E6E6", true},
        {"#Name", "Enchanted Land", 20, "#E6E6E6", true},
        {"#UnitName", "Enchanted Land", 18, "#E6E6E6", true},
        {"#UnitPrice", "Monofonto-Regular", 22, "#FFEE00", true},
        {"#IncomeRate", "Monofonto-Regular", 14, "#E6E6E6", true},
        {"#IncomeCurrency", "Monofonto-Regular", 12, "#FFEE00", true},
        {"#IncomeSeconds", "Monofonto-Regular", 12, "#E6E6E6", true},
        {"#Requires", "Enchanted Land", 14, "#E6E6E6", true},
        {"#Owned", "Monofonto-Regular", 18, "#FFEE00", true},
        {"#NextUnitLegend", "Enchanted Land", 14, "#E6E6E6", true},
        {"#UnitCount", "Enchanted Land", 22, "#FEFEFE", true},
        {"Text.ProvinceName", "Enchanted Land", 24, "#FEFEFE", true},
        {"Text.SendUnitsMessage", "Enchanted Land", 28, "#FEFEFE", true},
        {"Text.GatewayName", "Enchanted Land", 24, "#FFCC00", true},
        {"#ObjectiveText", "Enchanted Land", 18, "#00FF00", false},
        {"#TechContainer #MoneyText", "Monofonto-Regular", 18, "#FFCC00", true},
        {"#TechContainer #IncomeText", "Monofonto-Regular", 11, "#FFCC00", true},
        {"#Multipliers OptionBox", "Enchanted Land", 14, "#FFEE00", true},
        {"#UpgradeQty", "Monofonto-Regular", 16, "#2BE62B", true},
        {"#UpgradePrice", "Monofonto-Regular", 16, "#FFEE00", true},
        {"#TrainProgressText", "Cloister Black Light", 16, "#FFFFFF", false},
        {"CheckBox", "Enchanted Land", 14, "#FFEE00", true},
    };
    for (const auto& [rule, font, size, color, unfiltered] : texts) {
        rules += fmt::format("{} {{ fontName: {}; fontSize: {}; color: {}; {} }}\n", rule, font, size, color,
                             unfiltered ? "filter: none;" : "");
    }
    // Sets nothing but the colour, so it does not fit the table, whose rows all give a font and a
    // size.
    rules += "#TechContainer #NormalText { color: #E6E6E6; }\n";
    // Both names already have a row above. rulesByName merges the two parts, and as they share no
    // property the order of merging makes no difference here.
    rules += "CheckBox, #Multipliers OptionBox { spacingX: 2; horizontalAlign: left; }\n";

    // The key is the full selector, so #HomeButton appears once under #TechContainer and once
    // under #StrategicMap, though both show the same picture.
    const std::pair<const char*, const char*> icons[] = {
        {"#UpgradeUnit", "ui/img/EN/Upgrade.png"},
        {"#TechContainer #HomeButton", "ui/img/iconsNew/home.png"},
        {"#MapButton", "ui/img/iconsNew/close.png"},
        {"#ShareButton", "ui/img/iconsNew/share.png"},
        {"#InterstitialButton", "ui/img/iconsNew/grid.png"},
        {"#RewardsButton", "ui/img/iconsNew/trophy.png"},
        {"#FastTimerButton", "ui/img/iconsNew/forward-small.png"},
        {"#SettingsButton", "ui/img/iconsNew/config.png"},
        {"#AchievementsButton", "ui/img/iconsNew/medal.png"},
        {"#StrategicMap #HomeButton", "ui/img/iconsNew/home.png"},
        {"#StrategicMap #IdleButton", "ui/img/iconsNew/idle.png"},
        {"#StrategicMap #ZoomInButton", "ui/img/icons_ultraSmall/icon_plus.png"},
        {"#StrategicMap #ZoomOutButton", "ui/img/icons_ultraSmall/icon_minus.png"},
        {"#StrategicMap #CenterButton", "ui/img/icons_ultraSmall/icon_center.png"},
    };
    for (const auto& [rule, icon] : icons) {
        rules += fmt::format("{} {{ icon: {}; iconPosition: center; }}\n", rule, icon);
    }
    return rules;
}

/// Every rule of the skin with every property that it sets, as the look of the game was drawn. The rules are built
/// from their families, not copied, so that a frame, a size or a font that slips shows.
std::string intendedSkin() {
    // The order of the four parts has no effect on the comparison, since no name occurs in more
    // than one of them and the result is sorted by name.
    return partRules() + buttonRules() + panelRules() + textAndIconRules();
}

/// Each rule's properties by the rule's name, merged where a name comes more than once.
std::map<std::string, Style> rulesByName(const StyleSheet& sheet) {
    std::map<std::string, Style> rules;
    // Indexing the map creates an empty style for a new name, so a rule without properties still
    // gets an entry. Because names are the keys, the order of different rules in the sheet is lost
    // and is not compared.
    for (const auto& rule : sheet.get_rules()) rules[rule.selector.get_text()].merge(rule.style);
    return rules;
}

// Compares in both directions: every expected rule must be there with exactly its properties, and
// the skin may hold no rule beyond them.
TEST(Skin, EveryRuleGivesTheLookThatWasDrawnAndNoRuleMore) {
    StyleSheet intended, shipped;
    intended.parse(intendedSkin(), "intended skin");
    shipped.parse(Assets::getText("ui/skin.css"), "skin");
    const auto expected = rulesByName(intended);
    const auto actual = rulesByName(shipped);
    // The parts give 69 + 44 + 22 + 56 = 191 distinct names. The fixed number guards the
    // expectation itself: a table row that gets lost would otherwise go unnoticed if the skin lost
    // the same rule. Change it along with every rule added or removed.
    ASSERT_EQ(expected.size(), 191);

    for (const auto& [name, style] : expected) {
        const auto found = actual.find(name);
        if (found == actual.end()) {
            // Adds a failure and carries on, so one run reports every missing or different rule.
            ADD_FAILURE() << "the skin lacks " << name;
        } else {
            EXPECT_EQ(found->second, style) << name;
        }
    }
    for (const auto& [name, style] : actual) {
        EXPECT_TRUE(expected.contains(name)) << "a rule that nothing asks for: " << name;
    }
}

// Layouts are found by listing the directory, so a new one is covered without a change here.
TEST(Skin, EveryLayoutOfTheGameBuilds) {
    registerSkin();
    const auto layouts = Assets::list("ui/states", ".xml");
    // With an empty list the loop below would pass without having built anything.
    ASSERT_FALSE(layouts.empty());
    for (const auto& id : layouts) EXPECT_NO_THROW(buildLayout(id)) << id;
    // Checks that the tag is known to the layout builder and that the element it makes can be used
    // as a Button.
    EXPECT_TRUE(buildLayoutFromText("<PremiumCurrencyButton/>", "text")->as<Button>());
}

// Reads the rules from the Toolkit, not from the file, so registerSkin has to run before the loop.
TEST(Skin, ItsFontsExistAndEachButtonSheetHoldsFourFrames) {
    registerSkin();
    for (const auto& [selector, style] : Toolkit::get_instance().get_styles().get_rules()) {
        if (style.fontName) {
            EXPECT_NO_THROW(Fonts::getFont(*style.fontName));
        }
        // The order of these tests matters. State rules such as "VScroll Button:over" set a rect
        // but neither width nor image, so the width must be tested before the image is
        // dereferenced. A rule that gets past this line must also set a height, which the next
        // line reads.
        if (!style.backgroundImageRect || !isFixed(style.width) || !Assets::exists(*style.backgroundImage)) continue;
        // The frames lie side by side, so the sheet is four widths wide and one height high: 344
        // by 71 for Button.BigSquare, and 80 by 20 for CheckBoxValue.
        const Rectangle sheet{0, 0, 4 * style.width->value, style.height->value};
        EXPECT_EQ(Assets::getBitmapData(*style.backgroundImage)->get_rect(), sheet) << *style.backgroundImage;
    }
}

}  // namespace
}  // namespace currentGame
