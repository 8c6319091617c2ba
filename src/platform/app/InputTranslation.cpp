/*
 * Translates SDL events into calls on the stage, its pointer and the window's renderer.
 * translateInput picks a helper by event type, and whatever has no case is dropped. Mouse
 * positions pass through the window's toStage first, so the pointer receives stage coordinates.
 * Nothing is kept between events here; the pressed, active and redraw states belong to the objects
 * called.
 */
#include "platform/app/InputTranslation.h"

#include "platform/app/Window.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Pointer.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

/// 0 for a key that has no code.
int keyCodeOf(SDL_Keycode key) {
    // Letters get the code of their capital, whatever Shift does: SDLK_c becomes 'A' + 2, which is
    // 'C'.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    // Relies on F1 to F12 being consecutive in SDL and in keys alike.
    if (key >= SDLK_F1 && key <= SDLK_F12) return keys::F1 + (key - SDLK_F1);
    switch (key) {
        case SDLK_BACKSPACE: return keys::BACKSPACE;
        case SDLK_TAB: return keys::TAB;
        case SDLK_RETURN: return keys::ENTER;
        case SDLK_ESCAPE: return keys::ESCAPE;
        case SDLK_SPACE: return keys::SPACE;
        case SDLK_LEFT: return keys::LEFT;
        case SDLK_UP: return keys::UP;
        case SDLK_RIGHT: return keys::RIGHT;
        case SDLK_DOWN: return keys::DOWN;
        default: return 0;
    }
}

void translateKey(const SDL_KeyboardEvent& event, Stage& stage) {
    const int code = keyCodeOf(event.keysym.sym);
    // With these held, the key is a shortcut of the desktop's.
    const bool isShortcut = event.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI);
    // Dropping repeats means that a key held down is announced once, not again and again.
    if (code == 0 || event.repeat || isShortcut) return;
    stage.dispatchEvent(
        KeyboardEvent(event.state == SDL_PRESSED ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, code));
}

void translateButton(const SDL_MouseButtonEvent& event, const Window& window, Pointer& pointer) {
    // The other buttons are ignored, both when pressed and when released.
    if (event.button != SDL_BUTTON_LEFT) return;
    const Point position = window.toStage(event.x, event.y);
    if (event.state == SDL_PRESSED) return pointer.press(position);
    // The release must come before leave(), so that the pointer still has its place when the press
    // ends. SDL marks mouse events that it makes from touches with SDL_TOUCH_MOUSEID.
    pointer.release(position);
    if (event.which == SDL_TOUCH_MOUSEID) pointer.leave();  // A lifted finger hovers over nothing.
}

void translateWindowEvent(const SDL_WindowEvent& event, Window& window, Stage& stage) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        // A minimized window counts as inactive like one without focus. Application listens for
        // the stage's change of state to put the sound in the background.
        case SDL_WINDOWEVENT_MINIMIZED: return stage.set_active(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return stage.set_active(true);
        case SDL_WINDOWEVENT_LEAVE: return stage.get_pointer().leave();
        case SDL_WINDOWEVENT_EXPOSED:
        // The window's picture may be gone after being covered or minimized, so it has to be drawn
        // anew even if nothing on the stage changed.
        case SDL_WINDOWEVENT_RESTORED: return window.get_renderer().invalidate();
        // SDL sends this for every change of size, including those the program makes itself,
        // whereas SDL_WINDOWEVENT_RESIZED covers only those from outside.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            window.get_renderer().invalidate();
            return stage.dispatchEvent(Event(Event::RESIZE));
        default: return;
    }
}

}  // namespace

void translateInput(const SDL_Event& event, Window& window, Stage& stage) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return stage.get_pointer().moveTo(window.toStage(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return translateButton(event.button, window, stage.get_pointer());
        // preciseY keeps the fractions of a step that smooth wheels and touchpads send, which the
        // whole-number y would lose.
        case SDL_MOUSEWHEEL: return stage.get_pointer().turnWheel(event.wheel.preciseY);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return translateKey(event.key, stage);
        case SDL_WINDOWEVENT: return translateWindowEvent(event.window, window, stage);
        // The driver has lost what the window showed.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: return window.get_renderer().loseTextures();
        default: return;
    }
}

}  // namespace platform
