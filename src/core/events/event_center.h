#pragma once

#include <any>
#include <functional>
#include <string>

#include "core/events/event_owner.h"
#include "engine/base/action.h"

namespace Zelvik {

enum class EventCenterName {
  PlayVideoName,
  PlayInterstitialName,
  RewardComplete,
  RewardClose,
  RewardFail,
  InterstitialClose,
  AdClose,
  PlayAd,
  TopOnEcpm,
  UserInfo,
  LoginOut,
  SwitchAccount,
  IDFA,
  LanguageChanged,
  OnUserDataSignError,
  AdRevenue,
  AdPlayInfo,
  InstallReferrer = 18,
  InstallReferrer_gp,
  RestartGame,
};

/// The service layer's publish-and-subscribe hub. Serves any thread; listeners run on the sender's.
namespace EventCenter {

using Listener = std::function<void(const std::any& args)>;

/// An event's name: a text, or a member of `EventCenterName`, which stands for its own name.
struct Name {
  Name(std::string name) : text(std::move(name)) {}
  Name(const char* name) : text(name) {}
  Name(EventCenterName name);

  std::string text;
};

// A listener belongs to an object: a plain function is refused with an error line.
void AddEvent(EventOwner regTaget, const Name& name, Listener action);
void AddEvent(EventOwner regTaget, const Name& name, Action action);

// Makes this the only listener of the name.
void SetEvent(EventOwner regTaget, const Name& name, Listener action);
void SetEvent(EventOwner regTaget, const Name& name, Action action);

void RemoveEvent(const EventOwner& regTaget);

/// Calls the listeners in the order they were added, also those added meanwhile. What one throws is logged.
/// Texts travel as `std::string`.
void SendEvent(const Name& name, const std::any& args = {});

}  // namespace EventCenter
}  // namespace Zelvik
