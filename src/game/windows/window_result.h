#pragma once

#include <array>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/windows/endings.h"
#include "game/windows/window_base.h"

namespace Brisel1 {

/// How a mission ended. Showing an outcome also saves it.
class Window_Result : public WindowBase {
 public:
  enum class Outcome { None, Success, Fail, PassAll };

  Ref<Node> m_NextGo;
  Ref<Image> m_NextLevelText;
  std::vector<SpritePtr> NextLevelSprites;  ///< by language
  Ref<Image> NextClickEffect;
  std::vector<Ref<Node>> m_ResultGos;  ///< success, fail
  Ref<Node> SuccessImage, FailImage;
  Ref<Node> PassLevelPanel;
  Ref<Node> EndingHolder;
  Ref<Text> EndingName;
  Ref<Image> NewImage;
  Ref<Text> ProgressText, MoreText, MoreGameText;
  std::vector<Ref<Text>> OtherGameText;
  Ref<Image> MoreGameImage;
  std::vector<SpritePtr> MoreGameSprites;
  Ref<Node> MoreGamePanel;
  Ref<Node> BackButton;
  // Shown only where they lead somewhere.
  Ref<Node> BtnTapTap, LikeButton, MoreGameButton;
  std::vector<Ref<Node>> OtherGameButton;

  static Window_Result& OpenWindow();

  // What a level script calls.
  static void Succ();
  static void Fail(int FailIndex);
  static void Fail();
  static void PassAll();

  /// What the player sees now: `None` while the window is closed.
  static Outcome ShownOutcome();
  /// The fail ending that the player sees now, or -1.
  static int ShownEnding();

  void Init(WindowName Name) override;
  void Open() override;
  void Close() override;

  void Success();
  void Failed();
  void WhichFail(int FailIndex);
  void PassAllLevel();
  void SetBackButtonScale();

  void Btn_Next();
  void Btn_Restart();
  void Btn_Other();
  void Btn_Collect();
  void Btn_Like();
  void Btn_MoreGame();
  void Btn_CloseMoreGame();
  void Btn_OtherGame(int index);
  void Btn_Taptap();
  void Btn_Weibo();

 private:
  void ShowLinks();

  std::array<Ref<Node>, Endings::kCount> m_FailAnim;  ///< each built when it is first shown
  int m_Before = -1;                                  ///< the ending shown last
  int ClickFail = -1;                                 ///< the ending that the gallery opens on
};

}  // namespace Brisel1
