/*
 * Checks how scripts find scene objects and components, and what they get when the target is
 * missing, inactive or destroyed. Each test builds objects natively, runs script text against them
 * by path or name, and reads the outcome from global variables or from the returned failure text.
 * The fixture's base class clears the scene around each test, so object names can be reused
 * between tests.
 */
#include "LiveTestSupport.h"
#include "engine/scene/Transform.h"
#include "gameplay/IceRampChunk.h"
#include "gameplay/Ramp.h"
#include "script/interpreter/runtime/ScriptContext.h"

using engine::GameObject;
using livetest::LiveTest;
using livetest::RunScript;
using WexScript::Value;

namespace {

class ScenePathTest : public LiveTest {
protected:
    static Value Global(const std::string& name) {
        auto v = WexScript::ScriptContext::GlobalContext().RootFrame().GetOwnVariable(name);
        return v ? v->currentValue : Value();
    }
    // Turns a null into the text "null", so an expectation on a string fails with a readable
    // value.
    static std::string Text(const std::string& name) {
        Value v = Global(name);
        return v.IsNull() ? "null" : v.AsString();
    }
};

TEST_F(ScenePathTest, PathsAndNamesFindLiveObjects) {
    GameObject* root = GameObject::Create("Root");
    // The inner Create runs first because its transform is the parent argument, which gives the
    // hierarchy Root/Branch/Leaf.
    GameObject::Create("Leaf", GameObject::Create("Branch", root->transform())->transform());
    struct Case {
        const char* script;
        const char* expected;
    };
    // Covers a slash path from the root, a lookup of a nested object by its name alone, a bare
    // identifier without @, and a search relative to a transform.
    const Case cases[] = {
        {"$t = @Root.name;", "Root"},
        {"$t = @Root/Branch/Leaf.name;", "Leaf"},
        {"$t = @Branch.transform.parent.gameObject.name;", "Root"},
        {"$t = Root.name;", "Root"},
        {"$t = @Root.transform.Find(\"Branch/Leaf\").name;", "Leaf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ASSERT_EQ(RunScript(c.script), "");
        EXPECT_EQ(Text("$t"), c.expected);
    }
}

TEST_F(ScenePathTest, MissingOrInactiveObjectsFailWithTheEngineName) {
    GameObject::Create("Off")->SetActive(false);
    struct Case {
        const char* script;
        const char* failure;
    };
    // An inactive object fails in the same way as a missing one, and the message repeats the whole
    // path, child part included. A bare name takes another route and is reported as an identifier.
    const Case cases[] = {
        {"$t = @Missing;", "Invalid Engine path @Missing"},
        {"$t = @Off;", "Invalid Engine path @Off"},
        {"$t = @Off/Child;", "Invalid Engine path @Off/Child"},
        {"$t = NoSuchObject;", "Invalid identifier NoSuchObject"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_NE(RunScript(c.script).find(c.failure), std::string::npos) << RunScript(c.script);
    }
}

TEST_F(ScenePathTest, ADestroyedObjectFailsByPathAndThroughAHeldValue) {
    GameObject::Create("Temp")->AddComponent<Nivra::IceRampChunk>();
    // The object and its component are stored before the destroy, so that references held by a
    // script can be tested as well as paths.
    ASSERT_EQ(RunScript("$held = @Temp; $heldChunk = @Temp.IceRampChunk; GameObject.Destroy(@Temp);"), "");
    ASSERT_EQ(RunScript("$t = $held.name;"), "");  // destroys wait for the end of the frame
    Frames(1);
    // After the frame the path fails as if the object had not existed, while a held value fails
    // with a message that names its type.
    EXPECT_NE(RunScript("$t = @Temp.name;").find("Invalid Engine path @Temp"), std::string::npos);
    EXPECT_NE(RunScript("$t = $held.name;").find("Object of type Engine.GameObject was destroyed"), std::string::npos);
    EXPECT_NE(RunScript("$heldChunk.SlopeFactor = 1;").find("Object of type Nivra.IceRampChunk was destroyed"),
              std::string::npos);
    // The callback is valid and has a matching parameter, so the failure comes from the destroyed
    // target.
    const std::string hookOnDead = RunScript("void none(GameObject g) { } ScriptHook.SetHook($held, \"Update\", none);");
    EXPECT_NE(hookOnDead.find("Invalid Hook target"), std::string::npos) << hookOnDead;
}

TEST_F(ScenePathTest, AComponentClassNameOnAnObjectGivesItsComponentOrNull) {
    GameObject::Create("Chunk")->AddComponent<Nivra::IceRampChunk>();
    GameObject::Create("Bare");
    ASSERT_EQ(RunScript("$c = @Chunk.IceRampChunk; $none = @Bare.IceRampChunk; $byCall = @Chunk.GetComponent(\"IceRampChunk\");"),
              "");
    EXPECT_EQ(Global("$c").GetType()->FullName(), "Nivra.IceRampChunk");
    EXPECT_TRUE(Global("$none").IsNull());
    // Access by class name and GetComponent must give the same component instance, not just two of
    // the same type.
    EXPECT_TRUE(Global("$c").SameInstance(Global("$byCall")));
    // Any other name on a scene object is a missing component, not a failure.
    ASSERT_EQ(RunScript("$t = @Bare.NoSuchMember;"), "");
    EXPECT_TRUE(Global("$t").IsNull());
    // The lenient rule covers the scene object itself; an unknown member on its transform is an
    // error.
    EXPECT_NE(RunScript("$t = @Bare.transform.NoSuchMember;").find("Invalid Member NoSuchMember on Engine.Transform"),
              std::string::npos);
}

TEST_F(ScenePathTest, EngineClassesAreNamedWithoutTheirNamespace) {
    GameObject::Create("Root");
    // A Transform is assigned to a Component variable, and name on it gives the name of the owning
    // object.
    ASSERT_EQ(RunScript("Transform t = @Root.transform; $n = t.gameObject.name; Color c = new Color(1, 0, 0);"
                        "$red = c.r; Component k = t; $same = k.name;"),
              "");
    EXPECT_EQ(Text("$n"), "Root");
    EXPECT_EQ(Text("$same"), "Root");
    EXPECT_FLOAT_EQ(Global("$red").AsSingle(), 1);
}

TEST_F(ScenePathTest, TransformsReadAndWriteThroughProperties) {
    GameObject* go = GameObject::Create("Mover");
    // Translate adds 1 to x after the position is set, so (1, 2, 3) becomes (2, 2, 3). The result
    // is checked on the native transform and through the script's own read.
    ASSERT_EQ(RunScript("@Mover.transform.position = new Vector3(1, 2, 3); @Mover.transform.Translate(new Vector3(1, 0, 0));"
                  "$x = @Mover.transform.position.x;"),
              "");
    EXPECT_FLOAT_EQ(go->transform()->position().x, 2);
    EXPECT_FLOAT_EQ(go->transform()->position().y, 2);
    EXPECT_FLOAT_EQ(Global("$x").AsSingle(), 2);
}

}  // namespace
