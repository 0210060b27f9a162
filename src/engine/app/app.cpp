/*
 * Runs one application from construction to teardown. The constructor claims the single `current`
 * slot and opens the resources; the destructor gives everything back through `EndRun`. In between,
 * each `Step` takes the host's events through input, messages, updates and drawing, then tells the
 * host how soon the next frame is needed. Drawing fills `frame_`, which is compared with `shown_`
 * so that an unchanged picture is not presented again.
 */
#include "engine/app/app.h"

#include <stdexcept>
#include <utility>

#include "engine/app/screen.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/run_local.h"
#include "engine/bridge/bridge.h"
#include "engine/gui/gui.h"
#include "engine/scene/scene.h"
#include "engine/storage/data_folder.h"
#include "engine/time/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

App* current = nullptr;

// Shared by the destructor and the constructor's failure path, since C++ runs no destructor for an
// object whose constructor threw. `current` is cleared last, so `App::Current()` still works while
// the scene quits and the run-local state is destroyed.
void EndRun() {
  Scene::Current().Quit();
  StopAllRoutines();
  DestroyRunLocals();
  current = nullptr;
}

}  // namespace

App::App(Host& host, AppFolders folders)
    : host_(host), folders_(std::move(folders)), startedAt_(host.SecondsSinceLaunch()) {
  if (current) throw std::logic_error("An application is running already");
  // Comes before `current` is set: if this throws, there is no run to end yet.
  PrepareDataFolder(folders_.data);
  current = this;
  Random::Seed(host.RandomSeed());
  try {
    Resources::Open(folders_.shipped.empty() ? fs::path() : folders_.shipped / "resources",
                    folders_.settings);
  } catch (...) {
    EndRun();
    throw;
  }
}

App::~App() { EndRun(); }

App& App::Current() {
  if (!current) throw std::logic_error("No application is running");
  return *current;
}

bool App::IsRunning() { return current != nullptr; }

void App::Start(const StartUp& startUp) {
  // A hook that stops the game stops it before the others run.
  for (const Action& hook : startUp.beforeFirstScene) {
    Guarded(hook);
    if (quitting_) return;
  }
  if (!startUp.firstScene.empty()) Scene::Load(startUp.firstScene);
  for (const Action& hook : startUp.afterFirstScene) Guarded(hook);
}

void App::Step() {
  events_.clear();
  Time::BeginFrame(host_.NextFrame(events_));
  Scene& scene = Scene::Current();
  for (Canvas* canvas : Canvas::All()) canvas->Fit();

  HandleLifecycle();
  Input::Dispatch(events_, Gui::Update(events_));
  Bridge::DeliverMessages();
  scene.StartNewComponents();
  RunFixedSteps();
  scene.Broadcast(&Component::Update);
  tween::UpdateAll();
  UpdateRoutines();
  // A second time in the frame, so that components added by the updates, tweens or routines above
  // have started before their first LateUpdate.
  scene.StartNewComponents();
  scene.Broadcast(&Component::LateUpdate);
  scene.DestroyDoomedNodes();
  const bool shown = host_.IsVisible() && Present();
  // Present() keeps the picture shown before in frame_.
  const float travel = shown ? Travel(frame_, shown_) : 0;
  host_.SetPace(pacer_.Next(!events_.empty(), travel, Time::RealDelta(), Time::Scale() == 0));
}

void App::HandleLifecycle() {
  using Kind = InputEvent::Kind;
  for (const InputEvent& event : events_) {
    if (event.kind == Kind::Quit) Quit();
    // Reacts only to the event that changes the state: Background, Background, Foreground
    // broadcasts one pause and one resume.
    if (event.kind == (inBackground_ ? Kind::Foreground : Kind::Background)) {
      inBackground_ = !inBackground_;
      Scene::Current().BroadcastPause(inBackground_);
    }
  }
}

void App::RunFixedSteps() {
  // Catches up with game time, so a long frame may run several steps and a short one none.
  while (fixedTime_ + Time::kFixedStep <= Time::Now() + Time::kTolerance) {
    fixedTime_ += Time::kFixedStep;
    Scene::Current().Broadcast(&Component::FixedUpdate);
  }
}

const DrawList& App::Paint() {
  frame_.clear();
  PaintCanvases(frame_);
  Gui::Paint(frame_);
  return frame_;
}

bool App::Present() {
  if (Paint() == shown_ && !host_.NeedsRepaint()) return false;
  host_.Present(frame_);
  shown_.swap(frame_);
  return true;
}

void App::Abort(std::string reason) {
  // The first reason stays; later calls only quit again.
  if (failure_.empty()) failure_ = std::move(reason);
  Quit();
}

Vec2 ScreenSize() { return App::Current().host().ScreenSize(); }

}  // namespace engine
