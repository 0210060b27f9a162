/*
 * Packs YAML templates, loads them back through the engine and checks the nodes that come out. The
 * declarations at the top tell reflection about the props types, so that names in the YAML can
 * reach C++ fields and handlers. Build packs as soon as it has written Scene, so a test must write
 * the other templates that Scene needs before calling it.
 */
#include "engine/assets/template.h"

#include "engine/assets/sprite.h"
#include "engine/reflect/declare.h"
#include "engine/ui/button.h"
#include "engine/ui/outline.h"
#include "engine/ui/text.h"
#include "pack_fixture.h"
#include "props.h"

namespace props {

ENUM(Mood, Calm, Cross);
RECORD(Step) { FIELDS(target, pause); }
COMPONENT(Stage, Component) {
  FIELDS(Lamp, count, mood, steps);
  // These references may stay unbound. One among FIELDS, such as Friend of Needy, is a problem for
  // the packer when no node fits.
  OPTIONAL_FIELDS(Man, m_Sign, popUp);
  // The values are plain strings and numbers to C++; the first argument says which kind of name
  // the packer must know them as.
  NAMES_OF("item", items);
  NAMES_OF("sound", sound);
  NAMES_OF("text", caption);
  HANDLERS(Btn_Go, Btn_Car);
}
COMPONENT(Encore, Stage) {}
COMPONENT(Needy, Component) { FIELDS(Friend); }

namespace {

using testing::ElementsAre;

class TemplateTest : public PackTest {
 protected:
  Node& Build(const std::string& yaml) {
    Write("art/a.svg", kBrick);
    Write("templates/Scene.yaml", yaml);
    // A problem in the sources shows up here, before the checks on nodes could mislead.
    EXPECT_EQ(Pack(), "");
    const BundlePtr textures = Open("textures");
    textures->Mount();
    return Open("prefabs")->Load<Template>("Scene")->Instantiate();
  }
};

std::vector<std::string> ChildNames(const Node& node) {
  std::vector<std::string> names;
  for (const auto& child : node.children()) names.push_back(child->name);
  return names;
}

TEST_F(TemplateTest, AVariantSaysOnlyHowItDiffers) {
  Write("templates/pieces/post.yaml", "{size: [5, 50], rotation: 10, nodes: {Top: {}, Foot: {}}}");
  Write("templates/pieces/tree.yaml", "{size: [9, 90], nodes: {Crown: {}}}");
  Write("templates/family/street.yaml", R"(
script: Stage
fields: {count: 1, mood: Cross}
nodes:
  Sky: {Image: {sprite: nothing, preserveAspect: true}, Outline: {}}
  Gone: {}
  Post: {base: post, at: [1, 2]}
  Swapped: {base: post, at: [3, 4]}
)");
  // Only differences are written: null removes a node or a component, and what is not mentioned
  // comes from street. The unknown sprite 'nothing' in street does no harm, since brick replaces
  // it before the names are checked.
  Node& root = Build(R"(
base: street
script: Encore
fields: {count: 2}
nodes:
  Sky: {image: brick, Outline: null}
  Gone: null
  Post: {rotation: 20, nodes: {Top: null}}
  Swapped: {base: tree}
  Last: {}
  First: {before: Sky}
  Third: {after: Gone}
)");
  // First goes ahead of Sky, and Last, without a place of its own, to the end. Third lands between
  // Sky and Post, because Gone still marks its place although it is removed.
  EXPECT_THAT(ChildNames(root), ElementsAre("First", "Sky", "Third", "Post", "Swapped", "Last"));
  // Encore takes the place of the Stage from the base instead of joining it, and keeps the fields
  // set there: count becomes 2, mood stays Cross.
  ASSERT_EQ(root.components().size(), 1);
  EXPECT_EQ(root.GetComponent<Encore>()->count, 2);
  EXPECT_EQ(root.GetComponent<Encore>()->mood, Mood::Cross);

  const Node& sky = *root.FindChild("Sky");
  EXPECT_EQ(sky.GetComponent<Image>()->sprite->name, "brick");
  // The short form of an image sets the sprite and leaves the rest of the inherited Image alone.
  EXPECT_TRUE(sky.GetComponent<Image>()->preserveAspect);
  EXPECT_EQ(sky.GetComponent<Outline>(), nullptr);

  const Node& post = *root.FindChild("Post");
  EXPECT_EQ(post.size, (Vec2{5, 50}));
  EXPECT_EQ(post.rotation, 20);
  EXPECT_THAT(ChildNames(post), ElementsAre("Foot"));
  // Another base changes what lies beneath, not what street itself said: the position stays, while
  // Top and Foot give way to Crown.
  EXPECT_EQ(root.FindChild("Swapped")->position, (Vec2{3, 4}));
  EXPECT_THAT(ChildNames(*root.FindChild("Swapped")), ElementsAre("Crown"));
}

TEST_F(TemplateTest, ReferencesBindToTheNearestNodeOfTheirName) {
  Node& root = Build(R"(
script: Stage
fields: {Man: Room/Man, steps: [{target: Lamp2, pause: 0.5}, {target: self}]}
nodes:
  Man: {}
  Sign: {image: brick}
  Lamp2: {}
  Lamp1: {}
  Lamp4: {}
  Room: {Stage: {m_Sign: null, steps: {target: parent}}, nodes: {Man: {}}}
)");
  const Stage& outer = *root.GetComponent<Stage>();
  // The path leads past the root's own child Man, which the name alone would have found.
  EXPECT_EQ(outer.Man.get(), root.FindChild("Room/Man"));
  // The prefix m_ is no part of the node's name, and the field's type picks the Image on that
  // node.
  EXPECT_EQ(outer.m_Sign.get(), root.FindChild("Sign")->GetComponent<Image>());
  // Numbered nodes fill a list by number, not by their order in the file. The count stops at the
  // first gap, so without a Lamp3 the Lamp4 is left out.
  EXPECT_THAT(outer.Lamp, ElementsAre(root.FindChild("Lamp1"), root.FindChild("Lamp2")));
  EXPECT_EQ(outer.steps.at(0).pause, 0.5s);
  EXPECT_EQ(outer.steps.at(1).target.get(), &root);

  const Stage& inner = *root.FindChild("Room")->GetComponent<Stage>();
  EXPECT_EQ(inner.Man.get(), root.FindChild("Room/Man"));
  // An explicit null keeps the field from binding to the Sign further out.
  EXPECT_EQ(inner.m_Sign.get(), nullptr);
  // Room has no lamps of its own, so the search goes on outwards.
  EXPECT_EQ(inner.Lamp.size(), 2);
  // A single map stands for a list of one, and parent is seen from Room, which holds the
  // component.
  EXPECT_EQ(inner.steps.at(0).target.get(), &root);
}

TEST_F(TemplateTest, ATapReachesTheNearestHandlerOrTheNamedOne) {
  Node& root = Build(R"(
Canvas: {}
script: Stage
nodes:
  Room:
    script: Encore
    nodes:
      Spot: {size: [100, 100], tap: [Btn_Go, root.Btn_Car 2]}
      Cover: {size: [100, 100], color: "#000"}
)");
  Frames();
  // Cover lies over Spot with the same size, yet the tap goes through: a colour alone does not
  // make a node catch taps.
  Tap(root.FindChild("Room/Spot"));
  EXPECT_EQ(root.FindChild("Room")->GetComponent<Stage>()->calls, "go ");
  EXPECT_EQ(root.GetComponent<Stage>()->calls, "car2 ");
  // The tap gave Spot an Image to be hit on, and it must stay invisible.
  EXPECT_EQ(root.FindChild("Room/Spot")->GetComponent<Image>()->color.a, 0);
}

TEST_F(TemplateTest, ShortFormsPlaceAndColourANode) {
  Node& root = Build(R"(
nodes:
  Bar: {Outline: {enabled: false}, image: brick, tap: [], anchor: fill-top, pivot: top, scale: 2, alpha: 0.5}
  Word: {text: "124", color: "#ff0000", anchor: [0, 0.25], scale: [-1, 1], active: false, hit: true}
)");
  const Node& bar = *root.FindChild("Bar");
  // The width is 0 because the anchors already span the parent's width and the size only adds to
  // that.
  EXPECT_EQ(bar.size, (Vec2{0, 32}));
  EXPECT_EQ((Rect{bar.anchorMin, bar.anchorMax}), (Rect{{0, 1}, {1, 1}}));
  EXPECT_EQ(bar.pivot, (Vec2{0.5f, 1}));
  EXPECT_EQ(bar.scale, (Vec2{2, 2}));
  // The order is fixed by the packer: Button and Image come first although Outline is written
  // before them.
  EXPECT_EQ(bar.components().at(0).get(), bar.GetComponent<Button>());
  EXPECT_EQ(bar.components().at(1).get(), bar.GetComponent<Image>());
  EXPECT_EQ(bar.GetComponent<Image>()->color, kWhite.WithAlpha(0.5f));
  EXPECT_FALSE(bar.GetComponent<Outline>()->enabled());

  const Node& word = *root.FindChild("Word");
  // The colour and the hit flag go to the Text, so no Image is added for them.
  EXPECT_EQ(word.components().size(), 1);
  EXPECT_EQ(word.GetComponent<Text>()->text, "124");
  EXPECT_EQ(word.GetComponent<Text>()->color, (Color{1, 0, 0, 1}));
  EXPECT_TRUE(word.GetComponent<Text>()->hitTarget);
  EXPECT_EQ(word.anchorMax, (Vec2{0, 0.25f}));
  EXPECT_FALSE(word.active());
}

}  // namespace
}  // namespace props
