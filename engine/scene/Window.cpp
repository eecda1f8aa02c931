/*
 * Opens an SDL window with an OpenGL ES 2 context, feeds its events to the Director, the
 * application and the focused EditBox, and shows or captures the frames that the Director draws.
 * Window::open comes first, since the other methods use the SDL window and the Gpu that it
 * creates. The frame's size is fixed by the first measurement; later ones only fit that frame into
 * the new surface, with bars where the proportions differ. Mouse positions pass through the same
 * fit on their way to the world.
 */
#include "engine/scene/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/Gpu.h"
#include "engine/widgets/EditBox.h"

namespace engine {
namespace {

// The mouse acts as a single finger, so its press, moves and release share this id and belong to
// one touch.
constexpr int kMouseFinger = 0;

/// With no display to be had the library falls back on drivers that show nothing.
bool showsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

void paste(EditBox& box) {
    // SDL hands over a copy that the caller must release with SDL_free, which the pointer does on
    // every way out.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (text) box.insert(text.get());
}

void copy(EditBox& box, bool cut) {
    const std::string selected = box.selectedText();
    // With nothing selected the clipboard keeps what it holds.
    if (selected.empty()) return;
    SDL_SetClipboardText(selected.c_str());
    // Cutting relies on insert putting its text in place of the selection, so that an empty text
    // removes it.
    if (cut) box.insert("");
}

/// The key that a shortcut's letter names. Under a layout of other letters, such as a Cyrillic one, it is the Latin
/// letter in its place, so that Ctrl+C copies whichever layout is on.
SDL_Keycode shortcutKey(const SDL_Keysym& keysym) {
    // An ASCII key counts by its letter and not by its position, so a Latin layout with moved
    // letters keeps its own shortcuts.
    if (keysym.sym < 0x80) return keysym.sym;
    // The Cyrillic letter on the C key has a keycode above 0x80. Its scancode lies 2 after
    // SDL_SCANCODE_A, which gives SDLK_a + 2, or SDLK_c. Arrows and other keys outside the letter
    // range keep their keycode.
    if (keysym.scancode >= SDL_SCANCODE_A && keysym.scancode <= SDL_SCANCODE_Z) {
        return SDLK_a + (keysym.scancode - SDL_SCANCODE_A);
    }
    return keysym.sym;
}

void handleEditingKey(EditBox& box, const SDL_Keysym& keysym) {
    const bool shift = (keysym.mod & KMOD_SHIFT) != 0;
    const bool command = (keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    using Move = EditBox::Move;
    // Letters do something here only together with Ctrl or the GUI key. Plain typing arrives
    // separately as SDL_TEXTINPUT, and inserting it here as well would double it.
    switch (command ? shortcutKey(keysym) : keysym.sym) {
        case SDLK_BACKSPACE: return box.backspace(command);
        case SDLK_DELETE: return box.deleteForward(command);
        case SDLK_LEFT: return box.moveCaret(command ? Move::WordLeft : Move::Left, shift);
        case SDLK_RIGHT: return box.moveCaret(command ? Move::WordRight : Move::Right, shift);
        case SDLK_HOME: return box.moveCaret(command ? Move::TextStart : Move::Home, shift);
        case SDLK_END: return box.moveCaret(command ? Move::TextEnd : Move::End, shift);
        case SDLK_UP: return box.moveCaret(Move::Up, shift);
        case SDLK_DOWN: return box.moveCaret(Move::Down, shift);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return command ? box.pressCommandReturn() : box.pressReturn();
        case SDLK_TAB: return box.focusNext(shift);
        case SDLK_a: return command ? box.selectAll() : void();
        // A masked box gives nothing to the clipboard, neither by copying nor by cutting, while
        // pasting into it still works.
        case SDLK_c: return command && !box.options().masked ? copy(box, false) : void();
        case SDLK_x: return command && !box.options().masked ? copy(box, true) : void();
        case SDLK_v: return command ? paste(box) : void();
        default: return;
    }
}

void handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    // Tested before the focus, so that going back works while a box is being edited. Repeats of a
    // held key match nothing further down, so one press goes back once.
    if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.repeat) return Director::get().backKey();
    EditBox* box = EditBox::focused();
    if (!box) {
        if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && !event.repeat) Director::get().confirmKey();
        if (key == SDLK_SPACE && !event.repeat) Director::get().spaceKey();
        return;
    }
    // While an input method is composing, the keys are its own.
    if (!box->isComposing()) handleEditingKey(*box, event.keysym);
}

}  // namespace

// Owns the SDL window, the GL context and the Gpu. Any of them may be absent when open has failed
// halfway, hence the tests in the destructor.
struct Window::State {
    ~State() {
        // The Gpu goes first, while its context still exists. Left to the member's own destructor,
        // it would be released only after this body had deleted the context.
        gpu.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
    }

    /// Empty on success, or else the reason.
    std::string open(const Options& options);
    void measure();
    void handle(const SDL_Event& event, Application& application);
    void handleButton(const SDL_MouseButtonEvent& event) const;
    void handleWindowEvent(const SDL_WindowEvent& event, Application& application);
    void followFocus() const;
    Vec2 toWorld(int x, int y) const {
        // With a density of 2, a click at (100, 50) in desktop units is pixel (200, 100) of the
        // surface. The letterbox then takes it to the frame, and the Director to the world.
        return Director::get().frameToWorld(letterbox.toFrame(Vec2{x, y} * pixelDensity));
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Optional because it can be made only once a GL context is current.
    std::optional<Gpu> gpu;
    /// Pixels to a unit of the desktop's coordinates.
    float pixelDensity = 1;
    /// The frame in pixels, as the window opened: it stays when the window is resized.
    Size frame;
    Letterbox letterbox;
    // Set between minimizing and restoring. It keeps the application's two notifications paired
    // and stops present from drawing.
    bool inBackground = false;
};

std::string Window::State::open(const Options& options) {
    if (options.offscreen) {
        // The override priority makes this win over a driver chosen in the environment. Like the
        // other hints here, it must be set before the video system starts, which is when the
        // driver is picked.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody pumps events here, so a signal turned into one would be lost.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("there is no display: ") + SDL_GetError();
    // A driver that shows nothing is accepted only when it was asked for, by the offscreen option
    // or through the environment. Otherwise the program would run without a visible window.
    if (showsNothing(SDL_GetCurrentVideoDriver()) && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        return "there is no display (neither DISPLAY nor WAYLAND_DISPLAY leads to one)";
    }

    // These attributes apply to windows and contexts created afterwards, so they have to precede
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              static_cast<int>(options.size.width), static_cast<int>(options.size.height),
                              SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    if (window) context = SDL_GL_CreateContext(window);
    // This one test covers both steps, since without a window the context stays null too, and
    // SDL_GetError tells which reason it was.
    if (!context) return std::string("OpenGL ES 2 is not available: ") + SDL_GetError();

    // Graphics drivers do not unload cleanly, so this one and the video system stay for the rest of the program.
    SDL_GL_LoadLibrary(nullptr);
    SDL_GL_SetSwapInterval(1);
    // SDL can start with text input on. It stays off until followFocus finds a focused box.
    SDL_StopTextInput();
    // Needs the context that SDL_GL_CreateContext has just made current, and measure in turn needs
    // the Gpu.
    gpu.emplace();
    measure();
    return {};
}

void Window::State::measure() {
    int width = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    SDL_GetWindowSize(window, &width, nullptr);
    SDL_GL_GetDrawableSize(window, &pixelWidth, &pixelHeight);
    // The lower bound of 1 keeps a window of no width from causing a division by zero.
    pixelDensity = static_cast<float>(pixelWidth) / static_cast<float>(std::max(width, 1));
    const Size surface{pixelWidth, pixelHeight};
    // True until a surface with a real size has been measured. From then on the frame is kept, and
    // a resize changes only the letterbox.
    if (frame.width <= 0 || frame.height <= 0) {
        frame = surface;
        Director::get().setFrameSize(frame);
    }
    letterbox = Letterbox::fit(frame, surface);
    // GL counts from the bottom, the window from the top; the bars are alike on both sides.
    gpu->setPlacement(letterbox.origin, letterbox.scale);
}

void Window::State::handle(const SDL_Event& event, Application& application) {
    Director& director = Director::get();
    // Fetched anew for each event, since the one before may have moved the focus. Text that
    // arrives with no box focused is dropped.
    EditBox* box = EditBox::focused();
    switch (event.type) {
        case SDL_QUIT: return director.quit();
        case SDL_WINDOWEVENT: return handleWindowEvent(event.window, application);
        case SDL_KEYDOWN: return handleKey(event.key);
        case SDL_TEXTINPUT: return box ? box->insert(event.text.text) : void();
        case SDL_TEXTEDITING: return box ? box->setComposition(event.edit.text) : void();
        case SDL_MOUSEMOTION: return director.touchMoved(kMouseFinger, toWorld(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return director.wheel(toWorld(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handleButton(event.button);
        default: return;
    }
}

void Window::State::handleButton(const SDL_MouseButtonEvent& event) const {
    if (event.button != SDL_BUTTON_LEFT) return;
    const auto phase = event.state == SDL_PRESSED ? &Director::touchBegan : &Director::touchEnded;
    (Director::get().*phase)(kMouseFinger, toWorld(event.x, event.y));
}

void Window::State::handleWindowEvent(const SDL_WindowEvent& event, Application& application) {
    switch (event.event) {
        // Touches begun under the old letterbox would continue at positions mapped by the new one,
        // so they are cancelled before measuring.
        case SDL_WINDOWEVENT_SIZE_CHANGED: Director::get().cancelTouches(); return measure();
        case SDL_WINDOWEVENT_MINIMIZED:
            Director::get().cancelTouches();
            // The exchange lets only a change of state through: a second minimize event in a row
            // does not notify the application again, nor does maximizing a window that was never
            // minimized.
            if (!std::exchange(inBackground, true)) application.applicationDidEnterBackground();
            return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (std::exchange(inBackground, false)) application.applicationWillEnterForeground();
            return;
        default: return;
    }
}

/// Typing is on only while a box has the focus, and an input method's candidates appear beside that box.
void Window::State::followFocus() const {
    const EditBox* box = EditBox::focused();
    // Nothing to do when typing is already on with a box focused, or off with none.
    if ((box != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!box) return SDL_StopTextInput();

    const Rect view = Director::get().visibleRect();
    const Rect field = box->worldBox();
    // Desktop units to a point of the world. A frame 800 pixels wide that shows 400 points, at a
    // letterbox scale of 1.5 and a density of 2, gives 800 / 400 * 1.5 / 2 = 1.5. A field 20
    // points from the view's left edge then starts 30 units right of the frame's edge.
    const float scale = frame.width / view.size.width * letterbox.scale / pixelDensity;
    const auto units = [scale](float points) { return static_cast<int>(points * scale); };
    const Vec2 corner = letterbox.origin / pixelDensity;
    // The world's y grows upwards and the window's downwards, so the height is measured from the
    // view's top down to the field's top.
    const SDL_Rect area{static_cast<int>(corner.x) + units(field.left() - view.left()),
                        static_cast<int>(corner.y) + units(view.top() - field.top()), units(field.size.width),
                        units(field.size.height)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

// Scales the frame as large as the surface allows without cutting it, and centres it. A frame of
// 800 x 600 on a surface of 1600 x 900 gets the smaller of 2 and 1.5, so it covers 1200 x 900 with
// bars of 200 pixels at the left and right. An empty size on either side gives the default
// letterbox and avoids dividing by zero.
Letterbox Letterbox::fit(Size frame, Size surface) {
    if (frame.width <= 0 || frame.height <= 0 || surface.width <= 0 || surface.height <= 0) return {};
    const float scale = std::min(surface.width / frame.width, surface.height / frame.height);
    // Whole pixels, so that the frame's edges are sharp.
    return {{std::floor((surface.width - frame.width * scale) / 2),
             std::floor((surface.height - frame.height * scale) / 2)},
            scale};
}

Window::Window(Key) : state_(std::make_unique<State>()) {}
// Defined here because destroying the pointer to State needs its complete type.
Window::~Window() = default;

std::unique_ptr<Window> Window::open(const Options& options, std::string& error) {
    auto window = std::make_unique<Window>(Key());
    error = window->state_->open(options);
    // An empty error means success. On failure the half-opened window is destroyed on return,
    // which releases whatever it had created.
    return error.empty() ? std::move(window) : nullptr;
}

void Window::pumpEvents(Application& application) {
    // Also run before the first event, since the focus may have changed between two pumps. Running
    // it after each event lets typing follow a focus that the event has moved.
    state_->followFocus();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        state_->handle(event, application);
        state_->followFocus();
    }
}

void Window::present() {
    // With nothing animating, the last presented picture simply stays on screen.
    if (state_->inBackground || !Director::get().isAnimating()) return;
    Director::get().draw();
    SDL_GL_SwapWindow(state_->window);
}

Image Window::capture() {
    // Draws the scene afresh and reads it back without swapping, so it needs no earlier present.
    // The image is read at the Director's frame size, not the window's.
    state_->gpu->submit(Director::get().record());
    return state_->gpu->readFrame(Director::get().frameSize());
}

bool Window::saveScreenshot(const std::string& path) {
    return capture().savePng(path);
}

void Window::resize(Size size) {
    SDL_SetWindowSize(state_->window, static_cast<int>(size.width), static_cast<int>(size.height));
    Director::get().cancelTouches();
    // Measured at once, without waiting for SDL's size event, so that a capture right after this
    // call already uses the new fit.
    state_->measure();
}

}  // namespace engine
