/*
 * Draws images with their effects on a small headless screen and compares the result with
 * sketches, in which one letter stands for a cell of ten by ten pixels. The fixture puts an Image
 * on a node over the whole canvas; a test changes the image, sprite or effect and takes the next
 * screenshot, which must show the change. The picture file tests need no screen: they build PNG
 * and JPEG bytes, bend them, and check that size, scan count and decoding agree on what is
 * accepted. A refused picture comes back with empty pixels instead of an exception.
 */
#include "engine/ui/image.h"

#include "engine/input/pointer.h"
#include "engine/render/picture_size.h"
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
using testing::IsEmpty;
using testing::Not;

/// A screen of six by four cells, one pixel for each canvas unit, with a node that covers it.
class ImageTest : public AppTest {
 protected:
  ImageTest() {
    host.screenSize = {60, 40};
    Canvas& canvas = Node::Create("Canvas").AddComponent<Canvas>();
    // With the reference equal to the screen, fitting gives a scale of one, on which the cell
    // arithmetic of the tests relies. The screen size must be set first.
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
  // Two by two letters are stretched over six by four cells, so each covers three by two.
  EXPECT_EQ(Screen(), (Rows{"rrrggg", "rrrggg", "bbbwww", "bbbwww"}));
  image->preserveAspect = true;
  // The square sprite is limited by the height of 40, which leaves one black cell on either side
  // of the 60.
  EXPECT_EQ(Screen(), (Rows{"krrggk", "krrggk", "kbbwwk", "kbbwwk"}));
  image->SetNativeSize();
  image->color = {0, 1, 0, 1};
  // The native size is 20 by 20, in the middle. The tint multiplies: red and blue turn black,
  // green stays and white becomes green, so only the right column is seen.
  EXPECT_EQ(Screen(), (Rows{"kkkkkk", "kkkgkk", "kkkgkk", "kkkkkk"}));
}

TEST_F(ImageTest, BordersKeepTheirSizeUntilThereIsNoRoom) {
  const auto sprite = SpriteOf({"rgb", "gwg", "bgw"});
  sprite->border = {10, 10, 10, 10};
  image->sprite = sprite;
  // The corners stay 10 units wide and high while the middle stretches to 40 by 20.
  EXPECT_EQ(Screen(), (Rows{"rggggb", "gwwwwg", "gwwwwg", "bggggw"}));
  sprite->border = {15, 10, 15, 10};
  // Borders of 15 + 15 do not fit a width of 20, so they shrink to 10 each and no room is left for
  // the middle column. The height of 40 still holds both borders of 10.
  node->size.x = 20;
  EXPECT_EQ(Screen(), (Rows{"kkrbkk", "kkggkk", "kkggkk", "kkbwkk"}));
}

TEST_F(ImageTest, ATrimmedTextureLiesWhereItsInkWas) {
  const auto sprite = SpriteOf({"rg"});
  sprite->size = {30, 20};
  // The ink is given in fractions of the full size with y going up: the right two thirds of the
  // upper half. On the 60 by 40 node that is the area from x = 20 and the top two rows.
  sprite->ink = {{1 / 3.0f, 0.5f}, {1, 1}};
  image->sprite = sprite;
  EXPECT_EQ(Screen(), (Rows{"kkrrgg", "kkrrgg", "kkkkkk", "kkkkkk"}));
  // Borders are measured on the full sprite, clear margins included. The left 10 of its 30 units
  // are margin, so the first column stays black, and the top border keeps the ink one row high.
  sprite->border = {.left = 10, .top = 10, .right = 10};
  EXPECT_EQ(Screen(), (Rows{"krrrrg", "kkkkkk", "kkkkkk", "kkkkkk"}));
}

TEST_F(ImageTest, FillingCutsThePictureInsteadOfSqueezingIt) {
  image->sprite = SpriteOf({"rg", "bw"});
  // Half of 60 is three cells, which hold the left letters at full width. A squeezed picture would
  // show all four letters in that space.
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
  // The clear margin now takes the left third, x from -30 to -10, and each letter covers 20 by 20
  // units of the rest.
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
  // This point lies on a clear pixel but still hits, as no threshold is set yet.
  EXPECT_TRUE(hits({0, -10}));
  image->alphaHitThreshold = 0.1f;
  EXPECT_TRUE(hits({0, 10}));
  // The very corner of the node belongs to the last pixel, so looking up its alpha must not run
  // past the picture.
  EXPECT_TRUE(hits({30, -20}));
  EXPECT_FALSE(hits({0, -10}));
  // The trimmed margin has no pixels at all and counts as clear.
  EXPECT_FALSE(hits({-20, 10}));
  image->sprite = SpriteOf({"..", "rr"});
  // The same point now lies on red, so the alpha must come from the new sprite and not from the
  // one before.
  EXPECT_TRUE(hits({0, -10}));
}

TEST_F(ImageTest, AnOutlineFollowsTheShapeAndTheSprite) {
  image->ShowNative(SpriteOf({"r.", ".."}));
  Outline& outline = node->AddComponent<Outline>();
  outline.color = {0, 0, 1, 1};
  // The centres of the cells beside the letter are 5 units from its edge, those at its corners
  // about 7.1. A width of 6 reaches only the former, the 9 used below reaches both.
  outline.width = 6;
  EXPECT_EQ(Screen(), (Rows{"kkbkkk", "kbrbkk", "kkbkkk", "kkkkkk"}));
  outline.width = 9;
  image->sprite = SpriteOf({"..", ".g"});
  // The outline goes around the green letter and beyond the node's own 20 by 20 units, so it is
  // not clipped to them.
  EXPECT_EQ(Screen(), (Rows{"kkkkkk", "kkbbbk", "kkbgbk", "kkbbbk"}));
  outline.SetEnabled(false);
  EXPECT_EQ(Screen(), (Rows{"kkkkkk", "kkkkkk", "kkkgkk", "kkkkkk"}));
}

TEST_F(ImageTest, AnOutlineAddedOrWidenedLaterShows) {
  image->ShowNative(SpriteOf({"r.", ".."}));
  // The screenshot comes before the outline is added, so the image has already been drawn once
  // without it.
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
  // The centre is in the node's space, from its middle with y up: 45 from the left and 15 from the
  // top of the screen, the middle of a cell. With a radius of 12 the neighbours 10 away are open
  // and the diagonal ones, 14.1 away, are not.
  hole.center = {15, 5};
  hole.radius = 12;
  EXPECT_EQ(Screen(), (Rows{"rrrrwr", "rrrwww", "rrrrwr", "rrrrrr"}));
  hole.radius = 1000;
  EXPECT_EQ(Screen(), Rows(4, "wwwwww"));
  hole.radius = 0;
  // A radius of 0 leaves no hole at all, not even at the centre.
  EXPECT_EQ(Screen(), Rows(4, "rrrrrr"));
}

TEST_F(ImageTest, AShineSweepsOnceAndStaysInsideTheShape) {
  const Rows plain{"bbbbbb", "bbkkbb", "bbkkbb", "bbbbbb"};
  image->sprite = SpriteOf({"bbbbbb", "bb..bb", "bb..bb", "bbbbbb"});
  bool ended = false;
  node->AddComponent<Shine>().Play().OnComplete([&] { ended = true; });
  Wait(0.5s);
  // The band mixes with the blue into a colour that has no letter and shows as "?". The clear
  // middle stays black because the shine follows the sprite's alpha.
  EXPECT_EQ(Screen(), (Rows{"bb???b", "bbkkbb", "b?kkbb", "b???bb"}));
  Wait(0.6s);
  EXPECT_TRUE(ended);
  EXPECT_EQ(Screen(), plain);
}

TEST(PictureFileTest, AnythingElseIsNoPicture) {
  const std::string png = EncodePng(PictureOf({"r."}));
  // The bound counts pixels: two letters make 20 by 10, which is exactly 200.
  EXPECT_EQ(DecodePicture(png, 200).rgba, PictureOf({"r."}).rgba);
  for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, png.size() / 2)}) {
    EXPECT_THAT(DecodePicture(bytes, 200).rgba, IsEmpty());
  }
}

TEST(PictureFileTest, TheSizeComesFromTheHeaderAsTheDecoderWouldFindIt) {
  const std::string png = EncodePng(PictureOf({"r."})), jpeg = RedJpeg(16, 8);
  // The first two bytes of a JPEG are its start marker. The cases put other bytes between it and
  // the first segment.
  const std::string afterStart = jpeg.substr(0, 2);
  const auto size = [](const std::string& bytes) {
    const std::optional<PictureSize> read = ReadPictureSize(bytes);
    return read ? std::to_string(read->width) + "x" + std::to_string(read->height) : "none";
  };
  // Declaring changes the size that the header claims, so the reader must report 65500 without
  // needing pixels to match. The PNG cut to 20 bytes still has its width but not its height, and a
  // side of 0 is no size. Strings with a zero byte are given their length, since they would
  // otherwise end there.
  const std::pair<std::string, std::string> cases[] = {
      {png, "20x10"},
      {jpeg, "16x8"},
      {RedJpeg(16, 8, true), "16x8"},
      {Declaring(png, 65500, 65500), "65500x65500"},
      {Declaring(jpeg, 65500, 65500), "65500x65500"},
      {afterStart + "\xFF\xFF" + jpeg.substr(2), "16x8"},  // fill bytes before a marker
      // The decoder would skip what stands between segments, to a frame of any size after it.
      {afterStart + "?" + jpeg.substr(2), "none"},
      {afterStart + std::string("\xFF\0", 2) + jpeg.substr(2), "none"},
      {jpeg.substr(0, 30), "none"},
      {png.substr(0, 20), "none"},
      {Declaring(png, 0, 10), "none"},
      {std::string("GIF89a\xDC\xFF\xDC\xFF", 10), "none"},
      {std::string("BM") + std::string(20, '\xFF'), "none"},
  };
  for (const auto& [bytes, expected] : cases)
    EXPECT_EQ(size(bytes), expected) << testing::PrintToString(bytes.substr(0, 24));
}

TEST(PictureFileTest, APictureIsDecodedOnlyWithinItsBound) {
  const Pixels red = DecodePicture(RedJpeg(16, 8), 16 * 8);
  ASSERT_EQ(red.Size(), (Vec2{16, 8}));
  // JPEG is lossy, so the red is compared with some leeway.
  EXPECT_GT(red.rgba[0], 240);
  EXPECT_LT(red.rgba[1], 16);
  const std::string png = EncodePng(PictureOf({"r."}));
  // 16 by 8 is 128 pixels: a bound of 128 lets it through and 127 does not.
  EXPECT_THAT(DecodePicture(RedJpeg(16, 8), 16 * 8 - 1).rgba, IsEmpty());
  EXPECT_THAT(DecodePicture(png, 199).rgba, IsEmpty());
  // Whatever the bound, no side may be longer than a texture's.
  for (const auto& [width, height] : {std::pair{65500, 65500}, {20000, 1}}) {
    // 2^40 is far more than the 4.3 billion pixels of the larger case, and 20000 by 1 is a small
    // area, so the bound on the area cannot be what refuses them.
    for (const std::string& picture : {png, RedJpeg(16, 8)}) {
      EXPECT_THAT(DecodePicture(Declaring(picture, width, height), std::int64_t{1} << 40).rgba, IsEmpty())
          << width << "x" << height;
    }
  }
}

// Every scan costs the decoder work over the whole picture, so a few bytes each can keep it busy for hours.
TEST(PictureFileTest, TheScansAreCountedAsTheDecoderWouldReadThem) {
  const std::string baseline = RedJpeg(16, 8), progressive = RedJpeg(16, 8, true);
  // FF DA starts a scan. The second search begins two bytes on, or it would find the first marker
  // again.
  const std::size_t secondScan = progressive.find("\xFF\xDA", progressive.find("\xFF\xDA") + 2);
  // A comment segment of length 8, which counts the two length bytes, followed by six bytes that
  // look like scan markers. Only a reader that skips by length counts one scan.
  const std::string withComment =
      baseline.substr(0, 2) + std::string("\xFF\xFE\0\x08\xFF\xDA\0\x02\xFF\xDA", 10) + baseline.substr(2);
  const std::pair<std::string, std::int64_t> cases[] = {
      {baseline, 1},
      {progressive, 10},
      {WithScans(progressive, 150), 150},
      {withComment, 1},  // a segment's bytes are no marker
      // The decoder skips what stands before a marker, and the fill of 0xFF.
      {progressive.substr(0, secondScan) + "?\xFF\xFF" + progressive.substr(secondScan), 10},
      {progressive + WithScans(progressive, 20).substr(2), 10},  // nothing after the end is read
      {progressive.substr(0, secondScan + 4), 2},                // cut short in its second scan
      {EncodePng(PictureOf({"r."})), 0},
  };
  for (const auto& [bytes, scans] : cases) EXPECT_EQ(CountJpegScans(bytes), scans) << bytes.size();
}

TEST(PictureFileTest, AJpegIsDecodedOnlyWithinItsScansAndUntilItIsStopped) {
  const std::string progressive = RedJpeg(16, 8, true);
  // Exactly the most scans allowed still decode, and to the same pixels as the picture without the
  // added ones; one more gives nothing.
  const Pixels most = DecodePicture(WithScans(progressive, Pixels::kMostScans), 16 * 8);
  EXPECT_EQ(most.rgba, DecodePicture(progressive, 16 * 8).rgba);
  EXPECT_THAT(most.rgba, Not(IsEmpty()));
  EXPECT_THAT(DecodePicture(WithScans(progressive, Pixels::kMostScans + 1), 16 * 8).rgba, IsEmpty());

  std::stop_source stopped;
  // The stop is asked for before decoding starts, so the outcome does not depend on timing. A
  // stopped decoding looks the same to the caller as a broken picture.
  stopped.request_stop();
  for (const std::string& picture : {progressive, EncodePng(PictureOf({"r."}))})
    EXPECT_THAT(DecodePicture(picture, 200, stopped.get_token()).rgba, IsEmpty());
}

}  // namespace
}  // namespace engine
