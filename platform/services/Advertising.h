#pragma once
// The advertising hook. The desktop game shows no advertisements: the hook keeps what the game
// asks of it (banner and rectangle banner shown or hidden, the reward on offer, who found it),
// and every frame it takes down the request flags the game raises in the saved-state store,
// serving none of them. A rewarded request pays nothing.
//
// The scene builder puts one on an object of each scene with adverts; the scene manager finds it
// when the scene starts.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

/// The store keys the game raises (int 1) to ask for an advertisement.
struct AdvertRequestFlags {
  std::string pause;          // a full-screen advert after the pause menu
  std::string levelComplete;  // a full-screen advert when an event is left
  std::string reward;         // a rewarded advert
};

class Advertising : public Component {
 public:
  explicit Advertising(AdvertRequestFlags flags) : flags_(std::move(flags)) {}

  void ShowBanner();
  void HideBanner();
  void ShowRectangle();
  void HideRectangle();
  bool bannerShown() const { return banner_; }
  bool rectangleShown() const { return rectangle_; }

  /// The scene manager or menu that uses the hook (an advert service would report back to it).
  void setBackReference(Ref<Component> owner) { owner_ = std::move(owner); }
  Component* backReference() const { return owner_.get(); }
  /// The cash a rewarded advertisement is asked to pay; nothing pays it on the desktop.
  void setRewardAmount(int amount) { reward_ = amount; }
  int rewardAmount() const { return reward_; }

  /// Clears each request flag it finds raised; no advertisement is shown for it.
  void Poll();
  void Update() override { Poll(); }

 private:
  /// True when `key` was raised; it is cleared then.
  bool TakeFlag(const std::string& key);

  AdvertRequestFlags flags_;
  Ref<Component> owner_;
  int reward_ = 0;
  bool banner_ = false;
  bool rectangle_ = false;
};

}  // namespace engine
