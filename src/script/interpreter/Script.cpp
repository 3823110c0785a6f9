#include "script/interpreter/Script.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "script/interpreter/builder/BuildAstVisitor.h"
#include "script/interpreter/runtime/ExecutionGuard.h"
#include "script/interpreter/runtime/ScriptContext.h"
#include "script/interpreter/values/ScriptException.h"
#include "script/parser/ParseTreeDump.h"
#include "script/parser/ScriptParse.h"

namespace WexScript {

namespace {
bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// A valid statement list is read and built one top-level statement at a time,
// so that its whole parse tree never sits in memory; false (nothing built)
// when that path does not take the text.
bool BuildByStatement(const std::string& text, NodePtr& root) {
    BuildAstVisitor builder;
    try {
        const bool read = ScriptParse::ParseEach(
            text, [&](antlr4::ParserRuleContext* list, antlr4::ParserRuleContext* statement) {
                builder.AddStatement(list, statement);
            });
        if (read) root = builder.FinishStatements();
        return read;
    } catch (...) {
        throw ScriptException("Failed Building Script AST", std::current_exception());
    }
}
}  // namespace

Script::Script(std::string script, int32_t options) : _sourceCode(std::move(script)), _options(options) {
    if (!(_options & LastMinute)) Compile();
}

void Script::Compile() {
    if (_rootNode || _sourceCode.empty()) return;
    if (IsBlank(_sourceCode)) {
        _sourceCode.clear();
        return;
    }
    EntryRule rule = (_options & Expression)   ? EntryRule::Expression
                     : (_options & Assignment) ? EntryRule::Assignment
                                               : EntryRule::StatementList;
    if (rule == EntryRule::StatementList && !(_options & DebugCompile)) {
        NodePtr root;
        if (BuildByStatement(_sourceCode, root)) {
            _rootNode = std::move(root);
            _sourceCode.clear();
            return;
        }
    }
    ParseResult parsed;
    try {
        parsed = ScriptParse::Parse(_sourceCode, rule);
    } catch (...) {
        throw ScriptException("Failed Parsing script", std::current_exception());
    }
    for (const SyntaxErrorNode& e : parsed.ErrorNodes())
        engine::Log::Warning("Script Syntex error line " + std::to_string(e.line) + " " + e.text);
    if (parsed.Failed() || !parsed.Tree())
        throw ScriptException("Failed Parsing script", std::make_exception_ptr(ScriptException(parsed.FailureMessage())));

    if (_options & DebugCompile)
        engine::Log::Info(ParseTreeDump::Write(parsed.Tree(), parsed.Parser()->getRuleNames(), (_options & Verbose) != 0, 0));

    NodePtr root;
    try {
        BuildAstVisitor builder;
        root = builder.Build(parsed.Tree());
    } catch (...) {
        throw ScriptException("Failed Building Script AST", std::current_exception());
    }
    _rootNode = std::move(root);
    _sourceCode.clear();
}

void Script::Run(ScriptContext* context) {
    ScriptContext& c = context ? *context : ScriptContext::GlobalContext();
    Compile();
    if (!_rootNode) return;
    ExecutionGuard::Entry entry;
    _rootNode->Evaluate(c.RootFrame());
    c.ResetFlowControl();
    ScriptContext::CleanupReferences();
}

}  // namespace WexScript
