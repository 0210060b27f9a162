#pragma once

#include <array>
#include <vector>

#include "engine/time/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/windows/endings.h"
#include "game/windows/window_base.h"

namespace Brisel1 {

/// The gallery of fail endings, in pages of twelve.
class Window_Collect : public WindowBase {
 public:
  TemplatePtr TileTemplate;
  Ref<Node> LockPop, LockPopPanel;
  Ref<Node> UnLockPop, UnLockPopPanel, LargeViewHolder;
  Ref<Text> LockText, CanUnLockText, CanUnLockNumber;  ///< name, caption and hint of a locked ending
  Ref<Text> UnLockText;
  Ref<Text> UnLockCollectCount, AllCollectCount;
  Ref<Node> BackButton;
  Ref<Node> HSlider;  ///< its children are the pages
  Ref<Image> BtnLeft, BtnRight;

  void Init(WindowName Name) override;
  void Open() override;

  void UnLockCollect();
  void TurnButton();
  void SetBackButtonScale();
  void SwitchLockPop(int index);
  void SwitchUnLockPop(int index);

  void Btn_CloseCollect();
  void Btn_LockClick(int index);
  void Btn_UnLockClick(int index);
  void Btn_LockPopOpen() { OpenPop(LockPop, LockPopPanel); }
  void Btn_LockPopClose() { ClosePop(LockPop, LockPopPanel); }
  void Btn_UnLockPopOpen() { OpenPop(UnLockPop, UnLockPopPanel); }
  void Btn_UnLockPopClose() { ClosePop(UnLockPop, UnLockPopPanel); }
  void Btn_SliderLeft() { Turn(-1); }
  void Btn_SliderRight();

 private:
  Routine OpenPop(Ref<Node> pop, Ref<Node> panel);
  Routine ClosePop(Ref<Node> pop, Ref<Node> panel);
  void Turn(int pages);
  void JumpToPage(int page);

  template <class T>
  using PerEnding = std::array<Ref<T>, Endings::kCount>;
  PerEnding<Node> m_Collect;  ///< the large views, each built when it is first shown
  PerEnding<Image> m_LockCollect, m_UnLockCollect, NewImages;
  int TurnNumber = 0;  ///< the page
  bool IsMovePop = false;
  bool IsMove = false;
};

}  // namespace Brisel1
