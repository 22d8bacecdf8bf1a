/*
 * Moves SDL's pending events into the Input object's own queue, where they wait for its next
 * frame, translating keys and pointer positions on the way. Besides draining the queue it can
 * sleep until a deadline, handling pointer motion itself and leaving the event that wakes it for
 * the caller's next Poll.
 */
#include "engine/input/SdlEventPump.h"

#include "engine/input/Input.h"

#include <SDL.h>

#include <optional>

namespace engine {
namespace {

// A window point in the renderer's output pixels, y up.
Vec2 ToScreen(std::uint32_t windowId, int x, int y) {
  SDL_Window* window = SDL_GetWindowFromID(windowId);
  SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
  int ww = 1, wh = 1, ow = 1, oh = 1;
  if (window) SDL_GetWindowSize(window, &ww, &wh);
  if (renderer) SDL_GetRendererOutputSize(renderer, &ow, &oh);
  if (ww <= 0 || wh <= 0) return {static_cast<float>(x), static_cast<float>(y)};
  const float sx = static_cast<float>(ow) / static_cast<float>(ww);
  const float sy = static_cast<float>(oh) / static_cast<float>(wh);
  // With an 800x600 window and 1600x1200 output both scales are 2, so window point (100, 50)
  // becomes (200, 1200 - 100) = (200, 1100).
  return {static_cast<float>(x) * sx, static_cast<float>(oh) - static_cast<float>(y) * sy};
}

std::optional<Key> ToKey(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(code - SDLK_a);
  switch (code) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_F12: return Key::F12;
    default: return std::nullopt;
  }
}

// Held editing keys repeat, as they do in any text field; letters and the game's keys do not.
bool Repeats(Key key) { return key >= Key::Backspace && key <= Key::End; }

}  // namespace

bool SdlEventPump::Poll(Input& input) {
  // The on-screen keyboard or input method follows the focused field.
  if (input.TextInputWanted() != (SDL_IsTextInputActive() == SDL_TRUE)) {
    if (input.TextInputWanted())
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        // The loop goes on after this, so events queued behind the request to close are still
        // delivered.
        open = false;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) input.QueuePointerDown(ToScreen(e.button.windowID, e.button.x, e.button.y));
        if (e.button.button == SDL_BUTTON_X1) input.QueueKeyDown(Key::Back);  // the mouse's back button
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) input.QueuePointerUp(ToScreen(e.button.windowID, e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        input.QueuePointerMove(ToScreen(e.motion.windowID, e.motion.x, e.motion.y));
        break;
      case SDL_KEYDOWN:
        // Repeats tests an enum range, Backspace to End, so moving a key within Key can change
        // whether it repeats while held.
        if (auto key = ToKey(e.key.keysym.sym); key && (!e.key.repeat || Repeats(*key))) input.QueueKeyDown(*key);
        break;
      case SDL_MOUSEWHEEL: {
        const float steps = e.wheel.preciseY;
        // A flipped direction means SDL reports the opposite sign; negating it gives both settings
        // the same meaning.
        input.QueueWheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -steps : steps);
        break;
      }
      case SDL_TEXTINPUT:
        input.QueueText(e.text.text);
        break;
      default:
        break;
    }
  }
  return open;
}

bool SdlEventPump::WaitUntil(Input& input, std::chrono::steady_clock::time_point deadline) {
  using namespace std::chrono;
  for (;;) {
    // Rounded up, so 0.4 ms left waits 1 ms instead of counting as 0 and returning before the
    // deadline.
    const auto left = ceil<milliseconds>(deadline - steady_clock::now());
    if (left.count() <= 0) return true;
    // The null event leaves whatever arrived in SDL's queue. After a time-out the loop comes round
    // to the deadline check, which ends the wait.
    if (!SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count()))) continue;
    // The two ranges cover every type except SDL_MOUSEMOTION. A request to close found here also
    // returns true; the caller's next Poll is what reports it.
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_MOUSEMOTION - 1) || SDL_HasEvents(SDL_MOUSEMOTION + 1, SDL_LASTEVENT)) return true;
    if (!Poll(input)) return false;
  }
}

}  // namespace engine
