// The syntax tree the builder makes around statements: the statement, block
// and expression-statement wrappers of the parse tree leave no node of their
// own, and every node keeps its class, line and depth.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "../parser/ScriptFixtureTexts.h"
#include "ScriptFixtures.h"
#include "engine/core/Log.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/runtime/ASTNode.h"
#include "script/interpreter/values/ScriptException.h"

using namespace WexScript;

namespace {

std::string ClassOf(const ASTNode& n) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(n).name(), nullptr, nullptr, &status),
                                                std::free);
    std::string s = status == 0 && name ? name.get() : typeid(n).name();
    const auto colon = s.rfind("::");
    return colon == std::string::npos ? s : s.substr(colon + 2);
}

// Preorder: "Class:line/depth", children in brackets; "-" for an empty child.
void Shape(const ASTNode* n, std::string& out) {
    if (!n) {
        out += "-";
        return;
    }
    out += ClassOf(*n) + ":" + std::to_string(n->LineNumber()) + "/" + std::to_string(n->Depth());
    std::vector<const ASTNode*> children;
    n->Children(children);
    if (children.empty()) return;
    out += "[";
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (i) out += " ";
        Shape(children[i], out);
    }
    out += "]";
}

std::string ShapeOf(const std::string& text) {
    Script script(text);
    std::string out;
    Shape(script.RootNode().get(), out);
    return out;
}

TEST(BuilderShape, WrappersLeaveNoNodeOfTheirOwn) {
    scriptfixtures::RegisterAll();
    engine::LogCapture quiet;
    struct Case {
        const char* text;
        const char* shape;
    };
    const Case cases[] = {
        {"$a = 1;", "StatementsListNode:1/3[AssignmentNode:1/2[IdentifierNode:1/1 LitteralNode:1/1]]"},
        {"{ $a = 1; }", "StatementsListNode:1/4[StatementsListNode:1/3[AssignmentNode:1/2[IdentifierNode:1/1 LitteralNode:1/1]]]"},
        {"{ { $a = 1; } }",
         "StatementsListNode:1/5[StatementsListNode:1/4[StatementsListNode:1/3[AssignmentNode:1/2[IdentifierNode:1/1 "
         "LitteralNode:1/1]]]]"},
        {"{ }", "StatementsListNode:1/1"},
        {"if ($a > 1) { } else { }", "StatementsListNode:1/4[ConditionalNode:1/3[BinaryOperatorNode:1/2[IdentifierNode:1/1 LitteralNode:1/1] - -]]"},
        {"if ($a > 1)\n{ $b = 2; }\nelse\n{\n$c = 3;\n}",
         "StatementsListNode:1/5[ConditionalNode:1/4[BinaryOperatorNode:1/2[IdentifierNode:1/1 LitteralNode:1/1] "
         "StatementsListNode:2/3[AssignmentNode:2/2[IdentifierNode:2/1 LitteralNode:2/1]] "
         "StatementsListNode:5/3[AssignmentNode:5/2[IdentifierNode:5/1 LitteralNode:5/1]]]]"},
        {"if ($a > 1) $b = 2; else $c = 3;",
         "StatementsListNode:1/4[ConditionalNode:1/3[BinaryOperatorNode:1/2[IdentifierNode:1/1 LitteralNode:1/1] "
         "AssignmentNode:1/2[IdentifierNode:1/1 LitteralNode:1/1] AssignmentNode:1/2[IdentifierNode:1/1 LitteralNode:1/1]]]"},
        {"int x = 2; x;", "StatementsListNode:1/3[LocalVariableDefinition:1/2[LitteralNode:1/1] IdentifierNode:1/1]"},
        {"while ($a < 3) { $a++; }",
         "StatementsListNode:1/5[LoopNode:1/4[- BinaryOperatorNode:1/2[IdentifierNode:1/1 LitteralNode:1/1] - "
         "StatementsListNode:1/3[PostOperatorNode:1/2[IdentifierNode:1/1]]]]"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShapeOf(c.text), c.shape) << c.text;
}

// Blocks add depth only through their statement lists.
TEST(BuilderShape, NestedBlocksAddOneDepthEach) {
    scriptfixtures::RegisterAll();
    engine::LogCapture quiet;
    for (int blocks : {1, 30, 60}) {
        std::string text = std::string(static_cast<std::size_t>(blocks), '{') + "$a = 1;" +
                           std::string(static_cast<std::size_t>(blocks), '}');
        // The assignment is 2 deep, each list one more, the script's list too.
        EXPECT_EQ(Script(text).RootNode()->Depth(), blocks + 3) << blocks;
    }
}

}  // namespace

namespace {

// The tree's shape, or the failure with its causes.
std::string Outcome(const std::string& text, int32_t options) {
    try {
        Script script(text, options);
        std::string out;
        Shape(script.RootNode().get(), out);
        return out;
    } catch (const std::exception& e) {
        std::string out = std::string("throws ") + e.what();
        const auto* inner = dynamic_cast<const ScriptException*>(&e);
        while (inner != nullptr && inner->Inner()) {
            try {
                std::rethrow_exception(inner->Inner());
            } catch (const std::exception& cause) {
                out += " / " + std::string(cause.what());
                inner = dynamic_cast<const ScriptException*>(&cause);
                if (inner == nullptr) break;
            }
        }
        return out;
    }
}

}  // namespace

// A statement list is compiled one top-level statement at a time unless its
// parse tree is dumped (DebugCompile reads it whole): both give the same tree,
// or the same failure, whether the failure is the builder's or the text's.
TEST(BuilderShape, StatementByStatementGivesTheWholeTreesTree) {
    scriptfixtures::RegisterAll();
    engine::LogCapture quiet;
    std::vector<std::string> texts = FixtureScripts();
    ASSERT_GE(texts.size(), 50u);
    for (const char* text : {
             "a = 1; x = new NoSuchType(); b = 2;",           // the builder fails midway
             "a = 1; x = new NoSuchType(); b = typeof(int);",  // ... and the reader gives up later
             "a = 1; x = new NoSuchType(); b = ;",             // ... and the text is malformed later
             "if ($level > 1) { $a = 1; } else { $b = 1; }\nif ($level > 2) { $a = 2; }\n",
             "function f(int a) { return a; }\n$x = f(2);", "{ a = 1; { b = 2; } }", "a = 1;}",
         })
        texts.push_back(text);
    for (const std::string& text : texts)
        EXPECT_EQ(Outcome(text, 0), Outcome(text, Script::DebugCompile)) << text;
}
