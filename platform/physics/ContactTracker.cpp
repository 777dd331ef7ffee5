/*
 * Merges two lists sorted by key, this step's manifolds and the pairs left active by the step
 * before, into events, then sends them. Dispatch runs the stages in order: CollectCandidates
 * sorts, MergeGroup takes one pair's manifolds at a time and fills next_, events_ and points_, and
 * Deliver tells both sides. Events refer to points_ by index range, so that list must stay
 * unchanged until delivery ends. Forget and ForgetCollider end pairs outside this merge, through
 * EndPairs.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <limits>

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "platform/core/GameObject.h"
#include "platform/core/SceneRunner.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsHandle.h"
#include "platform/physics/RigidbodyState.h"

namespace engine {
namespace {

constexpr std::uint32_t kTriggerHooks = kHookTriggerEnter | kHookTriggerStay | kHookTriggerExit;
constexpr std::uint32_t kCollisionHooks = kHookCollisionEnter | kHookCollisionStay | kHookCollisionExit;
constexpr std::uint32_t kContactPointHooks = kHookCollisionEnter | kHookCollisionStay;

std::uint32_t HooksOn(const GameObject* object) {
  std::uint32_t hooks = 0;
  if (object)
    for (const auto& c : object->components()) hooks |= c->hooks();
  return hooks;
}

/// What the components that would hear about this handle's contacts listen for.
std::uint32_t ListenedHooks(const PhysicsHandle& h) { return HooksOn(h.object) | HooksOn(h.bodyObject); }

// The smaller serial goes in the high half, so the key is the same whichever object Bullet lists
// first: serials 7 and 3 both ways give 3 << 32 | 7. Serials must fit in 32 bits, or keys of
// different pairs could coincide.
std::uint64_t PairKey(const PhysicsHandle& a, const PhysicsHandle& b) {
  const std::uint64_t lo = std::min(a.serial, b.serial), hi = std::max(a.serial, b.serial);
  return lo << 32 | hi;
}

/// How fast it was going into the step: after the step the contact has already stopped it.
glm::vec3 ImpactVelocityOf(const PhysicsHandle& h) {
  // Something without a body counts as standing still.
  if (!h.body) return glm::vec3(0.0f);
  return ToGlm(h.body->state().velocityBeforeStep);
}

// The phase is used as an index, so both tables must keep the order of Phase: enter, stay, exit.
std::uint32_t HookFor(bool trigger, int phase) {
  const std::uint32_t trig[] = {kHookTriggerEnter, kHookTriggerStay, kHookTriggerExit};
  const std::uint32_t coll[] = {kHookCollisionEnter, kHookCollisionStay, kHookCollisionExit};
  return trigger ? trig[phase] : coll[phase];
}

}  // namespace

void ContactTracker::CollectCandidates(btDispatcher& dispatcher) {
  candidates_.clear();
  const int count = dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    // Bullet can keep a manifold whose points are all gone. Skipping it lets the pair count as
    // missing and exit.
    if (manifold->getNumContacts() == 0) continue;
    const PhysicsHandle* a = HandleOf(manifold->getBody0());
    const PhysicsHandle* b = HandleOf(manifold->getBody1());
    if (!a || !b) continue;
    candidates_.push_back({PairKey(*a, *b), i, manifold});
  }
  // Sorting puts the manifolds of one pair side by side and in the same key order as active_,
  // which the single forward merge in Dispatch relies on.
  std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& x, const Candidate& y) {
    return x.key != y.key ? x.key < y.key : x.order < y.order;
  });
}

void ContactTracker::Dispatch(btDispatcher& dispatcher) {
  CollectCandidates(dispatcher);
  events_.clear();
  points_.clear();
  next_.clear();
  std::size_t previous = 0;
  for (std::size_t begin = 0; begin < candidates_.size();) {
    std::size_t end = begin + 1;
    while (end < candidates_.size() && candidates_[end].key == candidates_[begin].key) ++end;
    MergeGroup(begin, end, previous);
    begin = end;
  }
  // Pairs still unvisited have keys above the last candidate's, so they no longer touch. With no
  // candidates at all, every active pair exits here.
  for (; previous < active_.size(); ++previous) events_.push_back({active_[previous], Phase::Exit});
  // The swap comes before any hook runs, so a Forget call made from a hook works on the current
  // pairs and not on last step's.
  active_.swap(next_);
  for (std::size_t i = 0; i < events_.size(); ++i) Deliver(events_[i]);
}

void ContactTracker::MergeGroup(std::size_t begin, std::size_t end, std::size_t& previous) {
  const std::uint64_t key = candidates_[begin].key;
  // The cursor only moves forward. With active keys 2, 5 and 9 and a group of key 5, pair 2 exits
  // here, pair 5 is matched below, and 9 waits for a later group.
  for (; previous < active_.size() && active_[previous].key < key; ++previous)
    events_.push_back({active_[previous], Phase::Exit});
  const bool wasTouching = previous < active_.size() && active_[previous].key == key;

  const btPersistentManifold* first = candidates_[begin].manifold;
  PhysicsHandle* h0 = HandleOf(first->getBody0());
  PhysicsHandle* h1 = HandleOf(first->getBody1());
  PhysicsHandle* a = h0->serial < h1->serial ? h0 : h1;
  PhysicsHandle* b = a == h0 ? h1 : h0;
  const bool trigger = a->kind == PhysicsHandle::Kind::Trigger || b->kind == PhysicsHandle::Kind::Trigger;
  const std::uint32_t listened = ListenedHooks(*a) | ListenedHooks(*b);
  // A new pair nobody listens to is not tracked. A pair already tracked carries on even if its
  // listeners are gone, so that it is not dropped without its exit event. If a listener appears
  // while the objects still overlap, the pair enters on that later step.
  if (!wasTouching && !(listened & (trigger ? kTriggerHooks : kCollisionHooks))) return;

  Event event{};
  if (wasTouching) {
    // The pair is carried over whole, so stay and exit events name the same colliders as the
    // enter, even if other children touch by now.
    event.pair = active_[previous++];
    event.phase = Phase::Stay;
  } else {
    // Overlap is a negative distance, so the deepest point has the smallest value: of 0.01, -0.02
    // and -0.005, the second one decides which two colliders the pair names. On a tie the first
    // point found wins.
    float deepest = std::numeric_limits<float>::max();
    int childA = -1, childB = -1;
    for (std::size_t i = begin; i < end; ++i) {
      const btPersistentManifold* m = candidates_[i].manifold;
      const bool aIsBody0 = HandleOf(m->getBody0()) == a;
      for (int p = 0; p < m->getNumContacts(); ++p) {
        const btManifoldPoint& point = m->getContactPoint(p);
        if (point.getDistance() >= deepest) continue;
        deepest = point.getDistance();
        childA = aIsBody0 ? point.m_index0 : point.m_index1;
        childB = aIsBody0 ? point.m_index1 : point.m_index0;
      }
    }
    if (deepest > 0.0f) return;  // near, not touching yet
    event.pair = {key, a, b, ColliderAt(*a, childA), ColliderAt(*b, childB), trigger};
    if (!event.pair.colliderA || !event.pair.colliderB) return;
    event.phase = Phase::Enter;
  }
  // Groups arrive in rising key order, so next_ is already sorted when it becomes active_.
  next_.push_back(event.pair);
  if (!trigger && (listened & kContactPointHooks)) {
    CopyPoints(event, begin, end);
    event.relativeVelocity = ImpactVelocityOf(*a) - ImpactVelocityOf(*b);
  }
  events_.push_back(event);
}

void ContactTracker::CopyPoints(Event& event, std::size_t begin, std::size_t end) {
  // A start index is kept instead of a pointer, because points_ may reallocate as later pairs add
  // to it.
  event.firstPoint = static_cast<std::uint32_t>(points_.size());
  for (std::size_t i = begin; i < end; ++i) {
    const btPersistentManifold* m = candidates_[i].manifold;
    // Bullet's normal points from body1 towards body0; ours from the other object towards a.
    const float towardsA = HandleOf(m->getBody0()) == event.pair.a ? 1.0f : -1.0f;
    for (int p = 0; p < m->getNumContacts(); ++p) {
      const btManifoldPoint& point = m->getContactPoint(p);
      // Each surface has its own contact position, and the two differ by the overlap, so the
      // midpoint is reported.
      const glm::vec3 where = 0.5f * (ToGlm(point.getPositionWorldOnA()) + ToGlm(point.getPositionWorldOnB()));
      points_.push_back({where, towardsA * ToGlm(point.m_normalWorldOnB), point.getDistance()});
    }
  }
  event.pointCount = static_cast<std::uint32_t>(points_.size()) - event.firstPoint;
}

void ContactTracker::Deliver(const Event& event) {
  const Pair& pair = event.pair;
  if (!pair.trigger) {
    DeliverCollision(event, true);
    DeliverCollision(event, false);
    return;
  }
  const std::uint32_t hook = HookFor(true, static_cast<int>(event.phase));
  // Each side hears of the other side's collider, first on its own object and then on the body's
  // object if there is one.
  auto send = [hook](const PhysicsHandle& to, Collider& other) {
    SceneRunner runner(to.object->scene());
    runner.SendTrigger(*to.object, hook, other);
    if (to.bodyObject) runner.SendTrigger(*to.bodyObject, hook, other);
  };
  send(*pair.a, *pair.colliderB);
  send(*pair.b, *pair.colliderA);
}

void ContactTracker::DeliverCollision(const Event& event, bool toA) {
  const Pair& pair = event.pair;
  const PhysicsHandle& self = toA ? *pair.a : *pair.b;
  const PhysicsHandle& other = toA ? *pair.b : *pair.a;
  const std::uint32_t hook = HookFor(false, static_cast<int>(event.phase));
  // MergeGroup checked both sides together for any collision hook, so this side may not listen for
  // this phase.
  if (!(ListenedHooks(self) & hook)) return;
  scratch_.gameObject = other.object;
  scratch_.collider = toA ? pair.colliderB : pair.colliderA;
  scratch_.rigidbody = other.body;
  // Events are stored as seen from a, so b gets the opposite sign: if a closes in at (10, 0, 0), b
  // is told (-10, 0, 0). The normals below are flipped for the same reason.
  scratch_.relativeVelocity = toA ? event.relativeVelocity : -event.relativeVelocity;
  scratch_.contacts.clear();
  for (std::uint32_t i = 0; i < event.pointCount; ++i) {
    ContactPoint point = points_[event.firstPoint + i];
    if (!toA) point.normal = -point.normal;
    scratch_.contacts.push_back(point);
  }
  SceneRunner runner(self.object->scene());
  runner.SendCollision(*self.object, hook, scratch_);
  if (self.bodyObject) runner.SendCollision(*self.bodyObject, hook, scratch_);
}

// Matching pairs are removed before any exit is sent, so a hook that ends further pairs finds
// active_ consistent and cannot end these twice. The exits sit in a local list because Dispatch
// may be walking events_ at the time. They carry no points and a zero velocity.
template <class Ends>
void ContactTracker::EndPairs(Ends ends) {
  std::vector<Event> exits;
  std::erase_if(active_, [&](const Pair& pair) {
    if (!ends(pair)) return false;
    exits.push_back({pair, Phase::Exit});
    return true;
  });
  for (const Event& exit : exits) Deliver(exit);
}

// Pairs are matched by the handle's address and the exits read through it, so the handle must stay
// alive until this returns.
void ContactTracker::Forget(const PhysicsHandle& handle) {
  EndPairs([&](const Pair& pair) { return pair.a == &handle || pair.b == &handle; });
}

// Only the collider named at the enter counts. A pair that entered through another collider of the
// same body goes on.
void ContactTracker::ForgetCollider(const Collider& collider) {
  EndPairs([&](const Pair& pair) { return pair.colliderA == &collider || pair.colliderB == &collider; });
}

}  // namespace engine
