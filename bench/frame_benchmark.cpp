// What one frame costs without the host's drawing: updates, tweens, the draw list and its comparison.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/app/app.h"
#include "engine/assets/sprite.h"
#include "engine/render/texture.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "host/headless/headless_host.h"
#include "support/app_test.h"

namespace {

using namespace engine;

constexpr int kGroups = 50;
constexpr int kPicturesPerGroup = 8;  // with the group and its label, ten nodes
constexpr int kWarmUpFrames = 120;

// Raised by the operator new below for the whole program, and atomic so that allocations on other
// threads are counted rightly too.
std::atomic<std::int64_t> allocations;

Node& Box(Node& parent, Vec2 position) {
  Node& node = Node::Create("Box", &parent);
  node.position = position;
  node.size = {80, 40};
  return node;
}

/// 500 nodes, all on the screen, and with `moving` 100 tweens.
void BuildScene(bool moving) {
  // The 400 pictures share this one texture and sprite, so the scene's cost lies in its nodes and
  // components.
  const auto texture = std::make_shared<Texture>([] { return Pixels{}; });
  const auto sprite = std::make_shared<Sprite>(Sprite{.size = {80, 40}, .texture = texture});
  Node& canvas = Node::Create("Canvas");
  canvas.AddComponent<Canvas>();
  for (int row = 0; row < kGroups; ++row) {
    // Rows run from y = -500 to 480 and columns from x = -240 to 180.
    Node& group = Box(canvas, {0, 20.0f * row - 500});
    Image* picture = nullptr;
    for (int column = 0; column < kPicturesPerGroup; ++column) {
      picture = &Box(group, {60.0f * column - 240, 0}).AddComponent<Image>();
      picture->sprite = sprite;
    }
    Box(group, {}).AddComponent<Text>().text = "Parcel";
    if (!moving) continue;
    // A moving row gets two tweens, one on the group and one on its last picture, so 50 rows make
    // 100. They loop forever, so the load stays the same however many frames are timed.
    tween::MoveX(group, 30, 0.7s).SetLoops(kForever, LoopType::Yoyo);
    (row % 2 ? tween::Rotate(picture, 90, 1s) : tween::Fade(picture, 0.5f, 1s)).SetLoops(kForever);
  }
}

void Frame(benchmark::State& state, bool moving) {
  const TempFolder data;
  host::HeadlessHost host;
  host.visible = true;
  App app(host, {data.path(), ShippedFolder()});
  BuildScene(moving);
  // Allocations of the first frames stay out of the count, which starts after these.
  for (int frame = 0; frame < kWarmUpFrames; ++frame) app.Step();

  const std::int64_t before = allocations;
  for (auto _ : state) app.Step();
  const auto made = static_cast<double>(allocations - before);
  // The total is divided by the iterations: 2000 allocations in 1000 frames show as 2.
  state.counters["allocations"] = {made, benchmark::Counter::kAvgIterations};
  // Painting again here comes after the count was taken, so it adds nothing to the allocations.
  state.counters["quads"] = static_cast<double>(app.Paint().size());
}

BENCHMARK_CAPTURE(Frame, moving, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, still, false)->Unit(benchmark::kMillisecond);

}  // namespace

// Not inlined, or the compiler takes the pairing of `new` and `free` for a mistake.
[[gnu::noinline]] void* operator new(std::size_t size) {
  // The standard new[] calls this operator, so arrays are counted as well.
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
// Memory from malloc must go back through free, so both forms of delete are replaced along with
// new.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

BENCHMARK_MAIN();
