#include "engine/reflect/declare.h"
#include "levels/common/level.h"

namespace Brisel1 {

/// Position 18. The durian has to be cut open, and no bare nose survives that.
class Mission7 : public Level {
 public:
  Ref<Image> Durian, DurianCut, DurianSmelly, DurianItem;
  std::vector<Ref<Image>> ManScarf;
  std::vector<Ref<Node>> ManFailAnim;  ///< two pictures of the smell, then four of the whole fruit
  std::vector<Ref<Node>> FailScarf;    ///< the scarf in those four, where he wears it

  void Btn_Durian() {
    Durian->SetEnabled(false);
    if (!Use("BagM7Item4")) return Give("BagM7Item2");
    Visiable(DurianCut);
    Visiable(DurianSmelly);
    Visiable(DurianItem, true);
    SetFlag("UseBagM7Item4");
    if (!Flag("UseBagM7Item3")) DoFail("M7Smelly");
  }

  void Btn_Man() {
    if (Use("BagM7Item2")) {
      DoFail("M7NoCut");
    } else if (Use("BagM7Item3")) {
      SetFlag("UseBagM7Item3");
      for (Image* part : ManScarf) Visiable(part);
    } else if (HandOver("BagM7Item1")) {
      Play(effect_ManSucces);
      WalkOut({460, -86}, 2.5s);
    }
  }

 private:
  Routine Tableau(std::string key) override { return key == "M7Smelly" ? Overcome() : Crowned(); }

  Routine Overcome() {
    Play(effect_ManCry);
    Swap(Man, ManFailAnim[0]);
    co_await 0.5s;
    Swap(ManFailAnim[0], ManFailAnim[1]);
    co_await 1s;
  }

  /// The spikes prick him, he throws the fruit up, and it comes down again.
  Routine Crowned() {
    if (Flag("UseBagM7Item3")) {
      for (Node* scarf : FailScarf) Enter(scarf);
    }
    Swap(Man, ManFailAnim[2]);
    co_await 0.3s;
    Swap(ManFailAnim[2], ManFailAnim[3]);
    co_await 0.3s;
    Play(effect_Impact);
    Swap(ManFailAnim[3], ManFailAnim[4]);
    co_await 0.3s;
    Play(effect_ManCry);
    Swap(ManFailAnim[4], ManFailAnim[5]);
    co_await 1.1s;
  }
};

COMPONENT(Mission7, Level) {
  FIELDS(Durian, DurianCut, DurianSmelly, DurianItem, ManScarf, ManFailAnim, FailScarf);
  HANDLERS(Btn_Durian, Btn_Man);
}

}  // namespace Brisel1
