/*
 * Connects taps on the pop-up's two buttons to the callbacks held in the shared PhoneAnswers,
 * closing the pop-up before the chosen callback runs.
 */
#include "levels/heatwave/phone.h"

#include "engine/base/run_local.h"
#include "engine/reflect/declare.h"
#include "engine/ui/button.h"
#include "game/mission/pop_base.h"

namespace Brisel1 {

COMPONENT(M15PopPhone, Component) {}

PhoneAnswers& PhoneAnswers::Instance() { return RunLocal<PhoneAnswers>(); }

void PhoneAnswers::SuccActionCall() const {
  if (SuccCallBack) SuccCallBack();
}

void PhoneAnswers::FailActionCall() const {
  if (FailCallBack) FailCallBack();
}

void M15PopPhone::Start() {
  // Buttons are found by name, so renaming one in the layout breaks the lookup here.
  const auto clicksOf = [this](const char* name) -> Event& {
    return Ref(Ref(node().FindDescendant(name))->GetComponent<Button>())->onClick;
  };
  clicksOf("BlueButton").AddListener([this] { Btn_Blue(); });
  clicksOf("YellowButton").AddListener([this] { Btn_Yellow(); });
}

void M15PopPhone::Btn_Blue() {
  Close();
  PhoneAnswers::Instance().SuccActionCall();
}

void M15PopPhone::Btn_Yellow() {
  Close();
  PhoneAnswers::Instance().FailActionCall();
}

// Needs a BagPopBase on this same node, which does the closing.
void M15PopPhone::Close() { node().GetComponent<BagPopBase>()->Btn_Close(); }

}  // namespace Brisel1
