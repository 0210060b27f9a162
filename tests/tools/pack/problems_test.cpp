/*
 * Packs small sources with one mistake each and compares the complete report with the expected
 * text. The fixture first writes a valid set of art, texts, items and sounds, so that a case has
 * to bring only its own file. Expect writes its cases one after another to the same path, which
 * leaves nothing of the case before, whereas files written ahead of Expect stay for all its cases.
 * The last test breaks several files at once to check that one run reports them together and in
 * what order.
 */
#include "pack_fixture.h"

namespace {

// One content of the file under test and what the packer must say of it; an empty problem means
// that the source packs without a word.
struct Case {
  const char* source;
  std::string problem;  ///< after the file's name
};

class ProblemsTest : public PackTest {
 protected:
  // The names that the cases lean on come from here: the sprites brick and kit, the text 124, the
  // item Key and the sound beep. Kit lies under art/resources and so counts as packaged; brick
  // does not.
  ProblemsTest() {
    Write("art/a.svg", kBrick);
    Write("art/resources/kit.svg", R"(<symbol id="kit" viewBox="0 0 8 8"/>)");
    Write("texts/a.yaml", kText124);
    Write("tables/items/a.yaml", "Key: {sprite: brick}");
    Write("sounds/beep.ogg", "beep");
  }

  // The comparison is exact, so a second problem, or one in another file, fails the case too.
  void Expect(const std::string& file, const std::vector<Case>& cases) {
    for (const auto& [source, problem] : cases) {
      Write(file, source);
      // The choice is needed because a case without a problem would otherwise be compared with the
      // bare file name.
      EXPECT_EQ(Pack(), problem.empty() ? "" : file + problem) << source;
    }
  }
};

TEST_F(ProblemsTest, InTemplates) {
  // Gives the cases with a base something to name. It can serve as a base, yet a field cannot
  // refer to it: popUp accepts Bad but not piece.
  Write("templates/piece.yaml", "");
  Expect("templates/Bad.yaml",
         {
             {"Stage: {items: [Key], sound: beep, caption: 124, popUp: Bad}", ""},
             {"at: [0, 0]\nImgae: {}", ":2: unknown component 'Imgae'"},
             {"script: Step", ":1: unknown component 'Step'"},
             {"colour: red", ":1: unknown key 'colour'"},
             {"script: Stage\nfields:\n  cuont: 1", ":3: unknown field 'cuont' of Stage"},
             {"fields: {count: 1}", ":1: there are fields but no script"},
             {"Stage: {count: 1.5}", ":1: expected a whole number, not '1.5'"},
             {"Stage: {count: [1]}", ":1: expected a single value"},
             {"Stage: 5\nalpha: null", ":1: expected a map of the fields of Stage"},
             {"Stage: {mood: Glad}", ":1: unknown member 'Glad' of Mood"},
             {"Stage:\n  items:\n    - Key\n    - Kye", ":4: unknown item 'Kye'"},
             {"Stage: {sound: boop}", ":1: unknown sound 'boop'"},
             {"Stage: {caption: 125}", ":1: unknown text '125'"},
             {"Stage: {popUp: piece}", ":1: unknown template 'piece'"},
             {"image: brik", ":1: unknown sprite 'brik'"},
             {"Stage: {Man: Nobody}", ":1: unknown node 'Nobody'"},
             {"Stage: {Man: parent}", ":1: unknown node 'parent'"},
             {"Stage: {}\nnodes: {Man: {}, Room: {nodes: {Man: {}}}}", ":1: ambiguous node 'Man'"},
             {"Stage: {}\nnodes: {Sign: {}}", ":1: the node 'Sign' has no Image"},
             {"at: [0, 0]\nscript: Needy", ":2: Needy needs its field 'Friend'"},
             {"Stage: {steps: [{pause: 1}]}", ":1: Step needs its field 'target'"},
             {"Stage: {}\ntap: Btn_No", ":2: unknown handler 'Btn_No'"},
             {"Stage: {}\nnodes: {A: {tap: self.Btn_Go}}", ":2: unknown handler 'self.Btn_Go'"},
             {"Stage: {}\ntap: Btn_Go 1", ":2: the handler 'Btn_Go' takes no argument"},
             {"Stage: {}\ntap: Btn_Car", ":2: the handler 'Btn_Car' takes an argument"},
             {"Stage: {}\ntap: Btn_Car red", ":2: expected a whole number, not 'red'"},
             {"at: [1]", ":1: expected a list of 2 numbers"},
             {"active: no", ":1: expected true or false, not 'no'"},
             {"color: red", ":1: expected a colour \"#rrggbb\", not 'red'"},
             {"alpha: 0.5", ":1: alpha needs an image or a text"},
             {"anchor: middle", ":1: unknown anchor 'middle'"},
             {"pivot: fill", ":1: a pivot is a point"},
             {"base: nothing", ":1: unknown base 'nothing'"},
             {"nodes: {A: {base: piece, nodes: {B: {base: piece}}}}", ""},
             {"base: Bad", ":1: the base 'Bad' contains itself"},
             {"nodes: {Inner: {base: Bad}}", ":1: the base 'Bad' contains itself"},
             {"nodes: {A: {before: B}}", ":1: unknown sibling 'B'"},
             {"nodes: {A: 5}", ":1: the node 'A' must be a map"},
             {"Clip:", ":1: there is no 'Clip' to remove; an empty one is written {}"},
             {"nodes:\n  A: {}\n  A: {}", ":3: duplicate key 'A', first at templates/Bad.yaml:2"},
             {"at: [0, 0]\nsize: [1, 2}", ":2: bad YAML: illegal flow end"},
             {"nodes: &loop {A: {nodes: *loop}}", ":1: bad YAML: nested too deeply"},
             {"text: \"\xff\"", ":1: bad YAML: it is not UTF-8"},
         });
}

TEST_F(ProblemsTest, InPackagedTemplates) {
  // A packaged template may draw only on packaged sprites, so kit passes and brick does not.
  Expect("templates/resources/Prefab/Toast.yaml",
         {{"image: kit", ""},
          {"image: brick", ":1: a packaged template cannot use the sprite 'brick', which is not packaged"}});
}

TEST_F(ProblemsTest, InTexts) {
  Expect("texts/b.yaml", {
                             {"\n125: {zh: a, en: a, ja: a, ru: a, fr: ''}", ":2: text 125 lacks fr, de, ko"},
                             {"125: {zh: a, en: Well, well, ja: a, ru: a, fr: a, de: a, ko: a}",
                              ":1: unknown key 'well' (known: zh, en, ja, ru, fr, de, ko)"},
                             {kText124, ":1: duplicate text id '124', first at texts/a.yaml:1"},
                             {"Ok: {}", ":1: the text id 'Ok' is not a number"},
                         });
}

TEST_F(ProblemsTest, InItems) {
  // The rule for sprites is the reverse of that for packaged templates: here kit is refused and
  // brick is fine. The BagPop case fails because no template is called Box.
  Expect(
      "tables/items/b.yaml",
      {
          {"Box: {sprite: brik}", ":1: unknown sprite 'brik'"},
          {"Box: {sprite: kit}", ":1: an item cannot use the packaged sprite 'kit'"},
          {"Box: {sprite: brick, type: Pop}",
           ":1: unknown item type 'Pop' (known: Normal, BagPop, Tip, Combi, Split)"},
          {"Box: {sprite: brick, type: BagPop}", ":1: the BagPop item 'Box' needs a template of that name"},
          {"Key: {sprite: brick}", ":1: duplicate item 'Key', first at tables/items/a.yaml:1"},
      });
}

TEST_F(ProblemsTest, InTips) {
  Expect("tables/tips/a.yaml", {{"5:\n  - {title: 125, picture: [brick]}", ":2: unknown text '125'"},
                                {"5:\n  - {title: 124, picture: [kit, '=>']}", ":2: unknown sprite '=>'"},
                                {"5:\n  - {title: 124}", ":2: a tip needs a picture"}});
}

TEST_F(ProblemsTest, InArt) {
  // The path runs from 0,9 to 9,9 and down to 9,20. Its line is 4.5 wide by default and so reaches
  // 2.25 further, to -2.25 on the left and 22.25 at the bottom of a 20 by 20 box; data-bleed
  // permits just that. A slice of 11 stands for four borders, and 11 + 11 is more than 20.
  Expect("art/b.svg",
         {
             {"<defs>\n<g id='a'>\n<use href='#b'/></g></defs>", ":3: unknown part '#b'"},
             {"<defs><path id='a' fill='url(#b)'/></defs>", ":1: unknown part '#b'"},
             {"\n<defs><g id='brick'/></defs>", ":2: duplicate id 'brick', first at art/a.svg:1"},
             {"<symbol id='a' viewBox='0 0 20 20'><path d='M0 9h9v11'/></symbol>",
              ":1: 'a' is cut off by its box: left, bottom"},
             {"<symbol id='a' viewBox='0 0 20 20' data-bleed='true'><path d='M0 9h9v11'/></symbol>", ""},
             {"<symbol id='a' viewBox='0 0 20'/>",
              ":1: a symbol needs an id and a viewBox \"x y w h\" with sides of up to 4096"},
             {"<symbol id='a' viewBox='0 0 20 20' data-slice='11'/>",
              ":1: data-slice needs one or four borders that fit into the box"},
             {"<defs><g class='near'/></defs>", ":1: unknown class 'near'"},
             {"<defs><text/></defs>", ":1: <text> is not allowed in art"},
             {"<defs>\n<g></defs>", ":2: bad XML: Start-end tags mismatch"},
         });
}

TEST_F(ProblemsTest, OneRunTellsThemAll) {
  Write("config/Host.json", "{\n  \"url\": ,\n}");
  Write("templates/a/piece.yaml", "\nimage: brik");
  // Templates go by their file name without the folder, so the two pieces collide.
  Write("templates/b/piece.yaml", "");
  Write("templates/Scene.yaml", "base: piece\nanchor: middle");
  // The lines follow the paths in byte order, in which the capital S of Scene comes before the
  // folder a. The mistake in piece is told at its own file and line, with the template that was
  // being built in brackets.
  EXPECT_EQ(Pack(),
            "config/Host.json:2: bad JSON\n"
            "templates/Scene.yaml:2: unknown anchor 'middle'\n"
            "templates/a/piece.yaml:2: unknown sprite 'brik' (in Scene)\n"
            "templates/b/piece.yaml:1: duplicate template 'piece', first at templates/a/piece.yaml:1");
}

}  // namespace
