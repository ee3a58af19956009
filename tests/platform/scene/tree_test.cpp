/*
 * Covers node trees as data and as objects: templates, clones, inheritance, error messages,
 * searches, messages and poses. The fixture prepares a template whose component refers to its own
 * child and to another template, and the cases then clone it, build upon it or set it against
 * scene nodes. Templates stay outside the scene and get no steps, which several expectations rely
 * on.
 */
#include "platform/scene/scene.h"
#include "support/platform/engine_test.h"

namespace platform {
namespace {

using testing::ElementsAre;

// The gap between 0 and 7 lets a test offer a number that belongs to neither name.
NAMED_ENUM(Mood, Calm, Wild = 7);

struct Leash {
  void DeclareFields(Fields& fields) { fields("to", to)("length", length); }
  Handle<Node> to;
  float length = 0;
};

struct Dog : Component {
  void DeclareFields(Fields& fields) override { fields("mood", mood)("mate", mate)("leashes", leashes); }
  // Records what the component sees at its first step: true only if the reference is already
  // resolved and the other dog already has its mood.
  void OnCreated() override { mateWasWild = mate && mate->mood == Mood::Wild; }

  Mood mood = Mood::Calm;
  Handle<Dog> mate;
  std::vector<Leash> leashes;
  bool mateWasWild = false;
};

/// Takes the message "Bark" and notes who heard what.
struct Ear : Component {
  // The return value says whether the message was taken. A "Bark" must carry a string, or std::get
  // throws, and the list must have been set before.
  bool OnMessage(const Message& message) override {
    if (message.name != "Bark") return false;
    heard->push_back(Name() + " " + std::get<std::string>(message.argument));
    return true;
  }
  std::vector<std::string>* heard = nullptr;
};

struct Trees : EngineTest {
  Trees() {
    // Order matters: the type must be known before JSON names it, and "post" must exist before
    // "pack" points at it.
    RegisterComponents<Dog>();
    BuildTemplate("post", R"({"name": "post"})");
    pack = BuildTemplate("pack", R"({"name": "pack",
      "components": [{"type": "Dog", "mate": "pup", "leashes": [{"to": "/pup", "length": 2}, {"to": "@post"}]}],
      "children": [{"name": "pup", "position": [1, 0, 0], "components": [{"type": "Dog", "mood": "Wild"}]}]})");
  }
  // Does not keep the template alive: it goes empty once the assets are cleared.
  Handle<Node> pack;
};

TEST_F(Trees, ACloneIsWholeBeforeItsFirstStepAndPointsIntoItself) {
  // The template's dog has a wild mate too, so false here means that its creation step never ran.
  EXPECT_FALSE(pack->Get<Dog>()->mateWasWild);
  EXPECT_FALSE(Scenes::FindNode("pack"));

  Node& clone = pack->Clone();
  const Dog& dog = *clone.Get<Dog>();
  EXPECT_TRUE(dog.mateWasWild);
  // References inside the template are redirected to the matching node of the clone, whereas one
  // to another template stays as it is.
  EXPECT_EQ(dog.mate, clone.Find("pup")->Get<Dog>());
  EXPECT_EQ(dog.leashes.at(0).to, clone.Find("pup"));
  EXPECT_EQ(dog.leashes.at(0).length, 2);

  assets.clear();
  EXPECT_FALSE(pack);
  EXPECT_EQ(dog.leashes.at(1).to->Name(), "post") << "a clone keeps the templates it points at";
  // Cloning a tree into its own child must not copy the copy: the result has two nodes, like the
  // tree it came from.
  EXPECT_EQ(clone.Clone(clone.Find("pup")).Tree().size(), 2u);
}

TEST_F(Trees, ANodeBuiltOnATemplateChangesWhatItInherits) {
  // A child with a known name changes the inherited one, and an unknown name adds a child. The pup
  // therefore keeps its position and its single Dog, now with mood 0, which is Calm, and that
  // change is in place before the creation step looks at it.
  Node& node = Build(R"({"template": "pack", "name": "mine", "children": [
    {"name": "pup", "components": [{"type": "Dog", "mood": 0}]}, {"name": "stray"}]})");
  EXPECT_EQ(node.ChildCount(), 2);
  EXPECT_EQ(node.Find("pup")->GetAll<Dog>().size(), 1u);
  EXPECT_EQ(node.Find("pup")->Position(), kRight);
  EXPECT_FALSE(node.Get<Dog>()->mateWasWild);
}

TEST_F(Trees, AFaultNamesItsPlaceAndLeavesNothing) {
  // A message leads from the outside in: node path, component, field, index in a list, then the
  // reason.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"name": "a", "children": [{"name": "b", "scale": [1, 2]}]})", "a/b: scale: expected a list of 3"},
      {R"({"name": "a", "children": [{"name": "b", "template": "gone"}]})",
       "a/b: the test has no asset gone"},
      {R"({"name": "a", "template": "gone"})", "a: the test has no asset gone"},
      {R"({"name": "a", "components": [{"type": "Cat"}]})", "a: expected a component type, found \"Cat\""},
      {R"({"name": "a", "components": [{"type": "Dog", "mod": 1}]})", "a: Dog: there is no field \"mod\""},
      {R"({"components": [{"type": "Dog", "mood": 3}]})", "mood: expected one of Calm Wild"},
      {R"({"components": [{"type": "Dog", "leashes": [{}, {"to": "x"}]}]})",
       "leashes: 1: to: there is no node"},
      {R"({"components": [{"type": "Dog", "mate": "@post"}]})", "expected a node with a Dog"},
      {R"({"layer": "Nowhere"})", "expected a layer"},
      {"{\n\"name\": }", "line 2"},
  };
  for (const auto& [json, message] : cases) {
    EXPECT_THAT([&] { Build(json); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)));
    // Nodes built before the fault was found must not remain in the scene.
    EXPECT_TRUE(Scenes::Roots().empty());
  }
}

TEST_F(Trees, SearchesAndMessagesFindActiveNodesInCreationOrder) {
  std::vector<std::string> heard;
  Node &a = Node::Create("a"), &b = Node::Create("b");
  Node &first = Node::Create("twin", a), &second = Node::Create("twin", b),
       &hidden = Node::Create("hidden", b);
  for (Node* node : {&a, &b, &first, &second, &hidden}) node->Add<Ear>().heard = &heard;
  // Tagged in a different order than created, to show that the results follow creation.
  for (Node* node : {&b, &hidden, &a}) node->SetTag("Player");
  hidden.SetActive(false);

  EXPECT_EQ(Scenes::FindNode("twin"), Handle<Node>(first));
  EXPECT_EQ(Scenes::FindNode("b/twin"), Handle<Node>(second));
  EXPECT_EQ(Scenes::FindNode("/b/twin"), Handle<Node>(second));
  // In turn: an inactive node, the same by its path, a path in the wrong order, a name that is not
  // at the top, and a child that does not exist.
  for (const char* path : {"hidden", "b/hidden", "twin/b", "/twin", "b/twin/x"}) {
    EXPECT_FALSE(Scenes::FindNode(path)) << path;
  }
  EXPECT_THAT(Scenes::FindAllWithTag("Player"), ElementsAre(Handle<Node>(a), Handle<Node>(b)));
  // Takes its child out of the search as well, so the twin under the other parent is found.
  a.SetActive(false);
  EXPECT_EQ(Scenes::FindNode("twin"), Handle<Node>(second));
  EXPECT_EQ(Scenes::FindWithTag("Player"), Handle<Node>(b));
  a.SetActive(true);

  EXPECT_TRUE(first.Send({"Bark", std::string("1")}));
  EXPECT_FALSE(first.Send({"Mew", std::string("2")}));
  EXPECT_FALSE(hidden.Send({"Bark", std::string("3")}));
  b.Broadcast({"Bark", std::string("4")});
  Scenes::Broadcast({"Bark", std::string("5")});
  // Send reaches the node alone, a broadcast also its descendants, parent before child. The
  // inactive node hears nothing, and "Mew" is taken by nobody.
  EXPECT_THAT(heard, ElementsAre("twin 1", "b 4", "twin 4", "a 5", "twin 5", "b 5", "twin 5"));
}

TEST_F(Trees, PosesComposeAndSurviveANewParent) {
  Node& top = Build(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2],
                        "children": [{"name": "tip", "position": [0, 0, 1]}]})");
  Node& tip = top.Child(0);
  // The scale turns the offset of 1 into 2, and the quarter turn carries it from +z to +x: 10 + 2.
  EXPECT_LT(glm::distance(tip.Position(), Vec3(12, 0, 0)), 1e-4f);
  // Moves the parent after the child's pose has been read, so a pose remembered from before would
  // be noticed.
  top.SetPosition({0, 5, 0});
  EXPECT_LT(glm::length(TransformPoint(tip.WorldToLocal(), {2, 5, 0})), 1e-4f);

  // A node cannot go below its own descendant, and a template cannot join a scene node.
  EXPECT_THROW(top.SetParent(tip), std::invalid_argument);
  EXPECT_THROW(pack->SetParent(top), std::invalid_argument);
  // Detaching keeps the pose in the world, so the parent's position, turn and scale pass into the
  // node's own local values.
  tip.SetParent(nullptr);
  EXPECT_LT(glm::distance(tip.LocalPosition(), Vec3(2, 5, 0)), 1e-4f);
  EXPECT_LT(glm::distance(tip.Forward(), kRight), 1e-4f);
  EXPECT_EQ(tip.LocalScale(), Vec3(2, 2, 2));
}

}  // namespace
}  // namespace platform
