/*
 * Keeps a two-column grid of names and messages, adding at the end and dropping the oldest line
 * from the front.
 */
#include "currentGame/states/controllers/stateStrategicMap/StateStrategicMap_InfoTextPanelController.h"

#include "currentGame/factions/FactionMember.h"
#include "platform/toolkit/controls/Text.h"

namespace currentGame {
namespace {

using platform::toolkit::Text;

/// A name and a message. The grid's first row holds the spacers that fix the widths of the two.
constexpr int COLUMNS = 2;

std::shared_ptr<Text> makeCell(std::string_view text) {
    auto cell = std::make_shared<Text>(text);
    cell->set_styleName("TutorialText");
    cell->set_horizontalAlign(platform::toolkit::Align::START);
    return cell;
}

}  // namespace

StateStrategicMap_InfoTextPanelController::StateStrategicMap_InfoTextPanelController()
    : LayoutController("ui/states/StateStrategicMap/InfoTextPanel.xml"), _textGrid(require("TextGrid")) {}

// The limit is (4 + 1) * 2 = 10 cells, spacers included. A fifth message makes 12, so index 2 is
// removed twice: first the oldest name, then its message, which has moved into the same place. The
// spacers at 0 and 1 stay.
void StateStrategicMap_InfoTextPanelController::addLine(const FactionMember& from, std::string_view message) {
    const auto name = makeCell(from.name);
    name->set_color(static_cast<std::uint32_t>(from.icolor));
    _textGrid.addComponent(name);
    _textGrid.addComponent(makeCell(message));
    while (_textGrid.get_numComponents() > (MESSAGE_COUNT + 1) * COLUMNS) _textGrid.removeComponentAt(COLUMNS);
}

}  // namespace currentGame
