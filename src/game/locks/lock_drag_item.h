#pragma once

#include "core/namespaces.h"
#include "engine/input/pointer.h"

namespace Brisel1 {

/// A trigger that hands the drags on it to its lock. `Item` is the deriving class.
template <class Item, class Lock>
class LockDragItem : public Component, public DragHandler {
 public:
  void Init(Lock& lock) { m_Lock = lock; }

  void OnBeginDrag(const PointerEvent& /*event*/) override { m_Lock->DragBegin(item()); }
  void OnEndDrag(const PointerEvent& /*event*/) override { m_Lock->DragEnd(item()); }
  /// In the units of the node's position, so that it stays under the pointer on every screen.
  void OnDrag(const PointerEvent& event) override {
    m_Lock->DragMove(item(), Ref(node().parent())->ToWorld().Inverse().Direction(event.delta));
  }

 private:
  Item& item() { return static_cast<Item&>(*this); }

  Ref<Lock> m_Lock;
};

}  // namespace Brisel1
