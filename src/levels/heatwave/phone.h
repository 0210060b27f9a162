#pragma once

#include "core/namespaces.h"
#include "engine/base/action.h"
#include "engine/scene/component.h"

namespace Brisel1 {

/// What the phone's two buttons do. The pop-up outlives a restart, so each run of the mission sets them anew.
struct PhoneAnswers {
  static PhoneAnswers& Instance();

  // Each does nothing while its callback is not set.
  void SuccActionCall() const;
  void FailActionCall() const;

  Action SuccCallBack, FailCallBack;
};

/// The phone's pop-up: the blue button orders an ice lolly, the yellow one accepts a job.
class M15PopPhone : public Component {
 public:
  void Btn_Blue();
  void Btn_Yellow();

  void Start() override;

 private:
  void Close();
};

}  // namespace Brisel1
