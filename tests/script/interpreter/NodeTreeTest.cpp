// Syntax nodes built by hand: the evaluation core (error lines, frames,
// flow marks, variables), callables entered from native code, the cleanup
// set and the scene hooks.
#include <gtest/gtest.h>

#include "ScriptFixtures.h"
#include "engine/core/Log.h"
#include "script/interpreter/bridge/MemberAccessNode.h"
#include "script/interpreter/nodes/AssignmentNode.h"
#include "script/interpreter/nodes/BinaryOperatorNode.h"
#include "script/interpreter/nodes/BreakNode.h"
#include "script/interpreter/nodes/ExpressionsListNode.h"
#include "script/interpreter/nodes/FunctionNode.h"
#include "script/interpreter/nodes/IdentifierNode.h"
#include "script/interpreter/nodes/LitteralNode.h"
#include "script/interpreter/nodes/LocalVariableDefinition.h"
#include "script/interpreter/nodes/LoopNode.h"
#include "script/interpreter/nodes/ReturnNode.h"
#include "script/interpreter/nodes/StatementsListNode.h"
#include "script/interpreter/nodes/SwitchSection.h"
#include "script/interpreter/runtime/ExecutionGuard.h"
#include "script/interpreter/runtime/ICleanable.h"
#include "script/interpreter/runtime/SceneBridge.h"
#include "script/interpreter/runtime/ScriptContext.h"
#include "script/interpreter/values/ScriptException.h"
#include "script/interpreter/values/TypeConversions.h"

using namespace WexScript;
using engine::reflect::Builtins;

namespace {

// The line number defaults to 1 and matters only to tests that compare error lines, which give
// each node its own number.
NodePtr Lit(Value v, int line = 1) { return std::make_shared<LitteralNode>(line, std::move(v)); }
NodePtr Id(const char* name, int line = 1) { return std::make_shared<IdentifierNode>(line, name); }

// Keeps the capture's order and drops the other levels, so comparing the whole vector also catches
// an extra line or a wrong order.
std::vector<std::string> Errors(const engine::LogCapture& cap) {
    std::vector<std::string> out;
    for (const auto& l : cap.Lines())
        if (l.level == engine::LogLevel::Error) out.push_back(l.text);
    return out;
}

// Each test gets a new context and so a new root frame, but the cleanup set and the scene hooks
// are static: a test that touches those must leave them empty itself.
class NodeTree : public ::testing::Test {
protected:
    void SetUp() override { scriptfixtures::RegisterAll(); }
    ScriptContext context;
    // A reference into context, so context has to stay declared above it.
    ExecutionContext& root = context.RootFrame();
    // Held for the whole test because the tests evaluate nodes directly. Being declared last, it
    // is released before the context is destroyed.
    ExecutionGuard::Entry entry;
};

TEST_F(NodeTree, FailuresWriteOneLinePerEnclosingNodeInnermostFirstAndListsAreMuted) {
    auto list = std::make_shared<StatementsListNode>(1);
    list->statements.push_back(std::make_shared<LocalVariableDefinition>(1, Builtins().Int32, "x"));
    list->statements.push_back(std::make_shared<AssignmentNode>(2, Id("x", 2), "=", Id("missing", 3)));
    engine::LogCapture cap;
    try {
        list->Evaluate(root);
        // FAIL returns from the test, so it is reached only when Evaluate did not throw.
        FAIL();
    } catch (const ScriptException& e) {
        EXPECT_STREQ(e.what(), "Invalid identifier missing");
    }
    EXPECT_EQ(Errors(cap), (std::vector<std::string>{"Script error at line 3 Evaluating IdentifierNode : Identifier: missing",
                                                      "Script error at line 2 Evaluating AssignmentNode : Operator: ="}));
}

TEST_F(NodeTree, AnExpressionsListCannotBeEvaluatedAndWritesNoLine) {
    engine::LogCapture cap;
    ExpressionsListNode list(4);
    EXPECT_THROW(list.Evaluate(root), std::exception);
    EXPECT_TRUE(Errors(cap).empty());
}

// The exception carries the class name with its namespace, while the error line has the short name
// followed by the node's own detail. Both texts are compared exactly, so renaming the class
// changes both.
TEST_F(NodeTree, SettingANodeThatCannotBeSetNamesItsClass) {
    engine::LogCapture cap;
    BinaryOperatorNode sum(7, Lit(Value::Int64(1)), "+", Lit(Value::Int64(2)));
    try {
        sum.Set(Value::Int64(3), root);
        FAIL();
    } catch (const ScriptException& e) {
        EXPECT_STREQ(e.what(), "Cannot set WexScript.BinaryOperatorNode");
    }
    EXPECT_EQ(Errors(cap), std::vector<std::string>{"Script error at line 7 Setting BinaryOperatorNode : Operator: +"});
}

// The chain is root, loop, inner. The name a exists in root as 1 and in inner as 2, so a lookup
// from loop must skip inner and find 1.
TEST_F(NodeTree, FramesFindNamesAlongTheChainAndGlobalsAtTheTop) {
    root.DeclareVariable(std::make_shared<LocalVariable>("a", Builtins().Int32, Value::Int32(1)));
    ExecutionContext loop = root.CreateSubContext(true, false);
    ExecutionContext inner = loop.CreateSubContext(false, false);
    inner.DeclareVariable(std::make_shared<LocalVariable>("a", Builtins().Int32, Value::Int32(2)));
    // Declared through the innermost frame, yet a name starting with $ is stored in the top frame.
    // The two GetOwnVariable checks below look at one frame each, without walking the chain, to
    // show where it went.
    inner.DeclareVariable(std::make_shared<LocalVariable>("$g", Builtins().Object, Value::Int32(3)));
    EXPECT_EQ(inner.GetVariable("a")->currentValue.AsInt64(), 2);  // the inner one hides the outer
    EXPECT_EQ(loop.GetVariable("a")->currentValue.AsInt64(), 1);
    EXPECT_NE(root.GetOwnVariable("$g"), nullptr);
    EXPECT_EQ(inner.GetOwnVariable("$g"), nullptr);
    EXPECT_EQ(&inner.Top(), &root);
    EXPECT_EQ(inner.GetVariable("none"), nullptr);
}

// The second round declares the same 300 names with values 1000 higher, so v5 must end as 1005 and
// not 5. The names v300 and v are near misses: one past the last, and a prefix shared by all of
// them.
TEST_F(NodeTree, AFrameWithManyNamesFindsEachAndReplacesOnRedeclaration) {
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 300; ++i)
            root.DeclareVariable(std::make_shared<LocalVariable>("v" + std::to_string(i), Builtins().Int32, Value::Int32(i + round * 1000)));
    for (int i = 0; i < 300; ++i) {
        LocalVariable* v = root.GetVariable("v" + std::to_string(i));
        ASSERT_NE(v, nullptr) << i;
        EXPECT_EQ(v->currentValue.AsInt64(), i + 1000);
    }
    EXPECT_EQ(root.GetVariable("v300"), nullptr);
    EXPECT_EQ(root.GetVariable("v"), nullptr);
}

// The first flag of CreateSubContext makes a frame that stops a break or continue, the second one
// that stops a return. Here call has both, loop only the first, and branch neither, so marks set
// in branch travel outwards through it.
TEST_F(NodeTree, BreakAndContinueStopAtTheLoopFrameReturnAtTheCallFrame) {
    ExecutionContext call = root.CreateSubContext(true, true);
    ExecutionContext loop = call.CreateSubContext(true, false);
    ExecutionContext branch = loop.CreateSubContext(false, false);
    branch.Break();
    EXPECT_TRUE(branch.NeedBreak());
    EXPECT_TRUE(loop.NeedBreak());
    EXPECT_FALSE(call.NeedBreak());
    // Marks are kept per frame, so loop and branch are each reset before the next case.
    loop.ResetFlowControl();
    branch.ResetFlowControl();
    branch.Continue();
    EXPECT_TRUE(loop.NeedBreak());
    // A continue marks the loop frame just as a break does, which skips the rest of the pass.
    // ResumeLoop takes that mark away so the next pass can run; branch keeps its own mark until it
    // is reset below.
    loop.ResumeLoop();
    EXPECT_FALSE(loop.NeedBreak());
    branch.ResetFlowControl();
    branch.Return(Value::Int32(9));
    EXPECT_TRUE(loop.NeedBreak());  // loop frames on the way are marked and do not stop the walk
    EXPECT_TRUE(call.NeedBreak());
    // Only the frame where the return stops receives the value. The loop frame it passed through
    // is marked but its value stays null, and root is not reached at all.
    EXPECT_EQ(call.ReturnValue().AsInt64(), 9);
    EXPECT_TRUE(loop.ReturnValue().IsNull());
    EXPECT_FALSE(root.NeedBreak());
    ExecutionContext top = root.CreateSubContext(false, false);
    top.Return(Value::Int32(1));  // no call frame: up to the root, the value dropped
    EXPECT_TRUE(root.NeedBreak());
    EXPECT_TRUE(root.ReturnValue().IsNull());
}

// The outer loop has no condition, so only the return can end it. For i from 0 to 2 neither inner
// loop is entered; at 3 the first one breaks out of itself, then the second one returns, before
// the increment can run again.
TEST_F(NodeTree, ABreakEndsOnlyTheInnerLoopAndAReturnEndsTheOuterOne) {
    // for (int i = 0; ; i += 1) { $passes = i; while (i == 3) break; while (i >= 3) return; }
    auto loop = std::make_shared<LoopNode>(1, LoopType::ForLoop);
    loop->initialization = std::make_shared<LocalVariableDefinition>(1, Builtins().Int32, "i", Lit(Value::Int64(0)));
    auto body = std::make_shared<StatementsListNode>(2);
    body->statements.push_back(std::make_shared<AssignmentNode>(2, Id("$passes"), "=", Id("i")));
    auto check = std::make_shared<LoopNode>(3, LoopType::WhileLoop);  // while (i == 3) break;  breaks only that loop
    check->condition = std::make_shared<BinaryOperatorNode>(3, Id("i"), "==", Lit(Value::Int64(3)));
    check->statements = std::make_shared<BreakNode>(3);
    body->statements.push_back(check);
    auto stop = std::make_shared<ReturnNode>(4);
    auto guard = std::make_shared<LoopNode>(4, LoopType::WhileLoop);
    guard->condition = std::make_shared<BinaryOperatorNode>(4, Id("i"), ">=", Lit(Value::Int64(3)));
    guard->statements = stop;
    body->statements.push_back(guard);
    loop->statements = body;
    loop->increment = std::make_shared<AssignmentNode>(5, Id("i"), "+=", Lit(Value::Int64(1)));
    loop->Evaluate(root);
    // Read from root because $ names live in the top frame, whichever frame assigned them. It
    // holds i as it was at the start of the last pass.
    EXPECT_EQ(root.GetOwnVariable("$passes")->currentValue.AsInt64(), 3);
}

TEST_F(NodeTree, AFunctionCalledFromNativeCodeRunsBelowTheRootFrame) {
    // int f(int a, int b = a + 1) { return a * b + seen; }   with seen a top-level name
    auto f = std::make_shared<FunctionNode>(1);
    f->returnType = Builtins().Int32;
    f->parametters.push_back(FunctionParam{Builtins().Int32, "a", nullptr});
    // The default is an expression evaluated at the call, when a already has its value. With a as
    // 3 it gives 4, so parameters must be bound from left to right.
    f->parametters.push_back(FunctionParam{Builtins().Int32, "b", std::make_shared<BinaryOperatorNode>(1, Id("a"), "+", Lit(Value::Int64(1)))});
    auto times = std::make_shared<BinaryOperatorNode>(2, Id("a"), "*", Id("b"));
    f->statements = std::make_shared<ReturnNode>(2, std::make_shared<BinaryOperatorNode>(2, times, "+", Id("seen")));
    root.DeclareVariable(std::make_shared<LocalVariable>("seen", Builtins().Int32, Value::Int32(100)));
    // Only one argument is passed, so b takes its default, and the result is 3 * 4 + 100 = 112.
    Value args[] = {Value::Double(3.4)};  // converted to int: 3
    ICallable& callable = *f;
    Value r = callable.Call(&context, args);
    EXPECT_EQ(r.AsInt64(), 3 * 4 + 100);
    EXPECT_EQ(r.GetType(), Builtins().Int32);

    // The caller's frames are not visible: only the root frame is.
    ExecutionContext caller = root.CreateSubContext(true, true);
    caller.DeclareVariable(std::make_shared<LocalVariable>("hidden", Builtins().Int32, Value::Int32(1)));
    auto g = std::make_shared<FunctionNode>(3);
    g->statements = std::make_shared<ReturnNode>(3, Id("hidden", 3));
    engine::LogCapture cap;
    // Top gives the root frame, and hidden was declared in a frame below it, so the name cannot be
    // found from inside g.
    EXPECT_THROW(g->Call(caller.Top(), {}), ScriptException);
}

// The value must refer to the node itself: FromValue gives back the same pointer, and converting
// to the interface keeps the same instance. A value that is not callable gives null instead of an
// exception.
TEST_F(NodeTree, AFunctionIsAValueOfTheCallableInterface) {
    auto f = std::make_shared<FunctionNode>(1);
    Value v = f->Evaluate(root);
    EXPECT_EQ(v.GetType(), FunctionNode::ValueType());
    EXPECT_TRUE(ICallable::InterfaceType()->IsAssignableFrom(v.GetType()));
    EXPECT_EQ(ICallable::FromValue(v), static_cast<ICallable*>(f.get()));
    EXPECT_EQ(ICallable::FromValue(Value::Int32(1)), nullptr);
    EXPECT_EQ(TypeConversions::ToText(v), "void function()");
    EXPECT_TRUE(TypeConversions::ConvertType(v, ICallable::InterfaceType()).SameInstance(v));
}

// The variable takes its own copy when it is built, so writing 9 through p leaves its x at 1. A
// later SetValue writes into the box the variable already has, so before, which shares that box,
// sees the new 5.
TEST_F(NodeTree, AVariableCopiesAStructureItIsGiven) {
    using scriptfixtures::Point;
    Value p = engine::reflect::Box(Point(1, 2));
    LocalVariable var("p", p.GetType(), p);
    engine::reflect::Unbox<Point>(p).x = 9;
    EXPECT_EQ(engine::reflect::Unbox<Point>(var.currentValue).x, 1);
    Value before = var.currentValue;
    var.SetValue(engine::reflect::Box(Point(5, 6)));
    EXPECT_TRUE(var.currentValue.SameInstance(before));  // updated in place
    EXPECT_EQ(engine::reflect::Unbox<Point>(before).x, 5);
}

// The label adds 1 to $n each time it is evaluated, so the three tests compare against 1, 2 and 3.
// A label kept from the first test would stay 1 and wrongly match the second time.
TEST_F(NodeTree, ASwitchLabelIsEvaluatedAnewAtEveryTest) {
    root.DeclareVariable(std::make_shared<LocalVariable>("$n", Builtins().Object, Value::Int64(0)));
    SwitchSection s;
    s.label = std::make_shared<AssignmentNode>(1, Id("$n"), "+=", Lit(Value::Int64(1)));
    EXPECT_TRUE(s.CanEnter(Value::Int64(1), root));
    EXPECT_FALSE(s.CanEnter(Value::Int64(1), root));
    EXPECT_TRUE(s.CanEnter(Value::Int64(3), root));
    SwitchSection d;
    d.isDefault = true;
    // A default section has no label to evaluate and accepts even a null value.
    EXPECT_TRUE(d.CanEnter(Value(), root));
}

// Counts its calls before it may throw, so a failed cleanup is counted too.
struct Counting : ICleanable {
    int calls = 0;
    bool fail = false;
    void Cleanup() override {
        ++calls;
        if (fail) throw std::runtime_error("cleanup failed");
    }
};

TEST_F(NodeTree, TheCleanupSetHoldsEachCleanableOnceAndKeepsItsEntriesWhenACleanupFails) {
    // The set is shared by the whole process, so it is emptied first to make the counts below
    // exact.
    ScriptContext::CleanupReferences();
    Counting a, b;
    ScriptContext::AddToCLeanupList(&a);
    ScriptContext::AddToCLeanupList(&a);
    ScriptContext::AddToCLeanupList(&b);
    EXPECT_EQ(ScriptContext::CleanupCount(), 2u);
    b.fail = true;
    EXPECT_THROW(ScriptContext::CleanupReferences(), std::runtime_error);
    // A failure keeps every entry, including a, whose cleanup already ran. The next pass calls it
    // again, so a Cleanup has to bear being called more than once.
    EXPECT_EQ(ScriptContext::CleanupCount(), 2u);
    b.fail = false;
    // The set holds plain pointers to objects on this stack, so it has to be emptied before the
    // test returns.
    ScriptContext::CleanupReferences();
    EXPECT_EQ(ScriptContext::CleanupCount(), 0u);
    // One call from the failing pass and one from the pass that succeeded; adding a twice did not
    // double them.
    EXPECT_EQ(a.calls, 2);
}

class SceneHooks : public NodeTree {
protected:
    void SetUp() override {
        // The base registers the fixture types, which has to happen before objects of those types
        // are boxed.
        NodeTree::SetUp();
        player = engine::reflect::Box(std::make_shared<scriptfixtures::Derived>());
        holder = engine::reflect::Box(std::make_shared<scriptfixtures::Holder>());
        SceneBridge::FindByPath = [this](std::string_view path) { return path == "World/Player" ? player : Value(); };
        // Holder is also the name of a registered type. Answering it here as well lets the lookup
        // test show that the type is preferred to the scene object.
        SceneBridge::FindByName = [this](std::string_view name) { return name == "Player" || name == "Holder" ? player : Value(); };
        // The return value says whether the object belongs to the scene at all, and the component
        // is reported separately. A scene object without the component therefore gives true with a
        // null value, which is different from false.
        SceneBridge::GetComponent = [this](const Value& object, std::string_view type, Value& component) {
            if (!object.SameInstance(player)) return false;
            component = type == "Holder" ? holder : Value();
            return true;
        };
    }
    // The hooks are static and their lambdas capture this fixture, so leaving them set would let a
    // later test call into a destroyed object.
    void TearDown() override {
        SceneBridge::FindByPath = nullptr;
        SceneBridge::FindByName = nullptr;
        SceneBridge::GetComponent = nullptr;
    }
    // A stand-in scene object (any registered reference serves) and its component.
    Value player;
    Value holder;
};

TEST_F(SceneHooks, NamesResolveAsVariableThenTypeThenSceneObject) {
    // The hook matches World/Player exactly, so the leading @ must be removed before it is asked.
    // The same path also resolves without the @.
    EXPECT_TRUE(Id("@World/Player")->Evaluate(root).SameInstance(player));
    EXPECT_TRUE(Id("World/Player")->Evaluate(root).SameInstance(player));
    EXPECT_TRUE(Id("Player")->Evaluate(root).SameInstance(player));
    Value type = Id("Holder")->Evaluate(root);  // a type before a scene object
    ASSERT_EQ(type.GetType(), Builtins().TypeType);
    EXPECT_EQ(type.AsType()->FullName(), "ScriptFixture.Holder");
    // The same name resolved to the scene object just above; once declared, the variable hides it.
    root.DeclareVariable(std::make_shared<LocalVariable>("Player", Builtins().Int32, Value::Int32(5)));
    EXPECT_EQ(Id("Player")->Evaluate(root).AsInt64(), 5);  // a variable first
    engine::LogCapture cap;
    try {
        Id("@Nowhere")->Evaluate(root);
        FAIL();
    } catch (const ScriptException& e) {
        EXPECT_STREQ(e.what(), "Invalid Engine path @Nowhere");
    }
}

TEST_F(SceneHooks, AMemberNamingAComponentTypeYieldsTheComponentOrNull) {
    auto component = std::make_shared<MemberAccessNode>(1, Id("@World/Player"), "Holder");
    EXPECT_TRUE(component->Evaluate(root).SameInstance(holder));
    auto missing = std::make_shared<MemberAccessNode>(1, Id("@World/Player"), "Rigidbody");
    // The hook knows the object but has no such component, so the result is null and not an error.
    EXPECT_TRUE(missing->Evaluate(root).IsNull());
    auto field = std::make_shared<MemberAccessNode>(1, Id("@World/Player"), "extra");  // members come first
    EXPECT_EQ(field->Evaluate(root).AsInt64(), 7);
    engine::LogCapture cap;
    auto notScene = std::make_shared<MemberAccessNode>(2, Lit(holder), "Rigidbody");
    // The hook answers false for holder, and it has no member of that name, so nothing is left to
    // try and the access throws.
    EXPECT_THROW(notScene->Evaluate(root), ScriptException);
}

}  // namespace
