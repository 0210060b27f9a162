#pragma once

#include "sdk/devpanel/develope_button_register.h"

namespace Z_SDK {
class CosRet;
}

namespace Zelvik::Develope {

/// The page "Services": it opens and runs what the game has no button for. A label shows the last result.
class Dev_Services : public DevelopeButtonRegister {
 public:
  std::string foldRoot() const override { return "Services"; }
  int index() const override { return 200; }
  void Init() override;

 private:
  void AddPopUps();
  void AddCloudTransfers();
  /// The panel closes, as it would cover the pop-up.
  void AddPopUp(const std::string& name, Action open);
  /// The panel stays open; `start` must end in `Finish`. Until then no other job starts, because the
  /// transfers share their files.
  void AddJob(const std::string& name, Action start);
  void Finish(const std::string& result);

  void CheckVersion();
  void Upload(bool isLog);
  void Download();
  std::function<void(const Z_SDK::CosRet&)> FinishTransfer();

  std::string job_;  ///< empty while none runs
  std::string result_ = "No result yet";
  std::string unionID_ = "developer";  ///< whose cloud save it is
};

}  // namespace Zelvik::Develope
