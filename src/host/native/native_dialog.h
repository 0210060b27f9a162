#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace host {

/// The desktop's form of a phone's system dialog: in the game's window, above everything, across scenes.
class NativeDialog : public engine::Component {
 public:
  struct Content {
    std::string title, message;
    std::string firstButton, secondButton;  ///< a button without a caption is left out
    /// Hears 1 or 2, once, when that button closes the dialog.
    std::function<void(int)> onAnswer;
  };

  /// Throws a `NativeError` when the packaged resources have no such template. One that is not `shown` stays
  /// hidden until it is told to appear.
  static NativeDialog& Show(const std::string& templateName, Content content, bool shown = true);

  /// Springs open.
  void Appear();

  void Btn_Answer(int button);

  engine::Ref<engine::Node> Panel, FirstButton, SecondButton;
  engine::Ref<engine::Text> Title, Message;

 private:
  void Fill(Content content);

  std::function<void(int)> onAnswer_;
};

}  // namespace host
