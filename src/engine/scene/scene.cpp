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
    if (!found && node.name == name && node.IsActiveInHierarchy() && !node.IsDoomed()) found = &node;
  });
  return found;
}

void Scene::Load(std::string_view name, LoadMode mode) {
  const TemplatePtr scene = Resources::LoadTemplate("Scenes/" + std::string(name));
  if (!scene) throw std::runtime_error("The scene " + std::string(name) + " is missing or damaged");
  for (const auto& node : Current().root().children()) {
    if (mode == LoadMode::Single && !node->persistent) node->Destroy();
  }
  scene->Instantiate();
}

// By index, because a call may create components.
template <class Call>
void Scene::ForEach(Call call) {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (components_[i].IsAlive()) Guarded([&] { call(*components_[i]); });
  }
}

void Scene::Broadcast(void (Component::*call)()) {
  ForEach([call](Component& component) {
    if (component.live_ && component.started_) (component.*call)();
  });
}

void Scene::BroadcastPause(bool paused) {
  ForEach([paused](Component& component) {
    if (component.live_) component.OnApplicationPause(paused);
  });
}

bool Scene::WantsGui() const {
  return std::ranges::any_of(components_, [](const Ref<Component>& component) {
    return component.IsAlive() && component->live_ && component->WantsGui();
  });
}

void Scene::StartNewComponents() {
  while (std::exchange(hasNewComponents_, false)) {
    ForEach([](Component& component) {
      if (component.live_ && !std::exchange(component.started_, true)) component.Start();
    });
  }
}

void Scene::DestroyDoomedNodes() {
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    if (Node* node = doomed_[i]) node->DestroyNow();
  }
  doomed_.clear();
  std::erase_if(components_, [](const Ref<Component>& component) { return !component; });
}

void Scene::Quit() {
  ForEach([](Component& component) { component.OnApplicationQuit(); });
  while (!root_->children().empty()) root_->children().back()->DestroyNow();
}

}  // namespace engine
