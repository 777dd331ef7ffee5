#pragma once
// References between scene objects that read as "no object" once their target is destroyed.
//
// Every GameObject and Component owns a lifetime token; a Ref keeps a weak pointer to it next to
// the raw pointer, so a Ref can never dangle: after the safe point that frees the target, get()
// returns nullptr and the Ref converts to false. Missiles, the ranking and targeting rely on it.
#include <cassert>
#include <memory>

namespace engine {

/// Base of everything a Ref can point at: owns the lifetime token.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  std::weak_ptr<const void> LifetimeToken() const { return token_; }

 private:
  std::shared_ptr<const char> token_ = std::make_shared<const char>('\0');
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) token_ = static_cast<const Object*>(target)->LifetimeToken();
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  /// The target, or nullptr once it has been destroyed (or was never set).
  T* get() const { return token_.expired() ? nullptr : target_; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    T* t = get();
    assert(t && "dereferenced a Ref whose object is gone");
    return t;
  }
  T& operator*() const { return *operator->(); }
  void reset() { *this = Ref(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const void> token_;
};

}  // namespace engine
