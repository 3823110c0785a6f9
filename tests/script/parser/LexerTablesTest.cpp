// The lexer's static tables: token types with their literal and symbolic
// names, rule names in rule-index order, modes and channels, and the
// generator/run-time pairing the build pins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CSharpLexer.h"
#include "RuntimeMetaData.h"
#include "script/parser/AntlrVersion.h"
#include "script/parser/ScriptCharStream.h"

namespace WexScript {
namespace {

// The expected names of one token type, as the vocabulary is meant to report them.
struct VocabularyRow {
    std::size_t type;
    // The spelling in single quotes, or "" when the token has no single fixed text, as with
    // IDENTIFIER. Escapes stay in their written form: row 1 holds a backslash, a u and hex digits,
    // not the three characters they denote.
    const char* literal;
    const char* symbolic;
};

// Rows run from type 1 to 134 without a gap, so a row's position is its type minus one. Token
// types are compiled into the generated lexer and parser, so a token inserted in the middle of the
// grammar renumbers the ones after it and shows up here.
const std::vector<VocabularyRow>& LexerVocabulary() {
    static const std::vector<VocabularyRow> rows = {
        {1, "'\\u00EF\\u00BB\\u00BF'", "BYTE_ORDER_MARK"},
        {2, "", "SINGLE_LINE_DOC_COMMENT"},
        {3, "", "DELIMITED_DOC_COMMENT"},
        {4, "", "SINGLE_LINE_COMMENT"},
        {5, "", "DELIMITED_COMMENT"},
        {6, "", "WHITESPACES"},
        {7, "'#'", "SHARP"},
        {8, "'__arglist'", "ARGLIST"},
        {9, "'as'", "AS"},
        {10, "'bool'", "BOOL"},
        {11, "'break'", "BREAK"},
        {12, "'by'", "BY"},
        {13, "'byte'", "BYTE"},
        {14, "'case'", "CASE"},
        {15, "'char'", "CHAR"},
        {16, "'continue'", "CONTINUE"},
        {17, "'decimal'", "DECIMAL"},
        {18, "'default'", "DEFAULT"},
        {19, "'do'", "DO"},
        {20, "'double'", "DOUBLE"},
        {21, "'else'", "ELSE"},
        {22, "'false'", "FALSE"},
        {23, "'fixed'", "FIXED"},
        {24, "'float'", "FLOAT"},
        {25, "'for'", "FOR"},
        {26, "'foreach'", "FOREACH"},
        {27, "'if'", "IF"},
        {28, "'in'", "IN"},
        {29, "'int'", "INT"},
        {30, "'is'", "IS"},
        {31, "'long'", "LONG"},
        {32, "'new'", "NEW"},
        {33, "'null'", "NULL"},
        {34, "'object'", "OBJECT"},
        {35, "'out'", "OUT"},
        {36, "'ref'", "REF"},
        {37, "'return'", "RETURN"},
        {38, "'sbyte'", "SBYTE"},
        {39, "'select'", "SELECT"},
        {40, "'short'", "SHORT"},
        {41, "'string'", "STRING"},
        {42, "'switch'", "SWITCH"},
        {43, "'true'", "TRUE"},
        {44, "'typeof'", "TYPEOF"},
        {45, "'uint'", "UINT"},
        {46, "'ulong'", "ULONG"},
        {47, "'ushort'", "USHORT"},
        {48, "'using'", "USING"},
        {49, "'var'", "VAR"},
        {50, "'function'", "FUNCTION"},
        {51, "'void'", "VOID"},
        {52, "'when'", "WHEN"},
        {53, "'where'", "WHERE"},
        {54, "'while'", "WHILE"},
        {55, "", "IDENTIFIER"},
        {56, "", "LITERAL_ACCESS"},
        {57, "", "INTEGER_LITERAL"},
        {58, "", "HEX_INTEGER_LITERAL"},
        {59, "", "REAL_LITERAL"},
        {60, "", "HUGENUMBER_LITERAL"},
        {61, "", "CHARACTER_LITERAL"},
        {62, "", "REGULAR_STRING"},
        {63, "", "VERBATIUM_STRING"},
        {64, "'{'", "OPEN_BRACE"},
        {65, "'}'", "CLOSE_BRACE"},
        {66, "'['", "OPEN_BRACKET"},
        {67, "']'", "CLOSE_BRACKET"},
        {68, "'('", "OPEN_PARENS"},
        {69, "')'", "CLOSE_PARENS"},
        {70, "'.'", "DOT"},
        {71, "','", "COMMA"},
        {72, "':'", "COLON"},
        {73, "';'", "SEMICOLON"},
        {74, "'+'", "PLUS"},
        {75, "'-'", "MINUS"},
        {76, "'*'", "STAR"},
        {77, "'/'", "DIV"},
        {78, "'%'", "PERCENT"},
        {79, "'&'", "AMP"},
        {80, "'|'", "BITWISE_OR"},
        {81, "'^'", "CARET"},
        {82, "'!'", "BANG"},
        {83, "'~'", "TILDE"},
        {84, "'='", "ASSIGNMENT"},
        {85, "'<'", "LT"},
        {86, "'>'", "GT"},
        {87, "'?'", "INTERR"},
        {88, "'::'", "DOUBLE_COLON"},
        {89, "'?" "?'", "OP_COALESCING"},
        {90, "'++'", "OP_INC"},
        {91, "'--'", "OP_DEC"},
        {92, "'&&'", "OP_AND"},
        {93, "'||'", "OP_OR"},
        {94, "'->'", "OP_PTR"},
        {95, "'=='", "OP_EQ"},
        {96, "'!='", "OP_NE"},
        {97, "'<='", "OP_LE"},
        {98, "'>='", "OP_GE"},
        {99, "'+='", "OP_ADD_ASSIGNMENT"},
        {100, "'-='", "OP_SUB_ASSIGNMENT"},
        {101, "'*='", "OP_MULT_ASSIGNMENT"},
        {102, "'/='", "OP_DIV_ASSIGNMENT"},
        {103, "'%='", "OP_MOD_ASSIGNMENT"},
        {104, "'&='", "OP_AND_ASSIGNMENT"},
        {105, "'|='", "OP_OR_ASSIGNMENT"},
        {106, "'^='", "OP_XOR_ASSIGNMENT"},
        {107, "'<<'", "OP_LEFT_SHIFT"},
        {108, "'<<='", "OP_LEFT_SHIFT_ASSIGNMENT"},
        {109, "'{{'", "DOUBLE_CURLY_INSIDE"},
        {110, "", "OPEN_BRACE_INSIDE"},
        {111, "", "REGULAR_CHAR_INSIDE"},
        {112, "", "VERBATIUM_DOUBLE_QUOTE_INSIDE"},
        {113, "", "DOUBLE_QUOTE_INSIDE"},
        {114, "", "REGULAR_STRING_INSIDE"},
        {115, "", "VERBATIUM_INSIDE_STRING"},
        {116, "", "CLOSE_BRACE_INSIDE"},
        {117, "", "FORMAT_STRING"},
        {118, "", "DIRECTIVE_WHITESPACES"},
        {119, "", "DIGITS"},
        {120, "'define'", "DEFINE"},
        {121, "'undef'", "UNDEF"},
        {122, "'elif'", "ELIF"},
        {123, "'endif'", "ENDIF"},
        {124, "'line'", "LINE"},
        {125, "", "ERROR"},
        {126, "", "WARNING"},
        {127, "", "REGION"},
        {128, "", "ENDREGION"},
        {129, "", "PRAGMA"},
        {130, "'hidden'", "DIRECTIVE_HIDDEN"},
        {131, "", "CONDITIONAL_SYMBOL"},
        {132, "", "DIRECTIVE_NEW_LINE"},
        {133, "", "TEXT"},
        {134, "'}}'", "DOUBLE_CURLY_CLOSE_INSIDE"},
    };
    return rows;
}

// A new fixture object is built for each test, so the tests get a fresh lexer and none sees state
// left by another.
class LexerTables : public ::testing::Test {
protected:
    // The stream must be declared before the lexer. Members are initialised in declaration order
    // and destroyed in reverse, so the lexer's pointer stays valid for its whole life.
    ScriptCharStream chars{""};
    CSharpLexer lexer{&chars};
};

TEST_F(LexerTables, VocabularyMatchesTypeLiteralAndSymbolicNames) {
    const antlr4::dfa::Vocabulary& vocabulary = lexer.getVocabulary();
    // Together with the highest type below, this shows that the table covers the vocabulary from 1
    // to its end. With fewer rows, the loop would pass without looking at the remaining types.
    ASSERT_EQ(LexerVocabulary().size(), 134u);
    EXPECT_EQ(vocabulary.getMaxTokenType(), 134u);
    // Type 0 is the invalid type. It has no row in the table, and both of its names are empty.
    EXPECT_EQ(vocabulary.getLiteralName(0), "");
    EXPECT_EQ(vocabulary.getSymbolicName(0), "");
    for (const VocabularyRow& row : LexerVocabulary()) {
        // Names the row in a failure, since the three checks below are shared by the whole table.
        SCOPED_TRACE(row.symbolic);
        EXPECT_EQ(vocabulary.getLiteralName(row.type), row.literal);
        EXPECT_EQ(vocabulary.getSymbolicName(row.type), row.symbolic);
        // Display name: the literal name, else the symbolic name.
        EXPECT_EQ(vocabulary.getDisplayName(row.type), *row.literal ? row.literal : row.symbolic);
    }
}

// The list is indexed by token type and has a slot for type 0, hence 135 entries for 134 types.
// The samples take one of each case: 27 has a literal name, 55 has only a symbolic one, 0 has
// neither and gets a placeholder, and 134 is the last slot.
TEST_F(LexerTables, TokenNamesFallBackFromLiteralToSymbolic) {
    const std::vector<std::string>& names = lexer.getTokenNames();
    // Has to be fatal, because names[134] is read below.
    ASSERT_EQ(names.size(), 135u);
    EXPECT_EQ(names[0], "<INVALID>");
    EXPECT_EQ(names[27], "'if'");
    EXPECT_EQ(names[55], "IDENTIFIER");
    EXPECT_EQ(names[134], "'}}'");
}

TEST_F(LexerTables, GeneratedConstantsKeepTheTokenTypes) {
    // NULL is spelt NULL_ in C++ (the C macro owns the bare name); its
    // vocabulary entries keep the grammar's spelling.
    EXPECT_EQ(CSharpLexer::NULL_, 33u);
    EXPECT_EQ(lexer.getVocabulary().getSymbolicName(CSharpLexer::NULL_), "NULL");
    // Rule indexes start at 0 and token types at 1, so type 33 is rule 32. This offset of one
    // holds only up to type 115; after that the two orders part.
    EXPECT_EQ(lexer.getRuleNames()[32], "NULL");
    // These samples sit at the edges of groups: the first type, the last keyword, the name that
    // follows it, the last operator and the last type. An insertion anywhere before one of them
    // shifts its number.
    EXPECT_EQ(CSharpLexer::BYTE_ORDER_MARK, 1u);
    EXPECT_EQ(CSharpLexer::WHILE, 54u);
    EXPECT_EQ(CSharpLexer::IDENTIFIER, 55u);
    EXPECT_EQ(CSharpLexer::OP_LEFT_SHIFT_ASSIGNMENT, 108u);
    EXPECT_EQ(CSharpLexer::DOUBLE_CURLY_CLOSE_INSIDE, 134u);
}

// Rule order is not type order. DOUBLE_CURLY_CLOSE_INSIDE has the highest type, 134, but its rule
// is at index 115, before CLOSE_BRACE_INSIDE. Some rules have no type of their own name:
// DIRECTIVE_TRUE reports TRUE, as the "directive expression" fixture shows. From InputCharacter
// on, the entries are helper rules that appear nowhere in the vocabulary, which is why there are
// 180 rules for 134 types.
TEST_F(LexerTables, RuleNamesInRuleIndexOrder) {
    static const std::vector<std::string> expected = {
    "BYTE_ORDER_MARK", "SINGLE_LINE_DOC_COMMENT", "DELIMITED_DOC_COMMENT", "SINGLE_LINE_COMMENT", "DELIMITED_COMMENT", "WHITESPACES",
    "SHARP", "ARGLIST", "AS", "BOOL", "BREAK", "BY",
    "BYTE", "CASE", "CHAR", "CONTINUE", "DECIMAL", "DEFAULT",
    "DO", "DOUBLE", "ELSE", "FALSE", "FIXED", "FLOAT",
    "FOR", "FOREACH", "IF", "IN", "INT", "IS",
    "LONG", "NEW", "NULL", "OBJECT", "OUT", "REF",
    "RETURN", "SBYTE", "SELECT", "SHORT", "STRING", "SWITCH",
    "TRUE", "TYPEOF", "UINT", "ULONG", "USHORT", "USING",
    "VAR", "FUNCTION", "VOID", "WHEN", "WHERE", "WHILE",
    "IDENTIFIER", "LITERAL_ACCESS", "INTEGER_LITERAL", "HEX_INTEGER_LITERAL", "REAL_LITERAL", "HUGENUMBER_LITERAL",
    "CHARACTER_LITERAL", "REGULAR_STRING", "VERBATIUM_STRING", "OPEN_BRACE", "CLOSE_BRACE", "OPEN_BRACKET",
    "CLOSE_BRACKET", "OPEN_PARENS", "CLOSE_PARENS", "DOT", "COMMA", "COLON",
    "SEMICOLON", "PLUS", "MINUS", "STAR", "DIV", "PERCENT",
    "AMP", "BITWISE_OR", "CARET", "BANG", "TILDE", "ASSIGNMENT",
    "LT", "GT", "INTERR", "DOUBLE_COLON", "OP_COALESCING", "OP_INC",
    "OP_DEC", "OP_AND", "OP_OR", "OP_PTR", "OP_EQ", "OP_NE",
    "OP_LE", "OP_GE", "OP_ADD_ASSIGNMENT", "OP_SUB_ASSIGNMENT", "OP_MULT_ASSIGNMENT", "OP_DIV_ASSIGNMENT",
    "OP_MOD_ASSIGNMENT", "OP_AND_ASSIGNMENT", "OP_OR_ASSIGNMENT", "OP_XOR_ASSIGNMENT", "OP_LEFT_SHIFT", "OP_LEFT_SHIFT_ASSIGNMENT",
    "DOUBLE_CURLY_INSIDE", "OPEN_BRACE_INSIDE", "REGULAR_CHAR_INSIDE", "VERBATIUM_DOUBLE_QUOTE_INSIDE", "DOUBLE_QUOTE_INSIDE", "REGULAR_STRING_INSIDE",
    "VERBATIUM_INSIDE_STRING", "DOUBLE_CURLY_CLOSE_INSIDE", "CLOSE_BRACE_INSIDE", "FORMAT_STRING", "DIRECTIVE_WHITESPACES", "DIGITS",
    "DIRECTIVE_TRUE", "DIRECTIVE_FALSE", "DEFINE", "UNDEF", "DIRECTIVE_IF", "ELIF",
    "DIRECTIVE_ELSE", "ENDIF", "LINE", "ERROR", "WARNING", "REGION",
    "ENDREGION", "PRAGMA", "DIRECTIVE_DEFAULT", "DIRECTIVE_HIDDEN", "DIRECTIVE_OPEN_PARENS", "DIRECTIVE_CLOSE_PARENS",
    "DIRECTIVE_BANG", "DIRECTIVE_OP_EQ", "DIRECTIVE_OP_NE", "DIRECTIVE_OP_AND", "DIRECTIVE_OP_OR", "DIRECTIVE_STRING",
    "CONDITIONAL_SYMBOL", "DIRECTIVE_SINGLE_LINE_COMMENT", "DIRECTIVE_NEW_LINE", "TEXT", "TEXT_NEW_LINE", "InputCharacter",
    "NewLineCharacter", "IntegerTypeSuffix", "ExponentPart", "CommonCharacter", "SimpleEscapeSequence", "HexEscapeSequence",
    "NewLine", "Whitespace", "UnicodeClassZS", "IdentifierOrKeyword", "IdentifierStartCharacter", "IdentifierPartCharacter",
    "LetterCharacter", "DecimalDigitCharacter", "ConnectingCharacter", "CombiningCharacter", "FormattingCharacter", "UnicodeEscapeSequence",
    "HexDigit", "UnicodeClassLU", "UnicodeClassLL", "UnicodeClassLT", "UnicodeClassLM", "UnicodeClassLO",
    "UnicodeClassNL", "UnicodeClassMN", "UnicodeClassMC", "UnicodeClassCF", "UnicodeClassPC", "UnicodeClassND",
    };
    // Checks the hand-written list before it is compared, so a miscounted list is not mistaken for
    // a change in the lexer.
    ASSERT_EQ(expected.size(), 180u);
    // Compares the whole vectors, so two swapped rules fail even though the same names are
    // present.
    EXPECT_EQ(lexer.getRuleNames(), expected);
}

// The position of a mode name is the number of that mode, so the order matters as much as the
// spelling.
TEST_F(LexerTables, ModesAndChannels) {
    EXPECT_EQ(lexer.getModeNames(), (std::vector<std::string>{"DEFAULT_MODE", "INTERPOLATION_STRING",
                                                              "INTERPOLATION_FORMAT", "DIRECTIVE_MODE",
                                                              "DIRECTIVE_TEXT"}));
    const std::vector<std::string>& channels = lexer.getChannelNames();
    // Fatal because the first two names are read by index. The other two channels are checked
    // through their constants, and LexerFixturesTest writes the same four numbers out as D, H, C
    // and R.
    ASSERT_EQ(channels.size(), 4u);
    EXPECT_EQ(channels[0], "DEFAULT_TOKEN_CHANNEL");
    EXPECT_EQ(channels[1], "HIDDEN");
    EXPECT_EQ(CSharpLexer::COMMENTS_CHANNEL, 2u);
    EXPECT_EQ(CSharpLexer::DIRECTIVE, 3u);
}

// Looks at the lexer as constructed, before any token is read. These members track nested
// interpolated strings, yet the fixtures expect $"x" to lex as a name followed by a plain string.
TEST_F(LexerTables, InterpolationStateKeepsItsInitialValues) {
    EXPECT_EQ(lexer.interpolatedStringLevel, 0);
    EXPECT_TRUE(lexer.interpolatedVerbatiums.empty());
    EXPECT_TRUE(lexer.curlyLevels.empty());
    EXPECT_FALSE(lexer.verbatium);
}

// The two versions differ, and the pairing is deliberate as far as the test goes: changing either
// one alone fails here and calls for a new look at the generated sources against the run time.
TEST(AntlrPairing, GeneratorAndRuntimeArePinned) {
    // Compares characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(AntlrVersion::Generator(), "4.7.2");
    EXPECT_STREQ(AntlrVersion::Runtime(), "4.9");
    // The run time actually linked, not just the one configured.
    EXPECT_EQ(antlr4::RuntimeMetaData::VERSION, AntlrVersion::Runtime());
    EXPECT_EQ(antlr4::RuntimeMetaData::getRuntimeVersion(), "4.9");
}

}  // namespace
}  // namespace WexScript
