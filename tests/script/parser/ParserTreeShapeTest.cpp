// Tree shapes: how the parser settles precedence and ambiguity. Each case is
// parsed from its entry rule and compared with its dump (ParseTreeDump: rule
// nodes with one child are left out, so the dumps show the branching only).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/parser/ScriptParse.h"

namespace WexScript {
namespace {

// Parses short scripts and checks the tree at two depths: as indented text against a table of
// expected dumps, and as typed nodes against the generated parser's context classes. The typed
// checks cover what a dump cannot show, since it prints a rule's name and not the class of the
// alternative taken: «while» and «break» both print as simple_embedded_statement. Each test parses
// its own input and reads the result; nothing but the constant table outlives a test. Typed tests
// descend from the root by first children until the wanted class turns up, then check children by
// position, so a grammar change that moves a child breaks them.
struct ShapeCase {
    // Used only as the trace label on a failure, so it can be reworded without changing what is
    // tested.
    const char* name;
    const char* text;
    // The same characters can give another tree under another rule: «a < b > c» as an Expression
    // is one relational chain of three operands, while «a<b> c;» as a StatementList declares c
    // with the generic type a<b>.
    EntryRule rule;
    // 0 in every row of the table. The loop also demands an empty list of error nodes whatever
    // this number is, so a row for broken input would have to leave no error node behind either.
    std::size_t syntaxErrors;
    const char* dump;
};

// Hands out the one shared table by reference. The rows hold plain pointers to string literals,
// which live as long as the program, so nothing in a row needs freeing or copying.
const std::vector<ShapeCase>& ShapeCases() {
    // Built on the first call and kept from then on. Neighbouring rows often differ by one detail
    // that flips the reading, so change them together. «(int)-1» is a subtraction because the
    // minus can be binary, but «(int)!b» is a cast because the bang cannot. «a is int ? x : y»
    // gives the question mark to the conditional, «a is int?» gives it to the type. «new int[] {
    // 1, 2 }» takes a collection_initializer, and with empty braces it takes an array_initializer.
    static const std::vector<ShapeCase> cases = {
        {"lone name nests down to identifier", "a", EntryRule::Expression, 0,
         R"D(a
)D"},
        {"parenthesised int then minus is a subtraction", "(int)-1", EntryRule::Expression, 0,
         R"D(additive_expression
    primary_expression_start
        (
        int
        )
    -
    1
)D"},
        {"parenthesised float then parentheses is a call", "(float)(a + b)", EntryRule::Expression, 0,
         R"D(primary_expression
    primary_expression_start
        (
        float
        )
    method_invocation
        (
        additive_expression
            a
            +
            b
        )
)D"},
        {"cast of a name", "(float)x", EntryRule::Expression, 0,
         R"D(unary_expression
    (
    float
    )
    x
)D"},
        {"cast of a cast", "(int)(float)x", EntryRule::Expression, 0,
         R"D(unary_expression
    (
    int
    )
    unary_expression
        (
        float
        )
        x
)D"},
        {"cast before bang", "(int)!b", EntryRule::Expression, 0,
         R"D(unary_expression
    (
    int
    )
    unary_expression
        !
        b
)D"},
        {"generic cast", "(List<int>)x", EntryRule::Expression, 0,
         R"D(unary_expression
    (
    namespace_or_type_name
        List
        type_argument_list
            <
            int
            >
    )
    x
)D"},
        {"parenthesised name then plus is binary", "(a)+b", EntryRule::Expression, 0,
         R"D(additive_expression
    primary_expression_start
        (
        a
        )
    +
    b
)D"},
        {"one additive level holds all operands", "a - b + c", EntryRule::Expression, 0,
         R"D(additive_expression
    a
    -
    b
    +
    c
)D"},
        {"multiplication binds tighter", "a + b * c", EntryRule::Expression, 0,
         R"D(additive_expression
    a
    +
    multiplicative_expression
        b
        *
        c
)D"},
        {"assignments nest to the right", "a = b = c", EntryRule::Expression, 0,
         R"D(assignment
    a
    =
    assignment
        b
        =
        c
)D"},
        {"coalescing nests to the right", "a ?? b ?? c", EntryRule::Expression, 0,
         R"D(null_coalescing_expression
    a
    ??
    null_coalescing_expression
        b
        ??
        c
)D"},
        {"conditionals nest to the right", "a ? b : c ? d : e", EntryRule::Expression, 0,
         R"D(conditional_expression
    a
    ?
    b
    :
    conditional_expression
        c
        ?
        d
        :
        e
)D"},
        {"assignment in the third operand", "c ? x : y = 3", EntryRule::Expression, 0,
         R"D(conditional_expression
    c
    ?
    x
    :
    assignment
        y
        =
        3
)D"},
        {"relational mixes type tests", "a < b is bool", EntryRule::Expression, 0,
         R"D(relational_expression
    a
    <
    b
    is
    bool
)D"},
        {"comparison chain is not a generic", "a < b > c", EntryRule::Expression, 0,
         R"D(relational_expression
    a
    <
    b
    >
    c
)D"},
        {"generic invocation is one argument", "F(a < b, c > (d))", EntryRule::Expression, 0,
         R"D(primary_expression
    F
    method_invocation
        (
        primary_expression
            primary_expression_start
                a
                type_argument_list
                    <
                    b
                    ,
                    c
                    >
            method_invocation
                (
                d
                )
        )
)D"},
        {"generic method call", "obj.M<int>(x)", EntryRule::Expression, 0,
         R"D(primary_expression
    obj
    member_access
        .
        M
        type_argument_list
            <
            int
            >
    method_invocation
        (
        x
        )
)D"},
        {"postfix chain is flat", "a.b(1)[2]++", EntryRule::Expression, 0,
         R"D(primary_expression
    a
    member_access
        .
        b
    method_invocation
        (
        1
        )
    bracket_expression
        [
        2
        ]
    ++
)D"},
        {"null-conditional indexer", "a?[0]", EntryRule::Expression, 0,
         R"D(primary_expression
    a
    bracket_expression
        ?
        [
        0
        ]
)D"},
        {"null-conditional indexer with blank", "a ? [0]", EntryRule::Expression, 0,
         R"D(primary_expression
    a
    bracket_expression
        ?
        [
        0
        ]
)D"},
        {"literal access then call", "1.ToString()", EntryRule::Expression, 0,
         R"D(primary_expression
    1.ToString
    method_invocation
        (
        )
)D"},
        {"predefined type member", "int.MaxValue", EntryRule::Expression, 0,
         R"D(primary_expression
    int
    member_access
        .
        MaxValue
)D"},
        {"is int then conditional", "a is int ? x : y", EntryRule::Expression, 0,
         R"D(conditional_expression
    relational_expression
        a
        is
        int
    ?
    x
    :
    y
)D"},
        {"nullable type test at the end", "a is int?", EntryRule::Expression, 0,
         R"D(relational_expression
    a
    is
    isType
        int
        ?
)D"},
        {"array type with collection initializer", "new int[] { 1, 2 }", EntryRule::Expression, 0,
         R"D(primary_expression_start
    new
    type_
        int
        rank_specifier
            [
            ]
    collection_initializer
        {
        1
        ,
        2
        }
)D"},
        {"array type with empty array initializer", "new int[] { }", EntryRule::Expression, 0,
         R"D(primary_expression_start
    new
    int
    rank_specifier
        [
        ]
    array_initializer
        {
        }
)D"},
        {"array sizes", "new int[2]", EntryRule::Expression, 0,
         R"D(primary_expression_start
    new
    int
    [
    2
    ]
)D"},
        {"array sizes then rank", "new int[2][]", EntryRule::Expression, 0,
         R"D(primary_expression_start
    new
    int
    [
    2
    ]
    rank_specifier
        [
        ]
)D"},
        {"implicit array", "new[] { 1, 2 }", EntryRule::Expression, 0,
         R"D(primary_expression_start
    new
    rank_specifier
        [
        ]
    array_initializer
        {
        1
        ,
        2
        }
)D"},
        {"constructor with collection initializer", "new Foo(1) { 2 }", EntryRule::Expression, 0,
         R"D(primary_expression_start
    new
    Foo
    object_creation_expression
        (
        1
        )
        collection_initializer
            {
            2
            }
)D"},
        {"nested collection initializers", "new Dictionary<int, int> { { 1, 2 }, { 3, 4 } }", EntryRule::Expression, 0,
         R"D(primary_expression_start
    new
    namespace_or_type_name
        Dictionary
        type_argument_list
            <
            int
            ,
            int
            >
    collection_initializer
        {
        element_initializer
            {
            expression_list
                1
                ,
                2
            }
        ,
        element_initializer
            {
            expression_list
                3
                ,
                4
            }
        }
)D"},
        {"trailing comma in collection initializer", "new List<int> { 1, 2, }", EntryRule::Expression, 0,
         R"D(primary_expression_start
    new
    namespace_or_type_name
        List
        type_argument_list
            <
            int
            >
    collection_initializer
        {
        1
        ,
        2
        ,
        }
)D"},
        {"lambda with typed parameters and default", "(int a, float b = 1.5f) => a * b", EntryRule::Expression, 0,
         R"D(lambda_expression
    anonymous_function_signature
        (
        explicit_anonymous_function_parameter_list
            explicit_anonymous_function_parameter
                int
                a
            ,
            explicit_anonymous_function_parameter
                float
                b
                =
                1.5f
        )
    right_arrow
        =
        >
    multiplicative_expression
        a
        *
        b
)D"},
        {"lambda with block body", "() => { return 1; }", EntryRule::Expression, 0,
         R"D(lambda_expression
    anonymous_function_signature
        (
        )
    right_arrow
        =
        >
    block
        {
        simple_embedded_statement
            return
            1
            ;
        }
)D"},
        {"lambda expression body reaches right", "x => x * 2", EntryRule::Expression, 0,
         R"D(lambda_expression
    x
    right_arrow
        =
        >
    multiplicative_expression
        x
        *
        2
)D"},
        {"shift", "a >> 2", EntryRule::Expression, 0,
         R"D(shift_expression
    a
    right_shift
        >
        >
    2
)D"},
        {"base is a name", "base.x", EntryRule::Expression, 0,
         R"D(primary_expression
    base
    member_access
        .
        x
)D"},
        {"sizeof is a call", "sizeof(int)", EntryRule::Expression, 0,
         R"D(primary_expression
    sizeof
    method_invocation
        (
        int
        )
)D"},
        {"declaration wins over comparison", "a<b> c;", EntryRule::StatementList, 0,
         R"D(statement
    local_variable_declaration
        namespace_or_type_name
            a
            type_argument_list
                <
                b
                >
        c
    ;
)D"},
        {"dangling else binds to the inner if", "if (a) if (b) x(); else y();", EntryRule::StatementList, 0,
         R"D(simple_embedded_statement
    if
    (
    a
    )
    simple_embedded_statement
        if
        (
        b
        )
        simple_embedded_statement
            primary_expression
                x
                method_invocation
                    (
                    )
            ;
        else
        simple_embedded_statement
            primary_expression
                y
                method_invocation
                    (
                    )
            ;
)D"},
        {"goto is a type name", "goto done;", EntryRule::StatementList, 0,
         R"D(statement
    local_variable_declaration
        goto
        done
    ;
)D"},
        {"this is a name", "this.x = 1;", EntryRule::StatementList, 0,
         R"D(simple_embedded_statement
    assignment
        primary_expression
            this
            member_access
                .
                x
        =
        1
    ;
)D"},
        {"var as a variable name", "var var = 1;", EntryRule::StatementList, 0,
         R"D(statement
    local_variable_declaration
        var
        local_variable_declarator
            var
            =
            1
    ;
)D"},
        {"declaration with several declarators", "var a = 1, b, c = {1, 2};", EntryRule::StatementList, 0,
         R"D(statement
    local_variable_declaration
        var
        local_variable_declarator
            a
            =
            1
        ,
        b
        ,
        local_variable_declarator
            c
            =
            array_initializer
                {
                1
                ,
                2
                }
    ;
)D"},
        {"rank specifiers", "int[,][] a;", EntryRule::StatementList, 0,
         R"D(statement
    local_variable_declaration
        type_
            int
            rank_specifier
                [
                ,
                ]
            rank_specifier
                [
                ]
        a
    ;
)D"},
        {"nested generics close with two tokens", "List<List<int>> x;", EntryRule::StatementList, 0,
         R"D(statement
    local_variable_declaration
        namespace_or_type_name
            List
            type_argument_list
                <
                namespace_or_type_name
                    List
                    type_argument_list
                        <
                        int
                        >
                >
        x
    ;
)D"},
        {"function type keyword", "function f = (int x) => x * 2;", EntryRule::StatementList, 0,
         R"D(statement
    local_variable_declaration
        function
        local_variable_declarator
            f
            =
            lambda_expression
                anonymous_function_signature
                    (
                    explicit_anonymous_function_parameter
                        int
                        x
                    )
                right_arrow
                    =
                    >
                multiplicative_expression
                    x
                    *
                    2
    ;
)D"},
        {"expression-bodied function", "int Twice(int x) => x * 2;", EntryRule::StatementList, 0,
         R"D(statement
    int
    method_declaration
        Twice
        (
        arg_declaration
            int
            x
        )
        right_arrow
            =
            >
        multiplicative_expression
            x
            *
            2
        ;
)D"},
        {"function with default parameter", "int Add(int a, int b = 1) { return a + b; }", EntryRule::StatementList, 0,
         R"D(statement
    int
    method_declaration
        Add
        (
        fixed_parameters
            arg_declaration
                int
                a
            ,
            arg_declaration
                int
                b
                =
                1
        )
        block
            {
            simple_embedded_statement
                return
                additive_expression
                    a
                    +
                    b
                ;
            }
)D"},
        {"function without body", "void Nothing();", EntryRule::StatementList, 0,
         R"D(statement
    void
    method_declaration
        Nothing
        (
        )
        ;
)D"},
        {"arglist parameter", "void F(__arglist) {}", EntryRule::StatementList, 0,
         R"D(statement
    void
    method_declaration
        F
        (
        __arglist
        )
        block
            {
            }
)D"},
        {"function inside a block", "{ int G() { return 1; } }", EntryRule::StatementList, 0,
         R"D(block
    {
    statement
        int
        method_declaration
            G
            (
            )
            block
                {
                simple_embedded_statement
                    return
                    1
                    ;
                }
    }
)D"},
        {"using directive", "using System.Text;", EntryRule::StatementList, 0,
         R"D(statement
    using
    namespace_or_type_name
        System
        .
        Text
    ;
)D"},
        {"switch sections", "switch (v) { case 1: case 2: f(); break; default: g(); }", EntryRule::StatementList, 0,
         R"D(simple_embedded_statement
    switch
    (
    v
    )
    {
    switch_section
        switch_label
            case
            1
            :
        switch_label
            case
            2
            :
        statement_list
            simple_embedded_statement
                primary_expression
                    f
                    method_invocation
                        (
                        )
                ;
            simple_embedded_statement
                break
                ;
    switch_section
        switch_label
            default
            :
        simple_embedded_statement
            primary_expression
                g
                method_invocation
                    (
                    )
            ;
    }
)D"},
        {"empty switch", "switch (v) { }", EntryRule::StatementList, 0,
         R"D(simple_embedded_statement
    switch
    (
    v
    )
    {
    }
)D"},
        {"empty for", "for (;;) ;", EntryRule::StatementList, 0,
         R"D(simple_embedded_statement
    for
    (
    ;
    ;
    )
    ;
)D"},
        {"for with declaration and two iterators", "for (int i = 0, j = 9; i < j; i++, j--) {}", EntryRule::StatementList, 0,
         R"D(simple_embedded_statement
    for
    (
    local_variable_declaration
        int
        local_variable_declarator
            i
            =
            0
        ,
        local_variable_declarator
            j
            =
            9
    ;
    relational_expression
        i
        <
        j
    ;
    for_iterator
        primary_expression
            i
            ++
        ,
        primary_expression
            j
            --
    )
    block
        {
        }
)D"},
        {"foreach with var", "foreach (var item in list) total += item;", EntryRule::StatementList, 0,
         R"D(simple_embedded_statement
    foreach
    (
    var
    item
    in
    list
    )
    simple_embedded_statement
        assignment
            total
            +=
            item
        ;
)D"},
        {"while and do", "while (a) b(); do c(); while (d);", EntryRule::StatementList, 0,
         R"D(statement_list
    simple_embedded_statement
        while
        (
        a
        )
        simple_embedded_statement
            primary_expression
                b
                method_invocation
                    (
                    )
            ;
    simple_embedded_statement
        do
        simple_embedded_statement
            primary_expression
                c
                method_invocation
                    (
                    )
            ;
        while
        (
        d
        )
        ;
)D"},
        {"return break continue", "return; break; continue; return 1;", EntryRule::StatementList, 0,
         R"D(statement_list
    simple_embedded_statement
        return
        ;
    simple_embedded_statement
        break
        ;
    simple_embedded_statement
        continue
        ;
    simple_embedded_statement
        return
        1
        ;
)D"},
        {"empty block", "{ }", EntryRule::StatementList, 0,
         R"D(block
    {
    }
)D"},
        {"expression statements", "1; a + b;", EntryRule::StatementList, 0,
         R"D(statement_list
    simple_embedded_statement
        1
        ;
    simple_embedded_statement
        additive_expression
            a
            +
            b
        ;
)D"},
    };
    return cases;
}

// Runs the whole table in one test. A row whose parse fails outright ends the test there, because
// ASSERT returns from the body; a wrong count or dump is only recorded, and the following rows
// still run.
TEST(ParserTreeShapes, EachCaseParsesToItsDump) {
    for (const ShapeCase& c : ShapeCases()) {
        // Adds the row's name to any failure reported in this pass of the loop. Without it the
        // messages would all point at the same lines and not say which row broke.
        SCOPED_TRACE(c.name);
        const ParseResult result = ParseScript(c.text, c.rule);
        // Comes before the other checks because a failed parse has no tree to dump. The message
        // streamed in is printed only when the assertion fails.
        ASSERT_FALSE(result.Failed()) << result.FailureMessage();
        EXPECT_EQ(result.SyntaxErrorCount(), c.syntaxErrors);
        // Checked beside the error count because the two are separate records: the count comes
        // from reported errors, this list from nodes in the tree. Both must be clear before a
        // matching dump means that the text was accepted as written.
        EXPECT_TRUE(result.ErrorNodes().empty());
        EXPECT_EQ(result.Dump(), c.dump);
    }
}

// Guards the full chain of precedence levels, which the ordinary dump hides: there «a» prints as
// the single line «a». Here 18 rule nodes come before the token, from expression down to
// identifier. The typed tests below depend on such chains, because they look for a level by its
// class even when it has just one child.
TEST(ParserTreeShapes, NoLevelIsSkippedForALoneName) {
    const ParseResult result = ParseScript("a", EntryRule::Expression);
    // The true argument keeps the nodes with one child. The expected lines carry no indentation
    // although each node is the child of the one above, so a chain stays flat in this form of the
    // dump too.
    EXPECT_EQ(result.Dump(true),
              "expression\n"
              "non_assignment_expression\n"
              "conditional_expression\n"
              "null_coalescing_expression\n"
              "conditional_or_expression\n"
              "conditional_and_expression\n"
              "inclusive_or_expression\n"
              "exclusive_or_expression\n"
              "and_expression\n"
              "equality_expression\n"
              "relational_expression\n"
              "shift_expression\n"
              "additive_expression\n"
              "multiplicative_expression\n"
              "unary_expression\n"
              "primary_expression\n"
              "primary_expression_start\n"
              "identifier\n"
              "a\n");
}

// Walks single-child chains down to the first node of type T.
template <typename T>
T* FirstOf(antlr4::tree::ParseTree* node) {
    // Top-down and starting with the given node itself, so the outermost match wins. Siblings are
    // not searched: a T that sits under a second or later child is not found, even if the tree
    // holds one. A null argument skips the loop and gives null.
    while (node != nullptr) {
        // The cast also accepts subclasses. The generated class of a labelled alternative derives
        // from its rule's class, so asking for the rule's class finds the node whichever
        // alternative was taken. The result is the tree's own node, not a copy.
        if (auto* hit = dynamic_cast<T*>(node)) return hit;
        // Tokens have no children, and a rule node may have none either; the walk ends here with
        // null, before the next line would index an empty vector.
        if (node->children.empty()) return nullptr;
        // Takes the first child even where there are several. For «a.b >> 2» the walk goes on into
        // the left operand and never sees the 2.
        node = node->children[0];
    }
    return nullptr;
}

// A plain name such as Foo fits both an unbound name and an ordinary type, and the test pins that
// the unbound reading wins. With «List<int>» the type argument rules that reading out, and «int»
// is a keyword and not a name, so both fall through to type_. «void» is matched as a bare token
// with no rule node around it.
TEST(ParserTreeShapes, TypeofOperandsTakeTheFirstFittingReading) {
    struct TypeofCase {
        const char* text;
        const char* operandRule;  // rule name of the third child, or the token text
    };
    // The rows pair up around the angle brackets: «List<>» leaves its argument open and stays
    // unbound, «List<int>» fills it in and becomes a type_. «Dictionary<,>» adds the comma that
    // stands for a second open argument.
    const std::vector<TypeofCase> cases = {
        {"typeof(Foo)", "unbound_type_name"},
        {"typeof(A.B)", "unbound_type_name"},
        {"typeof(List<>)", "unbound_type_name"},
        {"typeof(Dictionary<,>)", "unbound_type_name"},
        {"typeof(List<int>)", "type_"},
        {"typeof(int)", "type_"},
        {"typeof(void)", "void"},
    };
    for (const TypeofCase& c : cases) {
        SCOPED_TRACE(c.text);
        const ParseResult result = ParseScript(c.text, EntryRule::Expression);
        EXPECT_EQ(result.SyntaxErrorCount(), 0u);
        // The typeof node is one of the labelled forms of a primary start, so it lies at the
        // bottom of the expression chain, reached by first children alone.
        auto* typeOf = FirstOf<CSharpParser::TypeofExpressionContext>(result.Tree());
        // Must leave the test on null, since the next lines read through the pointer.
        ASSERT_NE(typeOf, nullptr);
        // The four are the keyword, the opening parenthesis, the operand and the closing
        // parenthesis. An ASSERT, because the operand is then taken by index.
        ASSERT_EQ(typeOf->children.size(), 4u);
        antlr4::tree::ParseTree* operand = typeOf->children[2];
        // The operand is a rule node or a bare token. For a rule node its index is turned into a
        // name through the parser's own table, so the rows can hold names and not numbers. For the
        // token of «void» the cast gives null and its text is compared instead.
        if (auto* rule = dynamic_cast<antlr4::ParserRuleContext*>(operand))
            EXPECT_EQ(result.Parser()->getRuleNames()[rule->getRuleIndex()], c.operandRule);
        else
            EXPECT_EQ(operand->getText(), c.operandRule);
    }
    // The generic dimension specifier of «Dictionary<,>» holds one ",".
    const ParseResult dict = ParseScript("typeof(Dictionary<,>)", EntryRule::Expression);
    // The loop has already asserted, for this same text, that the typeof node exists and has four
    // children, so it is followed here directly. Child 2 is the unbound type name; inside it child
    // 0 is the identifier Dictionary and child 1 the bracketed part.
    auto* dims = FirstOf<CSharpParser::TypeofExpressionContext>(dict.Tree())
                     ->children[2]->children[1];
    EXPECT_EQ(dims->getText(), "<,>");
}

// Parses one statement of each kind in a single script and checks the class by position. To add a
// kind, append it at the end, or every index after it shifts and the expected count changes too.
TEST(ParserTreeShapes, LabelledAlternativesGiveTheirClasses) {
    // The lone «;» after «using A.B;» is a statement of its own, number 4. The ones after the if,
    // while, do, for and foreach headers are their bodies and add nothing to the count. No entry
    // rule is passed, so the default one has to accept a list of statements.
    const ParseResult result = ParseScript(
        "var a = 1; void F() {} { } using A.B; ; x(); if (a) ; switch (a) { } while (a) ; do ; while (a); "
        "for (;;) ; foreach (var i in l) ; break; continue; return;");
    // Stops before the tree is touched, because a parse that failed has none.
    ASSERT_FALSE(result.Failed());
    EXPECT_EQ(result.SyntaxErrorCount(), 0u);
    // Refers to the root's own child list, so it is valid only while the tree is. The root here is
    // the statement list, with one child per statement.
    const std::vector<antlr4::tree::ParseTree*>& statements = result.Tree()->children;
    // An ASSERT, since the checks below index up to 14. An exact count also shows that no body was
    // split off as a separate statement and that no end-of-input node is in the list.
    ASSERT_EQ(statements.size(), 15u);
    EXPECT_NE(dynamic_cast<CSharpParser::DeclarationStatementContext*>(statements[0]), nullptr);
    EXPECT_NE(dynamic_cast<CSharpParser::FunctionDeclarationStatementContext*>(statements[1]), nullptr);
    // A block is told apart at the statement level, like the declaration, the function and the
    // using directive around it. The statements from 4 on need the class one rule further down,
    // which the helper below fetches.
    EXPECT_NE(dynamic_cast<CSharpParser::EmbeddedStatementContext*>(statements[2]), nullptr);
    EXPECT_NE(dynamic_cast<CSharpParser::UsingClassDirectiveContext*>(statements[3]), nullptr);
    // Gives null when the statement holds no such node on its first-child path. A dynamic_cast of
    // null is null again, so the checks that use it report an ordinary failure instead of
    // crashing.
    auto embedded = [&](std::size_t i) {
        // Asks for the rule's common class and leaves the narrowing to the caller. As the
        // outermost match wins, number 6 answers with the if itself and not with the empty
        // statement that is its body.
        return FirstOf<CSharpParser::Simple_embedded_statementContext>(statements[i]);
    };
    EXPECT_NE(dynamic_cast<CSharpParser::TheEmptyStatementContext*>(embedded(4)), nullptr);
    EXPECT_NE(dynamic_cast<CSharpParser::ExpressionStatementContext*>(embedded(5)), nullptr);
    EXPECT_NE(dynamic_cast<CSharpParser::IfStatementContext*>(embedded(6)), nullptr);
    EXPECT_NE(dynamic_cast<CSharpParser::SwitchStatementContext*>(embedded(7)), nullptr);
    EXPECT_NE(dynamic_cast<CSharpParser::WhileStatementContext*>(embedded(8)), nullptr);
    EXPECT_NE(dynamic_cast<CSharpParser::DoStatementContext*>(embedded(9)), nullptr);
    EXPECT_NE(dynamic_cast<CSharpParser::ForStatementContext*>(embedded(10)), nullptr);
    EXPECT_NE(dynamic_cast<CSharpParser::ForeachStatementContext*>(embedded(11)), nullptr);
    EXPECT_NE(dynamic_cast<CSharpParser::BreakStatementContext*>(embedded(12)), nullptr);
    EXPECT_NE(dynamic_cast<CSharpParser::ContinueStatementContext*>(embedded(13)), nullptr);
    EXPECT_NE(dynamic_cast<CSharpParser::ReturnStatementContext*>(embedded(14)), nullptr);
    // Labelled classes answer their rule's index.
    EXPECT_EQ(embedded(8)->getRuleIndex(), 50u);
    // Three, although «using A.B;» has five tokens: the dotted name is gathered under one node
    // between the keyword and the semicolon.
    EXPECT_EQ(statements[3]->children.size(), 3u);
    // The child list holds plain tree nodes, which have no rule index, hence the cast. ANTLR
    // numbers rules in the order the grammar lists them, so inserting a rule ahead of this one
    // shifts the expected number here and in the other index checks.
    EXPECT_EQ(dynamic_cast<antlr4::ParserRuleContext*>(statements[3])->getRuleIndex(), 48u);
}

// Checks which class each kind of primary start gets. Two are not obvious from the text: a bare
// «int» comes out as the member access class even with no dot after it, and «1.x» is one literal
// access start, not a literal followed by a member access.
TEST(ParserTreeShapes, PrimaryStartsGiveTheirClasses) {
    struct StartCase {
        const char* text;
        // A plain function pointer. The lambdas in the table convert to it because they capture
        // nothing; one with a capture would not compile here. Each wraps a single cast, since a
        // class cannot be stored in a row as a value.
        bool (*isClass)(antlr4::ParserRuleContext*);
    };
    const std::vector<StartCase> cases = {
        {"1", [](antlr4::ParserRuleContext* c) { return dynamic_cast<CSharpParser::LiteralExpressionContext*>(c) != nullptr; }},
        {"a", [](antlr4::ParserRuleContext* c) { return dynamic_cast<CSharpParser::SimpleNameExpressionContext*>(c) != nullptr; }},
        {"(a)", [](antlr4::ParserRuleContext* c) { return dynamic_cast<CSharpParser::ParenthesisExpressionsContext*>(c) != nullptr; }},
        {"int", [](antlr4::ParserRuleContext* c) { return dynamic_cast<CSharpParser::MemberAccessExpressionContext*>(c) != nullptr; }},
        {"1.x", [](antlr4::ParserRuleContext* c) { return dynamic_cast<CSharpParser::LiteralAccessExpressionContext*>(c) != nullptr; }},
        {"new A()", [](antlr4::ParserRuleContext* c) { return dynamic_cast<CSharpParser::ObjectCreationExpressionContext*>(c) != nullptr; }},
        {"typeof(A)", [](antlr4::ParserRuleContext* c) { return dynamic_cast<CSharpParser::TypeofExpressionContext*>(c) != nullptr; }},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.text);
        const ParseResult result = ParseScript(c.text, EntryRule::Expression);
        // For «(a)» this is the primary around the parentheses, not the one for the inner name,
        // because the walk stops at its first match from the top.
        auto* primary = FirstOf<CSharpParser::Primary_expressionContext>(result.Tree());
        ASSERT_NE(primary, nullptr);
        // `pe` is the start node itself, the primary expression's first child.
        ASSERT_NE(primary->pe, nullptr);
        // Compares identity, not content: the labelled field and the child list must lead to the
        // very same node.
        EXPECT_EQ(static_cast<antlr4::tree::ParseTree*>(primary->pe), primary->children[0]);
        EXPECT_TRUE(c.isClass(primary->pe));
        // The same number for every row: the classes differ by alternative, but all belong to one
        // rule and answer with its index.
        EXPECT_EQ(primary->pe->getRuleIndex(), 29u);
    }
}

// The text of a node is the text of its tokens joined, so blanks and the comment vanish. It cannot
// serve to recover the source as it was written: «a . b» and «a.b» give the same string.
TEST(ParserTreeShapes, NodeTextJoinsTokensWithoutLayout) {
    const ParseResult result = ParseScript("a . b /* c */ >  > 2", EntryRule::Expression);
    // The two «>» have blanks between them and still come out side by side. The string also ends
    // at the 2, so the entry rule leaves no end-of-input token in the tree, whose text would
    // otherwise be appended.
    EXPECT_EQ(result.Tree()->getText(), "a.b>>2");
    // Reached by the same chain of levels that the full dump of a lone name lists, where the shift
    // level sits just below the relational one.
    auto* shift = FirstOf<CSharpParser::Shift_expressionContext>(result.Tree());
    ASSERT_NE(shift, nullptr);
}

}  // namespace
}  // namespace WexScript
