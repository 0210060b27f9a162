#pragma once

#include "sdk/devpanel/develope_button_register.h"

// The root page's own registrars.
namespace Zelvik::Develope {

class DevBase_Main : public DevelopeButtonRegister {
 public:
  /// Seconds of running, as the facade's network check counts them.
  static float& realTime();

  std::string foldRoot() const override { return {}; }
  int index() const override { return -999; }
  void Init() override {}
};

/// Opens the two debuggers of the advert mediation SDK.
class Dev_AppLovin : public DevelopeButtonRegister {
 public:
  std::string foldRoot() const override { return {}; }
  int index() const override { return 100; }
  void Init() override;
};

}  // namespace Zelvik::Develope
