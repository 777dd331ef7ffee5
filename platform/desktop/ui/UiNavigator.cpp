/*
 * Turns pointer, text and menu input into focus changes and widget actions, working on the node
 * list laid out for the frame. Update first cuts the list down to the topmost full-window screen
 * and drops focus, editing and pedal holds whose objects are gone from it, then handles pointers,
 * and last either feeds the edited field or moves the focus. Between frames the state is kept as
 * objects rather than nodes, and Find looks the node up again. Each pointer has its own entry
 * among presses, drags and holds, so several fingers can work at once.
 */
#include "platform/desktop/ui/UiNavigator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/input/InputState.h"
#include "platform/input/TouchDriveButton.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/VehicleSettings.h"

namespace engine::desktop {
namespace {

// Held arrows repeat after this long, this often.
constexpr float kRepeatDelay = 0.45f, kRepeatEvery = 0.12f;

bool Pressable(const UiNode& n) { return n.selectable() && !n.greyed; }
bool Pedal(const UiNode& n) { return n.pedal != nullptr; }

const UiNode* Find(const std::vector<UiNode>& nodes, const GameObject* object) {
  if (!object) return nullptr;
  for (const UiNode& n : nodes)
    if (n.object == object) return &n;
  return nullptr;
}

glm::vec2 Centre(const UiNode& n) { return glm::vec2(n.rect.x + n.rect.z * 0.5f, n.rect.y + n.rect.w * 0.5f); }

// Reading order: rows from the top (centres within a unit count as one row), then left to right.
bool ReadsBefore(const UiNode* a, const UiNode* b) {
  const glm::vec2 ca = Centre(*a), cb = Centre(*b);
  if (std::abs(ca.y - cb.y) > 1.0f) return ca.y > cb.y;
  return ca.x < cb.x;
}

// The pointer's place along the width picks the value: on a slider 200 wide starting at x 100, x
// 150 gives t 0.25, so a range of 0 to 10 is set to 2.5. Beyond either end the value stays at the
// limit.
void SlideTo(Slider& slider, const UiNode& node, float canvasX) {
  const float t = node.rect.z > 0.0f ? std::clamp((canvasX - node.rect.x) / node.rect.z, 0.0f, 1.0f) : 0.0f;
  slider.SetValue(slider.minValue + t * (slider.maxValue - slider.minValue));
}

// A screen drawn over the whole window (the pause menu, the result screen) is modal: what lies
// under it can be neither clicked through it nor reached by the focus.
std::vector<UiNode> AboveTopScreen(const std::vector<UiNode>& nodes, const CanvasMapping& mapping) {
  const auto covers = [&](const UiNode& n) {
    return n.depth == 0 && n.image && n.rect.x <= 0.0f && n.rect.y <= 0.0f && n.rect.x + n.rect.z >= mapping.canvas.x &&
           n.rect.y + n.rect.w >= mapping.canvas.y;
  };
  const auto top = std::find_if(nodes.rbegin(), nodes.rend(), covers);
  // The search runs backwards, so it finds the covering screen drawn last. base() points one past
  // it, and std::prev steps back so that the screen's own node is kept; with no such screen the
  // whole list stays.
  return {top == nodes.rend() ? nodes.begin() : std::prev(top.base()), nodes.end()};
}

}  // namespace

// Nodes come in drawing order, so going from the back finds the topmost match first. Nodes that
// `wants` refuses are passed over and do not block what lies beneath.
const UiNode* NodeAt(const std::vector<UiNode>& nodes, glm::vec2 p, bool (*wants)(const UiNode&)) {
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    const glm::vec4& r = it->rect;
    if (wants(*it) && p.x >= r.x && p.x <= r.x + r.z && p.y >= r.y && p.y <= r.y + r.w) return &*it;
  }
  return nullptr;
}

void UiNavigator::Update(const std::vector<UiNode>& allNodes, const CanvasMapping& mapping, const FrameEvents& events,
                         const InputState& input, bool menusLive, float seconds) {
  // Node pointers used below point into this local list and are valid only during this call, so
  // the members store node.object instead.
  const std::vector<UiNode> nodes = AboveTopScreen(allNodes, mapping);
  menusLive_ = menusLive;
  caretClock_ += seconds;
  // What left the screen (or was greyed out) can no longer be focused, edited or held.
  if (const UiNode* f = Find(nodes, focused_.get()); !f || !Pressable(*f)) focused_.reset();
  if (const UiNode* e = Find(nodes, editing_.get()); !e || !e->field || e->greyed) StopEditing();
  for (Grab& h : holds_)
    if (!Find(nodes, h.object.get())) Hold(nullptr, h);
  // A finger that slid off its pedal without reaching another has an empty grab by now, and is
  // dropped here along with those just released.
  std::erase_if(holds_, [](const Grab& g) { return !g.object; });

  for (const PointerEvent& e : events.pointers) OnPointer(e, nodes, mapping);

  // This runs after the pointers, so a click that starts or ends editing counts in the same frame.
  // While a field is edited the return keeps menu actions from also moving the focus.
  if (InputField* field = editing_ ? editing_->GetComponent<InputField>() : nullptr) {
    for (const TextEdit& edit : events.edits) edit.typed.empty() ? field->Backspace() : field->Type(edit.typed);
    if (events.submitText || events.cancelText) StopEditing();
    return;
  }
  if (menusLive) Navigate(nodes, input, seconds);
}

void UiNavigator::OnPointer(const PointerEvent& e, const std::vector<UiNode>& nodes, const CanvasMapping& mapping) {
  const glm::vec2 at = mapping.ToCanvas(e.pixel);
  const UiNode* hit = NodeAt(nodes, at, Pressable);
  const UiNode* pedal = NodeAt(nodes, at, Pedal);
  const auto mine = [&](const Grab& g) { return g.pointer == e.id; };
  switch (e.kind) {
    case PointerEvent::Kind::Down:
      // A finger on the screen says the player drives by touch: the on-screen controls take over.
      if (e.id != PointerEvent::kMouse) VehicleSettings::Get().controlType = ControlType::OnScreen;
      if (editing_ && (!hit || hit->object != editing_.get())) StopEditing();
      // At equal depth the pedal wins over the widget; a widget nested deeper than the pedal takes
      // the press instead.
      if (pedal && !(hit && hit->depth > pedal->depth)) {
        // The grab starts empty so that Hold sees a change and presses the pedal; filled in
        // beforehand, Hold would return early.
        holds_.push_back({e.id, {}});
        Hold(pedal, holds_.back());
        return;
      }
      if (!hit) return;
      focused_ = hit->object;
      if (hit->slider) {
        drags_.push_back({e.id, hit->object});
        SlideTo(*hit->slider, *hit, at.x);
      } else {
        // Nothing happens yet: Activate waits for the release over the same object, so sliding off
        // before letting go cancels the press.
        presses_.push_back({e.id, hit->object});
      }
      return;
    case PointerEvent::Kind::Move:
      if (e.id == PointerEvent::kMouse) hovered_ = hit ? hit->object : nullptr;
      // The slider is looked up by object and not by what lies under the pointer, so a drag goes
      // on when the pointer leaves the slider's rectangle.
      for (Grab& d : drags_)
        if (mine(d))
          if (const UiNode* n = Find(nodes, d.object.get()); n && n->slider) SlideTo(*n->slider, *n, at.x);
      // A finger sliding from the left arrow to the right one lets go of the first.
      for (Grab& h : holds_)
        if (mine(h)) Hold(pedal, h);
      return;
    case PointerEvent::Kind::Up:
      for (const Grab& p : presses_)
        if (mine(p) && hit && hit->object == p.object.get()) Activate(*hit);
      std::erase_if(presses_, mine);
      std::erase_if(drags_, mine);
      // The pedals must be let go before the grabs are erased, since the grab is the record of
      // which pedal this pointer holds down.
      for (Grab& h : holds_)
        if (mine(h)) Hold(nullptr, h);
      std::erase_if(holds_, mine);
      return;
  }
}

// Moves a grab to another pedal, or to none when `pedal` is null: the old one is released before
// the new one is pressed, and staying on the same pedal does nothing.
void UiNavigator::Hold(const UiNode* pedal, Grab& grab) {
  GameObject* now = pedal ? pedal->object : nullptr;
  if (grab.object.get() == now) return;
  if (GameObject* before = grab.object.get())
    if (auto* b = before->GetComponent<TouchDriveButton>()) b->SetHeld(false);
  grab.object = now;
  if (pedal) pedal->pedal->SetHeld(true);
}

void UiNavigator::ReleaseAll() {
  for (Grab& h : holds_) Hold(nullptr, h);
  holds_.clear();
  presses_.clear();
  drags_.clear();
}

void UiNavigator::Activate(const UiNode& node) {
  if (node.button) node.button->Press();
  else if (node.toggle) node.toggle->SetOn(!node.toggle->isOn());
  else if (node.field) {
    editing_ = node.object;
    caretClock_ = 0.0f;
  }
}

// The field is looked up on the object again, as the object may be gone; editing_ is cleared
// either way.
void UiNavigator::StopEditing() {
  if (GameObject* object = editing_.get())
    if (auto* field = object->GetComponent<InputField>()) field->Submit();
  editing_.reset();
}

void UiNavigator::Navigate(const std::vector<UiNode>& nodes, const InputState& input, float seconds) {
  constexpr Action kActions[kDirections] = {Action::MenuUp, Action::MenuDown, Action::MenuLeft, Action::MenuRight};
  for (int d = 0; d < kDirections; ++d) {
    bool step = input.pressed(kActions[d]);
    if (step) {
      repeatIn_[d] = kRepeatDelay;
    } else if (input.held(kActions[d])) {
      // A held direction steps at once, then after 0.45 s, then every 0.12 s. Adding the interval
      // instead of setting it carries the overshoot into the next wait, so the average rate does
      // not depend on the frame rate, up to one step per frame.
      if ((repeatIn_[d] -= seconds) <= 0.0f) {
        step = true;
        repeatIn_[d] += kRepeatEvery;
      }
    }
    if (!step) continue;
    const UiNode* f = Find(nodes, focused_.get());
    if (f && f->slider && (d == kLeft || d == kRight)) {
      Slider& s = *f->slider;
      // Left and right change a focused slider by a twentieth of its range, 0.5 on a range of 0 to
      // 10, and leave the focus where it is.
      s.SetValue(s.value() + (s.maxValue - s.minValue) * (d == kRight ? 0.05f : -0.05f));
      continue;
    }
    Move(nodes, Direction(d));
  }
  if (input.pressed(Action::MenuNext) || input.pressed(Action::MenuPrevious)) {
    const bool shift = input.keyDown(Key::LeftShift) || input.keyDown(Key::RightShift);
    Step(nodes, input.pressed(Action::MenuPrevious) || shift ? -1 : 1);
  }
  if (input.pressed(Action::MenuSubmit))
    if (const UiNode* f = Find(nodes, focused_.get())) Activate(*f);
}

void UiNavigator::Step(const std::vector<UiNode>& nodes, int by) {
  std::vector<const UiNode*> order;
  for (const UiNode& n : nodes)
    if (Pressable(n)) order.push_back(&n);
  if (order.empty()) return;
  std::stable_sort(order.begin(), order.end(), ReadsBefore);
  const auto at = std::find_if(order.begin(), order.end(), [&](const UiNode* n) { return n->object == focused_.get(); });
  const int count = static_cast<int>(order.size());
  // Nothing focused yet: Tab starts at the first widget, Shift+Tab at the last.
  const int from = at == order.end() ? (by > 0 ? -1 : 0) : static_cast<int>(at - order.begin());
  // The added count keeps the index from going negative: with three widgets, going back from the
  // first gives (-1 + 3) % 3 = 2, the last.
  focused_ = order[static_cast<std::size_t>(((from + by) % count + count) % count)]->object;
}

void UiNavigator::Move(const std::vector<UiNode>& nodes, Direction direction) {
  const UiNode* from = Find(nodes, focused_.get());
  if (!from) {
    // The first focus goes to the top-left-most widget.
    Step(nodes, 1);
    return;
  }
  const glm::vec2 dir = direction == kUp ? glm::vec2(0, 1) : direction == kDown ? glm::vec2(0, -1)
                        : direction == kLeft ? glm::vec2(-1, 0) : glm::vec2(1, 0);
  const UiNode* best = nullptr;
  float bestScore = 0.0f;
  for (const UiNode& n : nodes) {
    if (&n == from || !Pressable(n)) continue;
    const glm::vec2 d = Centre(n) - Centre(*from);
    const float along = glm::dot(d, dir);
    // Candidates must lie more than one unit ahead, which rules out widgets level with the current
    // one or behind it.
    if (along <= 1.0f) continue;
    // Going right, a widget 100 units straight ahead scores 100, while one 60 ahead and 30 to the
    // side scores 60 + 2 * 30 = 120 and loses although it is nearer.
    const float score = along + 2.0f * std::abs(dir.x * d.y - dir.y * d.x);  // straight ahead beats diagonal
    if (!best || score < bestScore) {
      best = &n;
      bestScore = score;
    }
  }
  if (best) focused_ = best->object;
}

UiHighlight UiNavigator::highlight() const {
  UiHighlight h;
  // The focus is remembered while the menus are not live but not shown, unless a field is being
  // edited.
  h.focused = menusLive_ || editing_ ? focused_.get() : nullptr;
  h.hovered = hovered_.get();
  h.pressed = presses_.empty() ? nullptr : presses_.back().object.get();
  h.editing = editing_.get();
  // The caret shows for the first 0.55 s of each second; Activate sets the clock to zero, so it is
  // visible as soon as editing starts.
  h.caretVisible = std::fmod(caretClock_, 1.0f) < 0.55f;
  return h;
}

}  // namespace engine::desktop
