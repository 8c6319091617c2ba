/*
 * Supplies the default behaviour of a screen: it remembers its container, follows the pause flag
 * and stores requests for a transition. Such a request is only a next state and an exit code; an
 * override of update() must return that code before the StateManager acts on it.
 */
#include "varesk/statelib/State.h"

#include "DEF.h"
#include "platform/core/Singleton.h"
#include "platform/core/Tween.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Sprite.h"
#include "platform/services/Links.h"
#include "varesk/facades/AnalyticsFacade.h"
#include "varesk/media/MediaPlayer.h"
#include "varesk/statelib/StateManager.h"

namespace varesk {
namespace {

struct PauseFlag {
    bool isSet = false;
};

void followLink(const std::string& link, const std::string& pageView) {
    platform::openLink(link);
    AnalyticsFacade::get_instance().trackPageView(pageView);
}

// Each object jumps to the starting alpha first, so a half transparent one that fades out begins
// opaque. Null entries are skipped.
void fade(State::DisplayObjects objects, double from, double to) {
    for (const auto& object : objects) {
        if (!object) continue;
        object->set_alpha(from);
        object->set_visible(true);
        platform::tween(object, StateManager::TRANSITION_TIME).alpha(to);
    }
}

}  // namespace

bool& State::inPause() {
    return platform::singleton<PauseFlag>().isSet;
}

void State::init(const std::shared_ptr<platform::Sprite>& container) {
    _parent = container;
}

void State::destroy() {
    // Letting go of both states breaks any cycle of shared pointers between screens that refer to
    // each other. The container stays set, so an override can still use it after calling the base.
    _nextState.reset();
    _popupOnReturn.reset();
    _scope.clear();
}

// Clears the flag whoever set it. A screen that must stay paused on return has to override this.
void State::onActivate(const platform::Event&) {
    inPause() = false;
}

void State::onDeactivate(const platform::Event&) {
    inPause() = true;
    MediaPlayer::get_instance().stopSounds();
}

void State::keyUp(const platform::KeyboardEvent& event) {
    if (event.keyCode == platform::keys::F1) StateManager::toggleFullscreen();
}

void State::openPopup(std::shared_ptr<State> popup) {
    set_nextState(std::move(popup));
    set_exitForm(NEXT_WITHOUT_HIDE);
}

void State::reassignParent(const std::shared_ptr<platform::Sprite>& container) {
    // Walks a copy of the list, because adding a child to the new container takes it out of the
    // old one.
    for (const auto& child : std::vector(_parent->get_children())) container->addChild(child);
    _parent = container;
}

void State::playMoreGames() {
    followLink(DEF::PLAY_MORE_GAMES_URL(), "playMoreGames");
}

void State::goToSponsor() {
    followLink(DEF::SPONSOR_URL(), "goToSponsor");
}

void State::goToVaReskGames() {
    followLink(DEF::VARESK_GAMES_URL(), "goToVaReskGames");
}

void State::goToFreeGames() {
    followLink(DEF::FREE_GAMES_URL(), "goToFreeGames");
}

void State::fadeIn(DisplayObjects objects) {
    fade(objects, 0, 1);
}

void State::fadeOut(DisplayObjects objects) {
    fade(objects, 1, 0);
}

void State::fadeOutAndRemove(DisplayObjects objects) {
    for (const auto& object : objects) {
        if (!object) continue;
        // Full alpha is restored so that an object added again later is not left transparent from
        // an earlier fade.
        object->set_alpha(1);
        object->set_visible(false);
        _parent->removeChild(object);
    }
}

}  // namespace varesk
