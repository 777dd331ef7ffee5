#pragma once
// Turns the contact manifolds of a step into the game's enter / stay / exit hooks.
//
// Bullet keeps a manifold per pair of shapes (a truck's three chassis boxes against a fence make
// three); the game wants one event per pair of objects. Each step the touching manifolds are
// sorted by pair key (the two objects' join serials) and merged with the pairs that touched
// the step before: new pairs enter, kept pairs stay, missing pairs exit. Everything the hooks
// need is copied out before any hook runs, so hooks may add, move or switch off objects.
// A pair enters only on real overlap (a point at or below zero distance) and stays while Bullet
// still keeps a point for it (within its contact threshold), so resting contacts do not flicker.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/Physics.h"

class btDispatcher;
class btPersistentManifold;

namespace engine {

struct PhysicsHandle;

class ContactTracker {
 public:
  /// Reads the manifolds of the step just taken and sends the hooks.
  void Dispatch(btDispatcher& dispatcher);
  /// `handle` left the world: sends the exits of every pair it was in and forgets them.
  void Forget(const PhysicsHandle& handle);
  /// `collider` left its body's compound: ends the pairs that named it.
  void ForgetCollider(const Collider& collider);

 private:
  enum class Phase : std::uint8_t { Enter, Stay, Exit };
  struct Pair {
    std::uint64_t key;
    PhysicsHandle* a;  // the lower serial
    PhysicsHandle* b;
    Collider* colliderA;
    Collider* colliderB;
    bool trigger;
  };
  struct Candidate {
    std::uint64_t key;
    int order;  // the manifold's index: ties keep Bullet's (deterministic) order
    const btPersistentManifold* manifold;
  };
  struct Event {
    Pair pair;
    Phase phase;
    std::uint32_t firstPoint = 0;
    std::uint32_t pointCount = 0;
    glm::vec3 relativeVelocity{0.0f};  // a's velocity minus b's
  };

  void CollectCandidates(btDispatcher& dispatcher);
  /// The manifolds [begin, end) of one pair: how it touches, and the event it makes (if any).
  void MergeGroup(std::size_t begin, std::size_t end, std::size_t& previous);
  void CopyPoints(Event& event, std::size_t begin, std::size_t end);
  void Deliver(const Event& event);
  /// Ends (with exits) the pairs `ends` picks.
  template <class Ends>
  void EndPairs(Ends ends);
  void DeliverCollision(const Event& event, bool toA);

  std::vector<Pair> active_;  // sorted by key
  std::vector<Pair> next_;
  std::vector<Candidate> candidates_;
  std::vector<Event> events_;
  std::vector<ContactPoint> points_;  // as seen from pair.a
  Collision scratch_;
};

}  // namespace engine
