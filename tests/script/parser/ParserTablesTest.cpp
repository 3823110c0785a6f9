// The parser's static tables: rule names by rule index, the vocabulary with
// the parser-only token types, and the rule-index constants.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CSharpLexer.h"
#include "script/parser/ScriptLexing.h"
#include "script/parser/ScriptParse.h"

namespace WexScript {
namespace {

// Pins the numbering that the parser's tables and constants share, so that a grammar change which
// shifts it shows up here. Rule names are compared in full and some rule constants are
// spot-checked against them. Token types are split at 135: below it the parser must agree with the
// lexer, from there on the names belong to the parser alone. The remaining tests tie these tables
// to behaviour, by lexing some of the parser-only words and by checking which rule's node each
// entry rule returns.
TEST(ParserTables, RuleNamesInRuleIndexOrder) {
    // A name's position is its rule index. Rows hold five names, so the row that begins with
    // "rank_specifier", the sixteenth, starts at 75 and puts "right_arrow" at 77, as the constant
    // below expects. Inserting a rule moves every index after it.
    static const std::vector<std::string> expected = {
        "namespace_or_type_name", "type_", "base_type", "simple_type", "numeric_type",
        "integral_type", "floating_point_type", "class_type", "type_argument_list", "argument_list",
        "argument", "expression", "non_assignment_expression", "assignment", "assignment_operator",
        "conditional_expression", "null_coalescing_expression", "conditional_or_expression", "conditional_and_expression", "inclusive_or_expression",
        "exclusive_or_expression", "and_expression", "equality_expression", "relational_expression", "shift_expression",
        "additive_expression", "multiplicative_expression", "unary_expression", "primary_expression", "primary_expression_start",
        "member_access", "bracket_expression", "predefined_type", "expression_list", "object_or_collection_initializer",
        "initializer_value", "collection_initializer", "element_initializer", "member_declarator_list", "member_declarator",
        "unbound_type_name", "generic_dimension_specifier", "isType", "lambda_expression", "anonymous_function_signature",
        "explicit_anonymous_function_parameter_list", "explicit_anonymous_function_parameter", "anonymous_function_body", "statement", "embedded_statement",
        "simple_embedded_statement", "block", "local_variable_declaration", "local_variable_type", "local_variable_declarator",
        "local_variable_initializer", "if_body", "switch_section", "switch_label", "statement_list",
        "for_initializer", "for_iterator", "qualified_identifier", "type_parameter_list", "class_base",
        "interface_type_list", "variable_initializer", "return_type", "member_name", "method_body",
        "formal_parameter_list", "fixed_parameters", "fixed_parameter", "parameter_array", "array_type",
        "rank_specifier", "array_initializer", "right_arrow", "right_shift", "right_shift_assignment",
        "literal", "boolean_literal", "string_literal", "keyword", "method_declaration",
        "method_member_name", "arg_declaration", "method_invocation", "object_creation_expression", "identifier",
    };
    // The script's content does not matter; a parse is merely the way to get hold of a parser.
    ParseResult result = ParseScript("x;");
    EXPECT_EQ(result.Parser()->getRuleNames(), expected);
    // These constants are spread over the table, so a rule added or removed between two of them
    // shows up in the later ones.
    EXPECT_EQ(CSharpParser::RuleNamespace_or_type_name, 0u);
    EXPECT_EQ(CSharpParser::RuleExpression, 11u);
    EXPECT_EQ(CSharpParser::RuleAssignment, 13u);
    EXPECT_EQ(CSharpParser::RulePrimary_expression_start, 29u);
    EXPECT_EQ(CSharpParser::RuleStatement, 48u);
    EXPECT_EQ(CSharpParser::RuleSimple_embedded_statement, 50u);
    EXPECT_EQ(CSharpParser::RuleStatement_list, 59u);
    EXPECT_EQ(CSharpParser::RuleRight_arrow, 77u);
    EXPECT_EQ(CSharpParser::RuleKeyword, 83u);
    EXPECT_EQ(CSharpParser::RuleIdentifier, 89u);
}

// Code may compare a token type from the lexer with a parser constant only while the two number
// their shared types alike, which is what this test holds in place.
TEST(ParserTables, VocabularyExtendsTheLexers) {
    // The order matters: the name at position i must have token type 135 + i.
    static const std::vector<std::string> parserOnly = {
        "DYNAMIC", "BASE", "SIZEOF", "ASYNC", "GOTO", "PARAMS", "ABSTRACT", "CATCH",
        "CHECKED", "CLASS", "CONST", "DELEGATE", "ENUM", "EVENT", "EXPLICIT", "EXTERN",
        "FINALLY", "IMPLICIT", "INTERFACE", "INTERNAL", "LOCK", "NAMESPACE", "OPERATOR", "OVERRIDE",
        "PRIVATE", "PROTECTED", "PUBLIC", "READONLY", "SEALED", "STACKALLOC", "STATIC", "STRUCT",
        "THIS", "THROW", "TRY", "UNCHECKED", "UNSAFE", "VIRTUAL", "VOLATILE", "ADD",
        "ALIAS", "ASCENDING", "AWAIT", "DESCENDING", "EQUALS", "FROM", "GET", "GROUP",
        "INTO", "JOIN", "LET", "NAMEOF", "ON", "ORDERBY", "PARTIAL", "REMOVE",
        "SET", "YIELD",
    };
    // Kept in a named variable because the vocabulary reference below is reached through its
    // parser.
    ParseResult result = ParseScript("x;");
    const antlr4::dfa::Vocabulary& parserVocabulary = result.Parser()->getVocabulary();
    // The lexer is given an empty text since nothing is lexed; just its vocabulary is read.
    ScriptCharStream chars("");
    CSharpLexer lexer(&chars);
    const antlr4::dfa::Vocabulary& lexerVocabulary = lexer.getVocabulary();

    EXPECT_EQ(parserVocabulary.getMaxTokenType(), 192u);
    // Type 134 is the last one shared with the lexer; both the literal and the symbolic name must
    // agree up to there.
    for (std::size_t type = 0; type <= 134; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(parserVocabulary.getLiteralName(type), lexerVocabulary.getLiteralName(type));
        EXPECT_EQ(parserVocabulary.getSymbolicName(type), lexerVocabulary.getSymbolicName(type));
    }
    // Fixes the length so that the range closes exactly: 58 names from 135 on end at 135 + 57 =
    // 192, the maximum type checked above.
    ASSERT_EQ(parserOnly.size(), 58u);
    for (std::size_t i = 0; i < parserOnly.size(); ++i) {
        const std::size_t type = 135 + i;
        SCOPED_TRACE(parserOnly[i]);
        // These types have no literal spelling in the vocabulary, just a symbolic name.
        EXPECT_EQ(parserVocabulary.getLiteralName(type), "");
        EXPECT_EQ(parserVocabulary.getSymbolicName(type), parserOnly[i]);
        EXPECT_EQ(result.Parser()->getTokenNames()[type], parserOnly[i]);
    }
    EXPECT_EQ(CSharpParser::DYNAMIC, 135u);
    EXPECT_EQ(CSharpParser::YIELD, 192u);
    // A shared type must have the same value in both classes, not merely the same name.
    EXPECT_EQ(CSharpParser::NULL_, CSharpLexer::NULL_);
}

// The parser has token types named after these words, but the lexer does not produce them here:
// "this" or "class" arrives as a plain identifier, so grammar code cannot count on seeing the THIS
// or CLASS type.
TEST(ParserTables, ParserOnlyWordsLexAsIdentifiers) {
    for (const char* word : {"dynamic", "base", "sizeof", "async", "goto", "params", "this", "class", "yield"}) {
        SCOPED_TRACE(word);
        const std::vector<LexedToken> tokens = ScriptLexing::LexAll(word, true);
        // Must hold before the first token is read by index.
        ASSERT_EQ(tokens.size(), 2u);
        EXPECT_EQ(tokens[0].type, CSharpLexer::IDENTIFIER);
    }
}

// Each text suits its entry rule: a statement with its semicolon, a bare expression, and an
// assignment with its operator. The rule index is read while the temporary result is still alive;
// keeping the tree pointer beyond the statement would not be valid.
TEST(ParserTables, EntryRulesReturnTheirRuleNodes) {
    EXPECT_EQ(ParseScript("x;", EntryRule::StatementList).Tree()->getRuleIndex(), CSharpParser::RuleStatement_list);
    EXPECT_EQ(ParseScript("x", EntryRule::Expression).Tree()->getRuleIndex(), CSharpParser::RuleExpression);
    EXPECT_EQ(ParseScript("x = 1", EntryRule::Assignment).Tree()->getRuleIndex(), CSharpParser::RuleAssignment);
}

}  // namespace
}  // namespace WexScript
