/*
 * Runs one tutorial step at a time: InitClick stores the step and shrinks the hole, and the
 * pointer handlers then pass input on to the node beneath the overlay. A tap that finds a
 * receiver, or a finished drag of a scroll view, ends the step through Complete. Init has to run
 * first, as it fetches the hole and finger components that InitClick uses.
 */
#include "game/ui/guide.h"

#include "engine/reflect/declare.h"
#include "engine/tween/tweens.h"
#include "game/ui/ui_root.h"

namespace Brisel1 {

COMPONENT(Guide, Component) { FIELDS(m_GuideText, m_FingerTrans); }

void Guide::Init() {
  m_Material = node().GetComponent<CircularHole>();
  m_FingerImage = m_FingerTrans->GetComponent<Image>();
  node().size = UIRoot::Instance().m_FullScreenSize;
}

void Guide::InitClick(Vec2 Pos, float Radius, std::string OperationName, Action FinishCallBack,
                      Type GuideType, std::string GuideText) {
  constexpr float kWholeScreen = 1136;
  node().SetAsLastSibling();
  m_OperationName = std::move(OperationName);
  m_FinishCallBack = std::move(FinishCallBack);
  m_GuideType = GuideType;
  // The centre lies one radius to the left: Pos (300, 200) with Radius 50 gives (250, 200).
  m_TargetPos = {Pos.x - Radius, Pos.y};
  m_TargetRadius = Radius;

  tween::Kill(m_Material);
  m_Material->center = m_TargetPos;
  m_Material->radius = kWholeScreen;
  // Only the drawn hole shrinks over time; ChargeEventIn uses the final radius from the start.
  tween::To(*m_Material, m_Material->radius, Radius, 0.5s);

  SetActive(true);
  m_FingerImage->color = kWhite;
  m_FingerTrans->position = m_TargetPos;
  m_GuideText->text = std::move(GuideText);
}

bool Guide::ChargeEventIn(Vec2 Pos) const {
  return (node().WorldToLocal(Pos) - m_TargetPos).Length() <= m_TargetRadius;
}

void Guide::Complete() {
  // Cancel empties the member, hence the copy. The callback runs last so that it can start the
  // next step without Cancel wiping it.
  const Action finished = m_FinishCallBack;
  Cancel();
  if (finished) finished();
}

void Guide::Cancel() {
  m_OperationName.clear();
  m_FinishCallBack = nullptr;
  m_Scroll = nullptr;
  tween::Kill(m_FingerTrans);
  SetActive(false);
}

Node* Guide::Beneath(const PointerEvent& event, Type type) const {
  if (m_GuideType != type || !ChargeEventIn(event.position)) return nullptr;
  const std::vector<Node*> hits = HitTest(event.position);
  // The overlay is taken to be the first hit, so the node below it is the second.
  return hits.size() >= 2 ? hits[1] : nullptr;
}

// A tap that nothing takes (the item is still flying to its slot) must not use up the step.
bool Guide::PassClickEvent(const PointerEvent& event) const {
  Node* receiver = FindHandler<ClickHandler>(Beneath(event, Type::Click));
  if (receiver) Click(*receiver, event);
  return receiver != nullptr;
}

void Guide::OnPointerClick(const PointerEvent& event) {
  if (PassClickEvent(event)) Complete();
}

void Guide::OnBeginDrag(const PointerEvent& event) {
  Node* receiver = FindHandler<ScrollView>(Beneath(event, Type::Drag));
  // A drag that starts outside the hole leaves this null, and the later drag events then do
  // nothing and do not end the step.
  m_Scroll = receiver ? receiver->GetComponent<ScrollView>() : nullptr;
  if (m_Scroll) m_Scroll->OnBeginDrag(event);
}

void Guide::OnDrag(const PointerEvent& event) {
  if (m_Scroll) m_Scroll->OnDrag(event);
}

void Guide::OnEndDrag(const PointerEvent& event) {
  if (!m_Scroll) return;
  // The scroll view must get its end event before Complete, which clears m_Scroll.
  m_Scroll->OnEndDrag(event);
  Complete();
}

}  // namespace Brisel1
