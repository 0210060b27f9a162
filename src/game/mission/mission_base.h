#pragma once

#include <string>
#include <vector>

#include "core/namespaces.h"
#include "engine/time/routine.h"
#include "engine/ui/text.h"
#include "game/data/names.h"

namespace Brisel1 {

/// The root of a mission's template. It lives from the opening to the close; a restart makes another.
class MissionBase : public Component {
 public:
  MissionName m_MissionName{};
  int m_StepMax = 0;

  /// The first step that is not done; 1 when all are.
  int m_StepNow() const;
  /// Marks the step before `step` as done.
  void SetStepNow(int step);

  virtual void Init(MissionName Name);
  virtual void Open();
  virtual void Close();
  /// `operationName` is the fail key.
  virtual void DoFail(const std::string& /*operationName*/) {}
  virtual void Succ() {}
  virtual void Btn_Boss();

  void Btn_PanelClose();
  // These block the input, and open the result window after that time.
  Routine Success(Seconds time);
  Routine Failed(Seconds time);
  /// Plays a dialogue: line j is the text `ChatIndex[j]` in the bubble `ChatSide[j]`. Input stays blocked.
  Routine StartChat(std::vector<Ref<Node>> Trans, std::vector<Ref<Text>> Texts, std::vector<int> ChatSide,
                    std::vector<std::string> ChatIndex, Action FinishCallBack);

 protected:
  static void BlockInput();

 private:
  std::vector<bool> m_StepComplete;
};

}  // namespace Brisel1
