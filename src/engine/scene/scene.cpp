/*
 * Keeps the node tree and passes the frame loop's calls on to components. The calls go through
 * `ForEach`, which filters the entries by the calls they answer and guards each call. Nodes
 * destroyed during a frame wait in `doomed_` until `DestroyDoomedNodes` frees them and drops the
 * emptied entries.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"

namespace engine {

Scene& Scene::Current() { return RunLocal<Scene>(); }

Scene::Scene() : root_(new Node) {}
Scene::~Scene() = default;

Node* Scene::Find(std::string_view name) {
  Node* found = nullptr;
  Current().root().Visit([&](Node& node) {
    // `Visit` cannot stop early, so `!found` keeps the first match.
    if (!found && node.name == name && node.IsActiveInHierarchy() && !node.IsDoomed()) found = &node;
  });
  return found;
}

void Scene::Load(std::string_view name, LoadMode mode) {
  // Loaded before anything is destroyed, so a missing scene leaves the present one as it was.
  const TemplatePtr scene = Resources::LoadTemplate("Scenes/" + std::string(name));
  if (!scene) throw std::runtime_error("The scene " + std::string(name) + " is missing or damaged");
  for (const auto& node : Current().root().children()) {
    // `Destroy` only queues the node, so the list being walked does not change, and the old nodes
    // are still in the tree while the new ones are made.
    if (mode == LoadMode::Single && !node->persistent) node->Destroy();
  }
  scene->Instantiate();
}

namespace {

std::uint8_t CallOf(void (Component::*call)()) {
  using C = Component;
  if (call == &C::FixedUpdate) return C::kFixedUpdate;
  if (call == &C::Update) return C::kUpdate;
  if (call == &C::LateUpdate) return C::kLateUpdate;
  if (call == &C::OnGui) return C::kOnGui;
  // A method without a bit of its own is offered to every component, not filtered out.
  return C::kAllCalls;
}

}  // namespace

// By index, because a call may create components. `kAllCalls` reaches every component, even one whose kind
// answers none of the calls that are skipped.
template <class Call>
void Scene::ForEach(std::uint8_t calls, Call call) {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (calls != Component::kAllCalls && !(components_[i].calls & calls)) continue;
    if (components_[i].component.IsAlive()) Guarded([&] { call(*components_[i].component); });
  }
}

void Scene::Broadcast(void (Component::*call)()) {
  ForEach(CallOf(call), [call](Component& component) {
    // Tested at the moment of the call, since an earlier call in the same walk may have changed
    // either flag.
    if (component.live_ && component.started_) (component.*call)();
  });
}

void Scene::BroadcastPause(bool paused) {
  ForEach(Component::kAllCalls, [paused](Component& component) {
    if (component.live_) component.OnApplicationPause(paused);
  });
}

bool Scene::WantsGui() const {
  return std::ranges::any_of(components_, [](const Entry& entry) {
    return entry.calls & Component::kWantsGui && entry.component.IsAlive() && entry.component->live_ &&
           entry.component->WantsGui();
  });
}

void Scene::StartNewComponents() {
  // The flag is cleared before the walk, so if a `Start` leads to its being set again, another
  // round follows.
  while (std::exchange(hasNewComponents_, false)) {
    ForEach(Component::kAllCalls, [](Component& component) {
      // Marked as started first, so a `Start` that throws is not repeated.
      if (component.live_ && !std::exchange(component.started_, true)) component.Start();
    });
  }
}

void Scene::DestroyDoomedNodes() {
  // Nodes doomed by an `OnDestroy` during this loop are appended and go in the same pass. A
  // reference is null when its node was already freed, for example with an ancestor.
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    if (Node* node = doomed_[i]) node->DestroyNow();
  }
  doomed_.clear();
  std::erase_if(components_, [](const Entry& entry) { return !entry.component; });
}

void Scene::Quit() {
  // Every component hears of the quitting while the whole tree still stands.
  ForEach(Component::kAllCalls, [](Component& component) { component.OnApplicationQuit(); });
  while (!root_->children().empty()) root_->children().back()->DestroyNow();
}

}  // namespace engine
