#pragma once
// One compiled script: the one door through which the rest of the program
// runs script text. The text is lexed, parsed and built into a syntax tree
// once (at construction, or at the first run with LastMinute); afterwards
// only the tree remains and every run evaluates it in a script context's
// root frame, so top-level declarations stay there for later runs.
//
// States: pending (text, no tree: LastMinute, or a failed compile, which is
// tried again, with its warnings and failure, at every run), compiled (tree,
// no text) and empty (neither: blank text, or a build yielding no node).
//
// Failures are exceptions (ScriptException): "Failed Parsing script" and
// "Failed Building Script AST" carry the underlying failure as Inner();
// evaluation failures pass on unchanged. Syntax errors are only logged, one
// warning per error node. Main thread only.
#include <cstdint>
#include <string>

#include "script/interpreter/runtime/ASTNode.h"

namespace WexScript {

class ScriptContext;

class Script {
public:
    enum CompileOptions : int32_t {
        Default = 0,       // entry rule statement_list; compile at construction
        DebugCompile = 1,  // log a dump of the parse tree before building
        Verbose = 2,       // the dump also lists rule nodes with fewer than two children
        LastMinute = 4,    // compile at the first run instead
        Expression = 8,    // entry rule expression
        Assignment = 16,   // entry rule assignment (unless Expression is set)
    };

    explicit Script(std::string script, int32_t options = Default);

    // Builds the syntax tree; nothing when there is one already or no text.
    void Compile();
    // Compiles if needed, then evaluates in `context` (the global context
    // when null); the value is dropped. An entry from native code.
    void Run(ScriptContext* context = nullptr);

    bool IsCompiled() const { return _rootNode != nullptr; }
    bool IsPending() const { return !_rootNode && !_sourceCode.empty(); }
    const NodePtr& RootNode() const { return _rootNode; }

private:
    std::string _sourceCode;
    int32_t _options;
    NodePtr _rootNode;
};

}  // namespace WexScript
