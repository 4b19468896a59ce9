/*
 * Plays a queue of scripted items back through the keyboard and mouse calls. The Push methods
 * append, while KeyPressed, ReadKey and ReadMouse consume from the front, each treating an item
 * that is not its own differently: KeyPressed stops at a mouse event, ReadMouse stops at a key,
 * and ReadKey works through everything up to the next key. The pointer state lives in mouse_ and
 * changes through PlaceMouse and ApplyMouse.
 */
#include "platform/script_keyboard.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {
constexpr unsigned char kEsc = 27;
constexpr int kRightButton = 2;
// The pointer stays on the 640 x 200 pixel plane of the 80 x 25 text screen.
constexpr int kMaxPixelX = 639;
constexpr int kMaxPixelY = 199;
}  // namespace

void ScriptKeyboard::PushText(std::string_view bytes) {
  for (char ch : bytes) PushKey(static_cast<unsigned char>(ch));
}

void ScriptKeyboard::PushKey(Key key) { script_.push_back(Item{Kind::kKey, key}); }

void ScriptKeyboard::PushIdle(int polls) {
  // An item with zero polls would still cost one, since KeyPressed counts down before it tests.
  if (polls > 0) script_.push_back(Item{Kind::kIdle, {}, polls});
}

void ScriptKeyboard::PushMouseState(MouseState state) {
  // Stored as a pointer item followed by a button item, which a single ReadMouse can take
  // together.
  script_.push_back(Item{Kind::kMouseState, {}, state.x, state.y});
  PushMouseButtons(state.buttons);
}

void ScriptKeyboard::PushMouseMove(int dx, int dy) {
  script_.push_back(Item{Kind::kMouseMove, {}, dx, dy});
}

void ScriptKeyboard::PushMouseButtons(int buttons) {
  script_.push_back(Item{Kind::kMouseButtons, {}, buttons});
}

void ScriptKeyboard::PushMouseClick(int buttons, int column, int row) {
  script_.push_back(Item{Kind::kMouseButtons, {}, buttons, 0, column, row});
}

void ScriptKeyboard::PushSessionEnd() { script_.push_back(Item{Kind::kSessionEnd}); }

void ScriptKeyboard::TakeSessionEnds() {
  while (!script_.empty() && script_.front().kind == Kind::kSessionEnd) {
    // Popped before the hook runs, so the item is already gone if the hook looks at the keyboard.
    // With several ends in a row the last report stays.
    script_.pop_front();
    sessionEndReport_ = RunSessionEndHook();
  }
}

bool ScriptKeyboard::KeyPressed() {
  TakeSessionEnds();
  if (script_.empty()) return false;
  Item& front = script_.front();
  if (front.kind == Kind::kIdle) {
    // PushIdle(2) goes from 2 to 1 to 0: two calls answer false and the second removes the item.
    if (--front.a <= 0) script_.pop_front();
    return false;
  }
  return front.kind == Kind::kKey;
}

Key ScriptKeyboard::ReadKey() {
  if (beforeRead_) beforeRead_();
  // A blocking read lets idle time pass and mouse events happen until a key.
  while (!script_.empty()) {
    // A copy, because pop_front destroys the element.
    const Item item = script_.front();
    script_.pop_front();
    if (item.kind == Kind::kKey) return item.key;
    if (item.kind == Kind::kSessionEnd)
      sessionEndReport_ = RunSessionEndHook();
    else
      ApplyMouse(item);
  }
  CountReadPastEnd("ReadKey");
  return Key{kEsc, false};
}

MouseState ScriptKeyboard::ReadMouse() {
  if (script_.empty()) {
    CountReadPastEnd("ReadMouse");
    // The right button is set in a copy, so mouse_ keeps its real buttons.
    MouseState held = mouse_;
    held.buttons = kRightButton;
    return held;
  }
  // One reading takes at most one pointer event and then at most one button
  // event; a key or idle time in front leaves the mouse as it is.
  bool moved = false;
  bool pressed = false;
  while (!script_.empty()) {
    const Kind kind = script_.front().kind;
    const bool isButtons = kind == Kind::kMouseButtons;
    const bool isPointer = kind == Kind::kMouseState || kind == Kind::kMouseMove;
    // A pointer event is refused once a button event was taken. Move, press, release therefore
    // gives two readings, move with press and then release, and the press is not lost.
    if (!(isButtons && !pressed) && !(isPointer && !moved && !pressed)) break;
    ApplyMouse(script_.front());
    script_.pop_front();
    moved = moved || isPointer;
    pressed = pressed || isButtons;
  }
  return mouse_;
}

void ScriptKeyboard::PlaceMouse(int pixelX, int pixelY) {
  mouse_.x = std::clamp(pixelX, 0, kMaxPixelX);
  mouse_.y = std::clamp(pixelY, 0, kMaxPixelY);
}

void ScriptKeyboard::ApplyMouse(const Item& item) {
  switch (item.kind) {
    case Kind::kMouseState:
      PlaceMouse(item.a, item.b);
      break;
    case Kind::kMouseMove:
      PlaceMouse(mouse_.x + item.a, mouse_.y + item.b);
      break;
    case Kind::kMouseButtons:
      mouse_.buttons = item.a;
      // Column 0 marks a button item without a cell; the cell of the last click then stays.
      if (item.column != 0) {
        mouse_.pressColumn = item.column;
        mouse_.pressRow = item.row;
      }
      break;
    case Kind::kKey:
    case Kind::kIdle:
    case Kind::kSessionEnd:
      break;
  }
}

void ScriptKeyboard::CountReadPastEnd(const char* what) {
  // ReadKey and ReadMouse share this count. With the default of 64, the 65th read past the end
  // aborts.
  if (++readsPastEnd_ <= readsPastEndAllowed_) return;
  std::fprintf(stderr,
               "ScriptKeyboard: %s called %d times after the key script ran out; "
               "the program under test is still waiting for input\n",
               what, readsPastEnd_);
  std::abort();
}

}  // namespace platform
