/*
 * Builds a dialog from a packaged template, fits it to its message and reports which button closed
 * it. `Show` fills the new dialog, and then either springs it open or hides it until `Appear` is
 * called. `Btn_Answer` ends it: the node is destroyed and the callback hears the button's number.
 */
#include "host/native/native_dialog.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/bridge/bridge.h"
#include "engine/reflect/declare.h"
#include "engine/tween/tweens.h"

namespace host {

using namespace engine;

COMPONENT(NativeDialog, Component) {
  FIELDS(Panel, Title, Message, FirstButton, SecondButton);
  HANDLERS(Btn_Answer);
}

namespace {

constexpr float kTallestPanel = 960;  // a longer message shrinks
constexpr float kOpeningScale = 0.85f;

void SetCaption(Node& button, const std::string& caption) {
  button.SetActive(!caption.empty());
  button.GetComponentsInChildren<Text>().at(0)->text = caption;
}

}  // namespace

NativeDialog& NativeDialog::Show(const std::string& templateName, Content content, bool shown) {
  const TemplatePtr look = Resources::LoadTemplate(templateName);
  if (!look) throw NativeError("The packaged resources have no " + templateName);
  Node& node = look->Instantiate();
  node.persistent = true;
  NativeDialog& dialog = *node.GetComponent<NativeDialog>();
  dialog.Fill(std::move(content));
  if (shown) {
    dialog.Appear();
  } else {
    node.SetActive(false);
  }
  return dialog;
}

void NativeDialog::Appear() {
  node().SetActive(true);
  Panel->scale = {kOpeningScale, kOpeningScale};
  tween::Scale(Panel, 1, 0.2s).SetEase(Ease::OutBack).InRealTime();
}

void NativeDialog::Fill(Content content) {
  Title->text = std::move(content.title);
  // The title's parent is switched, not just the text, so that whatever else hangs under it goes
  // too.
  Title->node().parent()->SetActive(!Title->text.empty());
  Message->text = std::move(content.message);
  SetCaption(*FirstButton, content.firstButton);
  SetCaption(*SecondButton, content.secondButton);
  onAnswer_ = std::move(content.onAnswer);

  const float lacking = Message->PreferredHeight() - Message->node().LocalRect().Size().y;
  // The panel grows by what the message lacks and does not shrink for a short one: 400 high and
  // lacking 150 gives 550, lacking 700 gives 960.
  Panel->size.y = std::clamp(Panel->size.y + lacking, Panel->size.y, kTallestPanel);
}

void NativeDialog::Btn_Answer(int button) {
  // A second press finds the node doomed, so the callback is not called again.
  if (IsDoomed()) return;
  node().Destroy();
  if (onAnswer_) onAnswer_(button);
}

}  // namespace host
