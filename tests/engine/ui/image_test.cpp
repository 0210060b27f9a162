#include "engine/ui/image.h"

#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/circular_hole.h"
#include "engine/ui/outline.h"
#include "engine/ui/shine.h"
#include "host/headless/screenshot.h"
#include "support/app_test.h"
#include "support/pictures.h"

namespace engine {
namespace {

using Rows = std::vector<std::string>;

/// A screen of six by four cells, one pixel for each canvas unit, with a node that covers it.
class ImageTest : public AppTest {
 protected:
  ImageTest() {
    host.screenSize = {60, 40};
    Canvas& canvas = Node::Create("Canvas").AddComponent<Canvas>();
    canvas.referenceResolution = host.screenSize;
    canvas.Fit();
    node = Node::Create("Picture", &canvas.node());
    node->size = host.screenSize;
    image = node->AddComponent<Image>();
  }

  static Rows Screen() { return Sketch(host::Screenshot()); }

  Ref<Node> node;
  Ref<Image> image;
};

TEST_F(ImageTest, IsStretchedFittedOrNativeAndTinted) {
  image->sprite = SpriteOf({"rg", "bw"});
  EXPECT_EQ(Screen(), (Rows{"rrrggg", "rrrggg", "bbbwww", "bbbwww"}));
  image->preserveAspect = true;
  EXPECT_EQ(Screen(), (Rows{"krrggk", "krrggk", "kbbwwk", "kbbwwk"}));
  image->SetNativeSize();
  image->color = {0, 1, 0, 1};
  EXPECT_EQ(Screen(), (Rows{"kkkkkk", "kkkgkk", "kkkgkk", "kkkkkk"}));
}

TEST_F(ImageTest, BordersKeepTheirSizeUntilThereIsNoRoom) {
  const auto sprite = SpriteOf({"rgb", "gwg", "bgw"});
  sprite->border = {10, 10, 10, 10};
  image->sprite = sprite;
  EXPECT_EQ(Screen(), (Rows{"rggggb", "gwwwwg", "gwwwwg", "bggggw"}));
  sprite->border = {15, 10, 15, 10};
  node->size.x = 20;
  EXPECT_EQ(Screen(), (Rows{"kkrbkk", "kkggkk", "kkggkk", "kkbwkk"}));
}

TEST_F(ImageTest, ATrimmedTextureLiesWhereItsInkWas) {
  const auto sprite = SpriteOf({"rg"});
  sprite->size = {30, 20};
  sprite->ink = {{1 / 3.0f, 0.5f}, {1, 1}};
  image->sprite = sprite;
  EXPECT_EQ(Screen(), (Rows{"kkrrgg", "kkrrgg", "kkkkkk", "kkkkkk"}));
  sprite->border = {.left = 10, .top = 10, .right = 10};
  EXPECT_EQ(Screen(), (Rows{"krrrrg", "kkkkkk", "kkkkkk", "kkkkkk"}));
}

TEST_F(ImageTest, FillingCutsThePictureInsteadOfSqueezingIt) {
  image->sprite = SpriteOf({"rg", "bw"});
  image->fillAmount = 0.5f;
  const std::pair<Image::FillFrom, Rows> cases[] = {
      {Image::FillFrom::Left, {"rrrkkk", "rrrkkk", "bbbkkk", "bbbkkk"}},
      {Image::FillFrom::Right, {"kkkggg", "kkkggg", "kkkwww", "kkkwww"}},
      {Image::FillFrom::Bottom, {"kkkkkk", "kkkkkk", "bbbwww", "bbbwww"}},
      {Image::FillFrom::Top, {"rrrggg", "rrrggg", "kkkkkk", "kkkkkk"}}};
  for (const auto& [from, expected] : cases) {
    image->fillFrom = from;
    EXPECT_EQ(Screen(), expected);
  }
}

TEST_F(ImageTest, TapsPassThroughClearPixelsAndTrimmedMargins) {
  const auto sprite = SpriteOf({"r.", ".r"});
  sprite->ink.min.x = 1 / 3.0f;
  image->sprite = sprite;
  image->hitTarget = true;
  const auto hits = [&](Vec2 point) {
    HitProbe probe;
    probe.point = point;
    probe.rect = node->LocalRect();
    image->Probe(probe);
    return probe.hit;
  };
  EXPECT_TRUE(hits({0, -10}));
  image->alphaHitThreshold = 0.1f;
  EXPECT_TRUE(hits({0, 10}));
  EXPECT_TRUE(hits({30, -20}));
  EXPECT_FALSE(hits({0, -10}));
  EXPECT_FALSE(hits({-20, 10}));
  image->sprite = SpriteOf({"..", "rr"});
  EXPECT_TRUE(hits({0, -10}));
}

TEST_F(ImageTest, AnOutlineFollowsTheShapeAndTheSprite) {
  image->ShowNative(SpriteOf({"r.", ".."}));
  Outline& outline = node->AddComponent<Outline>();
  outline.color = {0, 0, 1, 1};
  outline.width = 6;
  EXPECT_EQ(Screen(), (Rows{"kkbkkk", "kbrbkk", "kkbkkk", "kkkkkk"}));
  outline.width = 9;
  image->sprite = SpriteOf({"..", ".g"});
  EXPECT_EQ(Screen(), (Rows{"kkkkkk", "kkbbbk", "kkbgbk", "kkbbbk"}));
  outline.SetEnabled(false);
  EXPECT_EQ(Screen(), (Rows{"kkkkkk", "kkkkkk", "kkkgkk", "kkkkkk"}));
}

TEST_F(ImageTest, AnOutlineAddedOrWidenedLaterShows) {
  image->ShowNative(SpriteOf({"r.", ".."}));
  EXPECT_EQ(Screen(), (Rows{"kkkkkk", "kkrkkk", "kkkkkk", "kkkkkk"}));
  Outline& outline = node->AddComponent<Outline>();
  outline.color = {0, 0, 1, 1};
  outline.width = 0;
  EXPECT_EQ(Screen(), (Rows{"kkkkkk", "kkrkkk", "kkkkkk", "kkkkkk"}));
  outline.width = 6;
  EXPECT_EQ(Screen(), (Rows{"kkbkkk", "kbrbkk", "kkbkkk", "kkkkkk"}));
}

TEST_F(ImageTest, ACircularHoleShowsWhatLiesBelow) {
  CircularHole& hole = node->AddComponent<CircularHole>();
  hole.color = {1, 0, 0, 1};
  hole.center = {15, 5};
  hole.radius = 12;
  EXPECT_EQ(Screen(), (Rows{"rrrrwr", "rrrwww", "rrrrwr", "rrrrrr"}));
  hole.radius = 1000;
  EXPECT_EQ(Screen(), Rows(4, "wwwwww"));
  hole.radius = 0;
  EXPECT_EQ(Screen(), Rows(4, "rrrrrr"));
}

TEST_F(ImageTest, AShineSweepsOnceAndStaysInsideTheShape) {
  const Rows plain{"bbbbbb", "bbkkbb", "bbkkbb", "bbbbbb"};
  image->sprite = SpriteOf({"bbbbbb", "bb..bb", "bb..bb", "bbbbbb"});
  bool ended = false;
  node->AddComponent<Shine>().Play().OnComplete([&] { ended = true; });
  Wait(0.5s);
  EXPECT_EQ(Screen(), (Rows{"bb???b", "bbkkbb", "b?kkbb", "b???bb"}));
  Wait(0.6s);
  EXPECT_TRUE(ended);
  EXPECT_EQ(Screen(), plain);
}

TEST(PictureFileTest, AnythingElseIsNoPicture) {
  const std::string png = EncodePng(PictureOf({"r."}));
  EXPECT_EQ(DecodePicture(png).rgba, PictureOf({"r."}).rgba);
  for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, png.size() / 2)}) {
    EXPECT_EQ(Sprite::FromPicture("bad", bytes), nullptr);
  }
}

}  // namespace
}  // namespace engine
