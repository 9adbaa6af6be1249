/*
 * Loads scenes from YAML text into component classes declared here and checks the resulting
 * fields, references, templates, events and prefabs, and the messages for mistakes. The KK_ macros
 * make the enum, record and classes known to the loader by name. Load works on the text of one
 * scene; AddDocument supplies further documents, such as prefabs and templates, that scenes refer
 * to.
 */
#include "engine/scene/describe.h"
#include "support/scene_test.h"

namespace kk {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

enum class Mood { Calm, Cross };
KK_ENUM(Mood, Calm, Cross);

struct Perch {
  Ref<Object> where;
  float height = 7;
};
// The order of the fields here is also the order of values in the short list form: [., 2] sets
// where to the object itself and height to 2.
KK_RECORD(Perch, where, height);

// Has one field for each kind of value the reader must convert, and two methods for events to
// call.
struct Bird : Component {
  void Feed(int seeds) { eaten += seeds; }
  void Follow(Ref<Bird> other) { mate = other; }

  int eaten = 0;
  Mood mood = Mood::Calm;
  Ref<Bird> mate;
  std::vector<Ref<Bird>> flock;
  std::vector<Perch> perches;
  Ref<Object> egg;
  Vec2 nest;
  Curve song;
  Color tint;
  AudioClip call;
  Event<int> onPeck;
};
// Methods are listed beside the fields, so that an event in a scene can name them.
KK_CLASS(Bird, Component, eaten, mood, mate, flock, perches, egg, nest, song, tint, call, onPeck,
         Feed, Follow);

// Inherits Bird's fields in the file too, and is found where a Bird is asked for.
struct Parrot : Bird {
  std::string word;
};
KK_CLASS(Parrot, Bird, word);

using SceneFile = test::SceneTest;

TEST_F(SceneFile, ReadsFieldsOfEveryKind) {
  const AudioClip tweet = AddClip("tweet");
  world.package().Add("common", "Nest", Mark{Rect::FromCenter({3, 4}, {1, 1})});
  Load(R"(
objects:
  Polly:
    position: [1, 1]
    Parrot: {word: hi, mood: Cross, mate: /Tree/B, flock: /Tree/*, nest: local(Nest), call: tweet,
             perches: [{where: ../Tree}, [., 2]], song: [[0, 0], [2, 4]], tint: ff000080}
  Tree:
    children: {A: {Bird: {}}, Twig: {}, B: {Parrot: {enabled: false}}}
)");
  const auto polly = Find<Parrot>("Polly");
  EXPECT_EQ(polly->word, "hi");
  EXPECT_EQ(polly->mood, Mood::Cross);
  // The star takes the children that have a Bird, in order. Twig has none and is skipped; B counts
  // although it is a Parrot and disabled.
  EXPECT_THAT(polly->flock, ElementsAre(Find<Bird>("A"), polly->mate));
  EXPECT_FALSE(polly->mate->Enabled());
  // The mark's centre (3, 4), less Polly's position (1, 1).
  EXPECT_EQ(polly->nest, Vec2(2, 3));
  EXPECT_EQ(polly->call, tweet);
  EXPECT_EQ(polly->perches.at(0).where, Find("Tree"));
  // The first perch gives no height and keeps the default of its class.
  EXPECT_EQ(polly->perches.at(0).height, 7);
  EXPECT_EQ(polly->perches.at(1).height, 2);
  // Between the keys (0, 0) and (2, 4) the curve is straight: 0.5 * 4 / 2 = 1.
  EXPECT_FLOAT_EQ(polly->song.Evaluate(0.5f), 1);
  EXPECT_NEAR(polly->tint.a, 0.5, 0.01);
}

TEST_F(SceneFile, TemplatesMergeRepeatAndSubstitute) {
  AddDocument("templates", "birds",
              "templates: {bird: {with: {says: caw}, Parrot: {word: $says}}}");
  Load(R"(
templates:
  fed: {use: bird, Parrot: {eaten: $index}, children: {$(name)Tail: {tag: $parent}}}
objects:
  Bird$i: {each: 1..2, use: fed}
  $i: {each: [{i: Loud, says: HEY, spot: [2, 3]}], use: fed, position: $spot}
)");
  // $index counts from 0 although $i counts from 1, so Bird2 gets 1.
  EXPECT_EQ(Find<Parrot>("Bird2")->eaten, 1);
  // The template's own value under "with" is a default. Loud's value for the same name replaces
  // it.
  EXPECT_EQ(Find<Parrot>("Bird2")->word, "caw");
  // In a child's key, $(name) is still the name of the object around it.
  EXPECT_EQ(Find("/Bird1/Bird1Tail")->tag, "Bird1");
  EXPECT_EQ(Find<Parrot>("Loud")->word, "HEY");
  EXPECT_EQ(Find("Loud")->Position(), Vec3(2, 3, 0));
}

TEST_F(SceneFile, EventsCallHandlersAndSetFields) {
  Load(R"(
objects:
  A: {Bird: {onPeck: [Bird.Feed, /B/Bird.Feed(5), /B/Parrot.word(ow), /B/Object.SetActive(false)]}}
  B: {Parrot: {}}
)");
  const auto a = Find<Bird>("A");
  int heard = 0;
  a->onPeck.Add([&](int seeds) { heard += seeds; });
  // A handler without an argument gets the event's value, one with brackets its fixed value. A
  // eats 2 and then 1, B eats 5 each time, even after the first call has made it inactive.
  a->onPeck(2);
  // Drops the listeners added in code and keeps those from the file.
  a->onPeck.RemoveAdded();
  a->onPeck(1);

  EXPECT_EQ(heard, 2);
  EXPECT_EQ(a->eaten, 3);
  EXPECT_EQ(Find<Parrot>("B")->eaten, 10);
  EXPECT_EQ(Find<Parrot>("B")->word, "ow");
  EXPECT_FALSE(Find("B")->IsActive());
}

TEST_F(SceneFile, CopiesPointIntoThemselvesAndKeepOuterReferences) {
  AddDocument("prefab", "Egg", "objects: {Egg: {tag: fragile}}");
  Load(R"(
objects:
  Hen: {Bird: {egg: "prefab:Chick"}}
prefabs:
  Chick:
    Bird: {flock: [/Hen, Twin], perches: {where: Twin}, onPeck: Twin/Bird.Follow(.), egg: "prefab:Egg"}
    children: {Twin: {Bird: {}}}
)");
  // A prefab isn't part of the scene, not even among its inactive objects.
  EXPECT_FALSE(FindObject("Chick", Among::All));

  const auto chick = Instantiate(Find<Bird>("Hen")->egg)->Get<Bird>();
  const auto twin = Find<Bird>("/Chick/Twin");
  chick->onPeck(0);
  EXPECT_TRUE(twin->IsRunning());
  // References within the prefab lead to the copy's own parts, while /Hen, outside it, still leads
  // to the one Hen.
  EXPECT_THAT(chick->flock, ElementsAre(Find<Bird>("Hen"), twin));
  EXPECT_EQ(chick->perches.at(0).where, twin->object());
  // The dot in Follow(.) was the prefab itself and has become the copy.
  EXPECT_EQ(twin->mate, chick);
  EXPECT_EQ(chick->egg->tag, "fragile");
}

TEST_F(SceneFile, PrefabsMayReferToThemselvesAndToEachOther) {
  AddDocument("prefab", "Hen", "objects: {Hen: {Bird: {mate: 'prefab:Hen', egg: 'prefab:Egg'}}}");
  AddDocument("prefab", "Egg", "objects: {Egg: {Bird: {mate: 'prefab:Hen'}}}");
  const Ref<Object> prefab = scenes::FindPrefab("Hen");
  const Ref<Bird> hen = Instantiate(prefab)->Get<Bird>();
  // A reference to its own prefab is one into itself, so the copy's mate is the copy. The egg
  // wasn't copied, and its mate is still the prefab.
  EXPECT_EQ(hen->mate, hen);
  EXPECT_EQ(hen->egg->Get<Bird>()->mate, prefab->Get<Bird>());
}

// A sprite stands where it was drawn; one from a shared drawing must be told where to stand, or it
// is lost far out of the scene.
TEST_F(SceneFile, SharedSpritesNeedAPlace) {
  AddSprite("Hand", {1, 1}, {2, -11});
  AddSprite("Nail", {1, 1}, {2.5f, -10});
  world.package().Add("lawn", std::make_shared<const SpriteData>(SpriteData{
                                  .name = "Ball", .bounds = {0, 0, 1, 1}, .drawnAt = {1, 2}}));
  const auto load = [&](const std::string& text) {
    // The scene belongs to the package "lawn", as Ball does, so Ball is its own sprite; Hand and
    // Nail are shared ones.
    world.LoadNow({"Lawn", "scene", "lawn", "Lawn.scene.yaml", text}, LoadMode::Single);
  };
  load(R"(
objects:
  Ball: {sprite: Ball}
  Hint: {position: [1, 0], children: {Finger: {sprite: Hand, position: [0, 1]}}}
  Card: {sprite: Hand, at: [3, 3], children: {Tip: {sprite: Nail}}}
)");
  EXPECT_EQ(Find("Ball")->Position(), Vec3(1, 2, 0));
  EXPECT_EQ(Find("Finger")->Position(), Vec3(1, 1, 0));
  // Card is placed by 'at', and Tip keeps its drawn offset from it: (2.5, -10) less (2, -11) is
  // (0.5, 1), added to (3, 3).
  EXPECT_EQ(Find("Tip")->Position(), Vec3(3.5f, 4, 0));

  // A parent with a plain position doesn't place the hand, and neither does a parent whose sprite
  // comes from the scene's own drawing.
  for (const char* objects : {"{Hint: {position: [1, 0], children: {Finger: {sprite: Hand}}}}",
                              "{Ball: {sprite: Ball, children: {Finger: {sprite: Hand}}}}"}) {
    EXPECT_THAT([&] { load(std::string("objects: ") + objects); },
                ThrowsMessage<Error>(HasSubstr("'Hand' is drawn elsewhere, so it needs 'at'")));
  }
  // The root of a prefab may go without a place.
  EXPECT_NO_THROW(load("{objects: {}, prefabs: {Puff: {sprite: Hand}}}"));
}

TEST_F(SceneFile, MistakesNameTheirLineAndTheNearestRightName) {
  AddClip("tweet");
  Load("objects: {Old: {}}");
  const std::pair<const char*, const char*> cases[] = {
      {"{Brid: {}}", "unknown class 'Brid'; did you mean 'Bird'?"},
      {"{Bird: {mod: Calm}}", "did you mean 'mood'?"},
      {"{Bird: {mood: Crass}}", "did you mean 'Cross'?"},
      {"{Bird: {call: twet}}", "did you mean 'tweet'?"},
      {"{Bird: {mate: /Tre}}", "did you mean 'Tree'?"},
      {"{Bird: {mate: /Tree}}", "'/Tree' has no Bird"},
      {"{Bird: {onPeck: Bird.Fed}}", "did you mean 'Feed'?"},
      {"{Bird: {onPeck: Bird.Follow}}", "needs an argument"},
      {"{Bird: {eaten: 1, eaten: 2}}", "duplicate key 'eaten'"},
      {"{Bird: {eaten: 1.5}}", "whole number"},
      {"{postion: [1, 2]}", "did you mean 'position'?"},
      {"{sprite: Nothing}", "unknown sprite"},
      {"{tag: $nme}", "did you mean 'name'?"},
      {"{each: 1..2}", "duplicate object"},
  };
  for (const auto& [body, message] : cases) {
    // Puts each faulty body on the third line, which the start of the message must name. Tree is
    // there for the cases that refer to it.
    const std::string text = std::string("objects:\n  Tree: {}\n  A: ") + body;
    EXPECT_THAT([&] { Load(text); },
                ThrowsMessage<Error>(AllOf(HasSubstr("Test.scene.yaml:3: "), HasSubstr(message))));
  }
  EXPECT_THROW(Load("{templates: {a: {use: a}}, objects: {A: {use: a}}}"), Error);
  std::string doubling = "v0: [x]";
  // Each variable holds the one before it twice, so v18 would unfold to 2^18 = 262,144 entries
  // from a short text. The loader must refuse it, as it does the template and the anchor that
  // contain themselves.
  for (int i = 0; i < 18; ++i) doubling += fmt::format(", v{1}: [$v{0}, $v{0}]", i, i + 1);
  EXPECT_THROW(Load("objects: {A: {with: {" + doubling + "}}}"), Error);
  EXPECT_THROW(Load("objects: &loop {A: {children: *loop}}"), Error);
  // None of the failed loads has touched the scene that was there before.
  EXPECT_TRUE(FindObject("Old"));
}

}  // namespace
}  // namespace kk
