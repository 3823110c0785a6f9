/*
 * Checks that the game's native types can be reached from scripts under the names, base types and
 * overloads that scripts rely on. One test scans the game's headers with a regular expression and
 * compares the classes found with the type registry and the component list. Others run short
 * scripts against live objects, then compare native state or script globals with expected values.
 * The fixture's set-up registers the types and clears the scene before each test. A script leaves
 * its result in a global variable, so its run is asserted to return an empty failure text before
 * Global reads that variable back.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "LiveTestSupport.h"
#include "engine/reflect/EngineTypeNames.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/ComponentFactory.h"
#include "gameplay/IceCube.h"
#include "gameplay/IceRampChunk.h"
#include "gameplay/Ramp.h"
#include "script/interpreter/runtime/ScriptContext.h"
#include "script/interpreter/values/TypeConversions.h"
#include "script/live/ComponentReflection.h"

using engine::GameObject;
using engine::reflect::Type;
using engine::reflect::TypeRegistry;
using livetest::LiveTest;
using livetest::RunScript;
using WexScript::Value;

namespace {

// Walks the base chain upwards and counts a type as deriving from itself. A null on either side
// gives false, because the loop ends before a null t is compared, so a failed FindType passed
// straight in shows up as a failed expectation instead of a crash.
bool DerivesFrom(const Type* t, const Type* base) {
    for (; t; t = t->BaseType())
        if (t == base) return true;
    return false;
}

// The name includes the leading $ that scripts write. A variable that was not set gives an empty
// Value, so a caller that goes on to use GetType must know that the script assigned it.
Value Global(const std::string& name) {
    auto v = WexScript::ScriptContext::GlobalContext().RootFrame().GetOwnVariable(name);
    return v ? v->currentValue : Value();
}

// Component classes declared in the game's headers: every non-template class
// deriving, directly or through other game classes, from engine::Component.
std::set<std::string> GameComponentClasses() {
    // The sources are looked up beside the content directory. The macro has to name that directory
    // without a trailing slash, because parent_path would then remove just the slash.
    const std::filesystem::path src = std::filesystem::path(SORVELO_CONTENT_DIR).parent_path() / "src";
    // Group 1 is the template prefix, 2 the class name, 3 final and 4 the first base; further
    // bases are not captured. For "class A final : public B<int>" groups 2 and 4 are "A" and
    // "B<int>". A scoped enumeration with an underlying type matches too, but its chain ends at a
    // type such as int, so it drops out below.
    const std::regex decl(R"((template\s*<[^>]*>\s*)?(?:class|struct)\s+(\w+)\s*(final\s*)?:\s*(?:public\s+)?([\w:<>]+))");
    // Keyed by the class name without its namespace, which is why base names are cut down to the
    // same form before they are stored.
    std::map<std::string, std::string> baseOf;
    std::set<std::string> templates;
    for (const char* folder : {"frame", "gameplay", "ui", "services", "remoteconfig"}) {
        if (!std::filesystem::exists(src / folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(src / folder)) {
            if (entry.path().extension() != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            // The regex iterators and their matches point into this string, so it has to be a
            // named variable that outlives the loop.
            const std::string s = text.str();
            for (std::sregex_iterator it(s.begin(), s.end(), decl), end; it != end; ++it) {
                std::string base = (*it)[4];
                // Template arguments go first. Otherwise the search for the last "::" could hit
                // one inside them, and "Foo<ns::Bar>" would become "Bar>" instead of "Foo".
                if (size_t lt = base.find('<'); lt != std::string::npos) base = base.substr(0, lt);
                // Other namespaces are dropped so that "Nivra::Chunk" finds the entry "Chunk". The
                // engine prefix stays, because the final comparison is with the full
                // "engine::Component".
                if (size_t colon = base.rfind("::"); colon != std::string::npos && base.rfind("engine::", 0) != 0)
                    base = base.substr(colon + 2);
                baseOf[(*it)[2]] = base;
                // Templates stay in baseOf so that chains can pass through them, but they are held
                // back from the result.
                if ((*it)[1].matched) templates.insert((*it)[2]);
            }
        }
    }
    std::set<std::string> out;
    for (const auto& [name, base] : baseOf) {
        std::string b = base;
        // Follows bases until one is not declared in the scanned headers. The limit of 16 steps
        // ends a loop that arises when a class and its base share a short name. The count check
        // also keeps operator[] from inserting into the map while it is being iterated.
        for (int depth = 0; depth < 16 && baseOf.count(b); ++depth) b = baseOf[b];
        if (b == "engine::Component" && !templates.count(name)) out.insert(name);
    }
    return out;
}

class GameTypesTest : public LiveTest {};

TEST_F(GameTypesTest, EveryGameComponentClassIsRegisteredBelowBehaviour) {
    const Type* behaviour = TypeRegistry::Instance().FindType(engine::reflect::names::kBehaviour);
    ASSERT_NE(behaviour, nullptr);
    std::set<std::string> classes = GameComponentClasses();
    // An empty scan, for instance from a wrong source path, would leave nothing to compare and let
    // the test pass without checking anything.
    ASSERT_FALSE(classes.empty());
    std::set<std::string> listed;
    for (const WexScript::RegisteredComponent& c : WexScript::RegisteredComponents()) listed.insert(c.shortName);
    std::vector<std::string> missing;
    for (const std::string& name : classes) {
        const Type* t = TypeRegistry::Instance().FindType("Nivra." + name);
        // A class of another namespace (a provider's own) is found by its registration.
        for (const WexScript::RegisteredComponent& c : WexScript::RegisteredComponents())
            if (!t && c.shortName == name) t = c.type;
        // A class must be found, sit below the behaviour type and appear in the component list.
        // Names are collected so that one run reports all the failures together.
        if (!t || !DerivesFrom(t, behaviour) || !listed.count(name)) missing.push_back(name);
    }
    EXPECT_TRUE(missing.empty()) << "component classes without a registration (add a " << (missing.empty() ? "" : missing[0])
                                 << "Reflection.cpp and a line in frame/GameTypeList.h): " << ::testing::PrintToString(missing);
}

TEST_F(GameTypesTest, RegisteredComponentsCanBeAddedByName) {
    for (const char* name : {"Collectible", "Ramp", "IceCube", "GameController", "PlayerController"})
        EXPECT_TRUE(engine::ComponentFactory::IsRegistered(name)) << name;
    GameObject::Create("Host");
    // The script passes the short name, while the type that comes back reports its full name with
    // the Nivra prefix.
    ASSERT_EQ(RunScript("$added = @Host.AddComponent(\"Collectible\");"), "");
    EXPECT_EQ(Global("$added").GetType()->FullName(), "Nivra.Collectible");
}

TEST_F(GameTypesTest, EveryDefaultUsingNamesARegisteredType) {
    for (const std::string& path : WexScript::ScriptContext::DefaultUsings()) {
        SCOPED_TRACE(path);
        TypeRegistry& r = TypeRegistry::Instance();
        // A generic type is registered with its parameter count after a backquote, so a using may
        // match the plain path or the form with one or two parameters.
        EXPECT_TRUE(r.FindType(path) || r.FindType(path + "`1") || r.FindType(path + "`2"));
        // For a path without a dot rfind returns npos, and adding 1 wraps to 0, so the whole path
        // is taken as the short name.
        const std::string shortName = path.substr(path.rfind('.') + 1);
        // Paths that exist just in a generic form are not resolved by short name here.
        if (r.FindType(path)) {
            EXPECT_NE(WexScript::TypeConversions::ResolveType(shortName), nullptr) << shortName;
        }
    }
}

TEST_F(GameTypesTest, SceneAndHookTypesSitBelowTheEngineClasses) {
    TypeRegistry& r = TypeRegistry::Instance();
    const Type* behaviour = r.FindType(engine::reflect::names::kBehaviour);
    const Type* component = r.FindType("Engine.Component");
    const Type* object = r.FindType("Engine.Object");
    ASSERT_TRUE(behaviour && component && object);
    EXPECT_TRUE(DerivesFrom(behaviour, component));
    // This lookup is not asserted first; a missing type makes DerivesFrom return false and fails
    // the expectation.
    EXPECT_TRUE(DerivesFrom(r.FindType("Engine.Transform"), component));
    EXPECT_TRUE(DerivesFrom(r.FindType(engine::reflect::names::kSceneObject), object));
    for (const char* hook : {"WexScript.ScriptHookUpdate", "WexScript.ScriptHookFixedUpdate", "WexScript.ScriptHookOnDisable",
                             "WexScript.ScriptHookOnEnable", "WexScript.ScriptHookOnDestroy"}) {
        SCOPED_TRACE(hook);
        const Type* t = r.FindType(hook);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(DerivesFrom(t, r.FindType("WexScript.ScriptHook")));
        EXPECT_TRUE(DerivesFrom(t, behaviour));
    }
    EXPECT_TRUE(DerivesFrom(r.FindType("Nivra.IceRampChunk"), r.FindType("Nivra.Chunk")));
}

TEST_F(GameTypesTest, GameTypesAreNamedWithoutTheirNamespace) {
    for (const char* name : {"GameController", "HugeNumber", "IceCube", "Ramp", "CamState"}) {
        SCOPED_TRACE(name);
        const Type* t = WexScript::TypeConversions::ResolveType(name);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->FullName(), std::string("Nivra.") + name);
    }
    // Default usings keep their meaning.
    EXPECT_EQ(WexScript::TypeConversions::ResolveType("Debug")->FullName(), engine::reflect::names::kDebug);
    // No game type is shadowed by an engine or platform type of the same short name.
    std::vector<std::string> shadowed;
    for (const Type* t : TypeRegistry::Instance().AllTypes()) {
        // Arrays, generic definitions and types made from a generic one are left out; the check is
        // about types with a plain short name.
        if (t->Namespace() != "Nivra" || t->IsArray() || t->IsGenericTypeDefinition() || t->GenericDefinition()) continue;
        // Compares type pointers, so another type that merely has the same short name counts as
        // shadowing.
        if (WexScript::TypeConversions::ResolveType(t->Name()) != t) shadowed.push_back(t->FullName());
    }
    EXPECT_TRUE(shadowed.empty()) << ::testing::PrintToString(shadowed);
}

TEST_F(GameTypesTest, ConsoleAndDebugWriteToTheLog) {
    ASSERT_EQ(RunScript("Console.WriteLine(\"to the console\"); Debug.LogWarning(\"to the log\");"), "");
    // Count matches whole lines, so this also fails if the text is logged twice or with something
    // added to it.
    EXPECT_EQ(Count("to the console"), 1);
    EXPECT_TRUE(livetest::HasLineContaining(Log(), engine::LogLevel::Warning, "to the log"));
}

TEST_F(GameTypesTest, AScriptTuningFieldChangesWhatTheGameBuilds) {
    auto* chunk = GameObject::Create("Slope")->AddComponent<Nivra::IceRampChunk>();
    // The factor has to be set before Build runs, because the heights checked below come from the
    // segments Build creates.
    ASSERT_EQ(RunScript("@Slope.IceRampChunk.SlopeFactor = 0.5;"), "");
    EXPECT_FLOAT_EQ(chunk->SlopeFactor, 0.5f);
    ASSERT_EQ(RunScript("@Slope.IceRampChunk.Build();"), "");
    const auto& segments = chunk->Segments();
    // Indexes 1 and 2 are read next, so a shorter list must stop the test here.
    ASSERT_GE(segments.size(), 3u);
    // Each segment rises half a unit more than the one before it.
    const Nivra::Ramp* second = segments[1].Get();
    const Nivra::Ramp* third = segments[2].Get();
    ASSERT_TRUE(second && third);
    // With a factor of 0.5 the segment at index 1 rises 1 * 0.5 = 0.5 and the one at index 2 rises
    // 2 * 0.5 = 1.0.
    EXPECT_FLOAT_EQ(second->EndPos.y - second->StartPos.y, 0.5f);
    EXPECT_FLOAT_EQ(third->EndPos.y - third->StartPos.y, 1.0f);
    ASSERT_EQ(RunScript("$rise = @Slope.IceRampChunk.SlopeFactor * 2;"), "");
    EXPECT_DOUBLE_EQ(Global("$rise").AsDouble(), 1.0);
}

TEST_F(GameTypesTest, OverloadedGameMethodsAreChosenByArgumentType) {
    auto* cube = GameObject::Create("Stack")->AddComponent<Nivra::IceCube>();
    Frames(1);
    // Read after one frame has run and used as the base, so the test does not depend on the
    // starting capacity.
    const int start = cube->PlateformCapacity();
    // bool: a collectible's worth (5, or 7 for a bonus one at the default
    // 1.5 multiplier); a number: that many whole units.
    struct Case {
        const char* call;
        int gain;
    };
    // A bonus gives 5 * 1.5 = 7.5, cut to 7, and 2.7 is cut to 2. The last case passes a
    // comparison, which shows that the overload follows the type of the evaluated argument and not
    // how it is written.
    const Case cases[] = {{"IncreaseCapacity(false)", 5}, {"IncreaseCapacity(true)", 7}, {"IncreaseCapacity(3)", 3},
                          {"IncreaseCapacity(2.7)", 2}, {"IncreaseCapacity(1 == 1)", 7}};
    // The cube is shared by the cases, so the gains add up: start plus 5, 12, 15, 17 and finally
    // 24.
    int expected = start;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        ASSERT_EQ(RunScript(std::string("@Stack.IceCube.") + c.call + ";"), "");
        expected += c.gain;
        EXPECT_EQ(cube->PlateformCapacity(), expected);
    }
    ASSERT_EQ(RunScript("$cap = @Stack.IceCube.PlateformCapacity;"), "");
    EXPECT_EQ(Global("$cap").AsInt64(), expected);
}

TEST_F(GameTypesTest, HugeNumberReachesScriptsAsAValueType) {
    struct Case {
        const char* script;
        const char* text;
    };
    // The number after # counts factors of a thousand, so "4#1" prints as 4k, and 999 + 1 carries
    // over to 1k. In the last case b is changed after being copied from a; a still prints 5, as a
    // value type requires.
    const Case cases[] = {
        {"HugeNumber h = new HugeNumber(); h.Set(1500.0); $t = h.ToString();", "1.5k"},
        {"HugeNumber h = new HugeNumber(); h.Set(\"2#2\"); $t = h.ToPreciseString();", "2#2"},
        {"HugeNumber h = new HugeNumber(); h.Set(3.0, 1); $t = h.ToString();", "3k"},
        {"$t = (new HugeNumber(999.0) + new HugeNumber(1.0)).ToString();", "1k"},
        {"$t = HugeNumber.FromString(\"4#1\").ToString();", "4k"},
        {"HugeNumber a = new HugeNumber(5.0); HugeNumber b = a; b.Set(7.0); $t = a.ToString();", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ASSERT_EQ(RunScript(c.script), "");
        EXPECT_EQ(Global("$t").AsString(), c.text);
    }
}

// Enumeration values are static members of their type, the way scripts
// pass them to game methods; they cannot be assigned.
TEST_F(GameTypesTest, EnumerationValuesAreReadOnlyStaticMembersOfTheirType) {
    struct Case {
        const char* expression;
        const char* type;
        int64_t value;
    };
    const Case cases[] = {
        {"HapticTypes.Success", "Nivra.HapticTypes", 4},
        {"ScreenType.EndScreen", "Nivra.ScreenType", 2},
        {"CamState.Game", "Nivra.CamState", 1},
        {"SupportedLanguage.French", "Nivra.SupportedLanguage", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        ASSERT_EQ(RunScript(std::string("$e = ") + c.expression + ";"), "");
        Value v = Global("$e");
        // Must come before GetType, whose result is dereferenced on the next line.
        ASSERT_FALSE(v.IsNull());
        EXPECT_EQ(v.GetType()->FullName(), c.type);
        EXPECT_EQ(v.AsInt64(), c.value);
    }
    ASSERT_EQ(RunScript("$same = ScreenType.EndScreen == ScreenType.EndScreen; $other = ScreenType.EndScreen == ScreenType.ChestRoom;"),
              "");
    EXPECT_TRUE(Global("$same").AsBool());
    EXPECT_FALSE(Global("$other").AsBool());
    EXPECT_NE(RunScript("ScreenType.EndScreen = ScreenType.ChestRoom;"), "");
    // Reads the member again after the refused assignment to show that its value is still 2.
    ASSERT_EQ(RunScript("$e = ScreenType.EndScreen;"), "");
    EXPECT_EQ(Global("$e").AsInt64(), 2);
}

}  // namespace

// The fixture lives in the unnamed namespace closed above, whose names remain visible to the rest
// of this source file.
TEST_F(GameTypesTest, StrokeRecordsReachScriptsAsValueTypes) {
    struct Case {
        const char* script;
        const char* text;
    };
    // The weights 1, 10 and 100 keep the fields apart: 1.5 + 2 * 10 + 3 * 100 = 321.5, so swapped
    // constructor arguments would change the sum. The Count reads also show that new records start
    // with empty lists rather than null ones.
    const Case cases[] = {
        {"ReplayVertex v = new ReplayVertex(1.5f, 2f, 3f); $t = (v.t + v.x * 10 + v.y * 100).ToString();", "321.5"},
        {"ReplayVertex v = new ReplayVertex(); $t = (v.t + v.x + v.y).ToString();", "0"},
        {"Replay r = new Replay(); r.LevelIndex = 4; $t = (r.LevelIndex + r.Strokes.Count).ToString();", "4"},
        {"ReplayStroke s = new ReplayStroke(); $t = s.Verts.Count.ToString();", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ASSERT_EQ(RunScript(c.script), "");
        EXPECT_EQ(Global("$t").AsString(), c.text);
    }
}
