// Parser of the script language. Rules are written in rule-index order (the
// generator numbers them as written) and nothing is imported, so the indexes
// stay fixed; consumers print rule names by index. Where two readings fit,
// the alternative written first wins.
parser grammar CSharpParser;

options {
    tokenVocab = CSharpLexer;
    // Counts rule depth so that deep nesting fails the parse instead of the stack.
    superClass = ScriptParserBase;
}

// Types the parser knows but the lexer never produces (those words lex as
// IDENTIFIER); declared here in this order so they take types 135 to 192.
tokens {
    DYNAMIC, BASE, SIZEOF, ASYNC, GOTO, PARAMS, ABSTRACT, CATCH, CHECKED, CLASS,
    CONST, DELEGATE, ENUM, EVENT, EXPLICIT, EXTERN, FINALLY, IMPLICIT, INTERFACE,
    INTERNAL, LOCK, NAMESPACE, OPERATOR, OVERRIDE, PRIVATE, PROTECTED, PUBLIC,
    READONLY, SEALED, STACKALLOC, STATIC, STRUCT, THIS, THROW, TRY, UNCHECKED,
    UNSAFE, VIRTUAL, VOLATILE, ADD, ALIAS, ASCENDING, AWAIT, DESCENDING, EQUALS,
    FROM, GET, GROUP, INTO, JOIN, LET, NAMEOF, ON, ORDERBY, PARTIAL, REMOVE, SET,
    YIELD
}

@parser::header {
#include "script/parser/ScriptParserBase.h"
}

// ---- 0-8: names and types ------------------------------------------------

namespace_or_type_name
    : identifier type_argument_list? ('.' identifier type_argument_list?)*
    ;

type_
    : base_type rank_specifier*
    ;

base_type
    : simple_type
    | class_type
    ;

simple_type
    : numeric_type
    | 'bool'
    ;

numeric_type
    : integral_type
    | floating_point_type
    | 'decimal'
    ;

integral_type
    : ('byte' | 'char' | 'int' | 'long' | 'sbyte' | 'short' | 'uint' | 'ulong' | 'ushort')
    ;

floating_point_type
    : ('double' | 'float')
    ;

class_type
    : namespace_or_type_name
    | 'object'
    | DYNAMIC
    | 'string'
    ;

type_argument_list
    : '<' type_ (',' type_)* '>'
    ;

// ---- 9-31: expressions -----------------------------------------------------

argument_list
    : argument (',' argument)*
    ;

argument
    : expression
    ;

expression
    : assignment
    | non_assignment_expression
    ;

non_assignment_expression
    : lambda_expression
    | conditional_expression
    ;

assignment
    : unary_expression assignment_operator expression
    ;

assignment_operator
    : '=' | '+=' | '-=' | '*=' | '/=' | '%=' | '&=' | '|=' | '^=' | '<<='
    | right_shift_assignment
    ;

conditional_expression
    : null_coalescing_expression ('?' expression ':' expression)?
    ;

null_coalescing_expression
    : conditional_or_expression ('??' null_coalescing_expression)?
    ;

conditional_or_expression
    : conditional_and_expression ('||' conditional_and_expression)*
    ;

conditional_and_expression
    : inclusive_or_expression ('&&' inclusive_or_expression)*
    ;

inclusive_or_expression
    : exclusive_or_expression ('|' exclusive_or_expression)*
    ;

exclusive_or_expression
    : and_expression ('^' and_expression)*
    ;

and_expression
    : equality_expression ('&' equality_expression)*
    ;

equality_expression
    : relational_expression (('==' | '!=') relational_expression)*
    ;

relational_expression
    : shift_expression (('<' | '>' | '<=' | '>=') shift_expression | 'is' isType | 'as' type_)*
    ;

shift_expression
    : additive_expression (('<<' | right_shift) additive_expression)*
    ;

additive_expression
    : multiplicative_expression (('+' | '-') multiplicative_expression)*
    ;

multiplicative_expression
    : unary_expression (('*' | '/' | '%') unary_expression)*
    ;

unary_expression
    : primary_expression
    | '+' unary_expression
    | '-' unary_expression
    | '!' unary_expression
    | '~' unary_expression
    | '++' unary_expression
    | '--' unary_expression
    | '(' type_ ')' unary_expression
    | '&' unary_expression
    | '*' unary_expression
    ;

primary_expression
    : pe=primary_expression_start bracket_expression*
      ((member_access | method_invocation | '++' | '--') bracket_expression*)*
    ;

primary_expression_start
    : literal                                   # LiteralExpression
    | identifier type_argument_list?            # SimpleNameExpression
    | '(' expression ')'                        # ParenthesisExpressions
    | predefined_type                           # MemberAccessExpression
    | LITERAL_ACCESS                            # LiteralAccessExpression
    | BASE ('.' identifier type_argument_list? | '[' expression_list ']')  # BaseAccessExpression
    | 'new' ( type_ ( object_creation_expression
                    | object_or_collection_initializer
                    | '[' expression_list ']' rank_specifier* array_initializer?
                    | rank_specifier+ array_initializer
                    )
            | rank_specifier array_initializer
            )                                   # ObjectCreationExpression
    | 'typeof' '(' (unbound_type_name | type_ | 'void') ')'  # TypeofExpression
    | SIZEOF '(' type_ ')'                      # SizeofExpression
    ;

member_access
    : '.' identifier type_argument_list?
    ;

bracket_expression
    : '?'? '[' expression (',' expression)* ']'
    ;

// ---- 32-47: more types, initializers, lambdas ------------------------------

predefined_type
    : ('bool' | 'byte' | 'char' | 'decimal' | 'double' | 'float' | 'int' | 'long'
      | 'object' | 'sbyte' | 'short' | 'string' | 'uint' | 'ulong' | 'ushort')
    ;

expression_list
    : expression (',' expression)*
    ;

object_or_collection_initializer
    : collection_initializer
    ;

initializer_value
    : expression
    | object_or_collection_initializer
    ;

collection_initializer
    : '{' element_initializer (',' element_initializer)* ','? '}'
    ;

element_initializer
    : non_assignment_expression
    | '{' expression_list '}'
    ;

member_declarator_list
    : member_declarator (',' member_declarator)*
    ;

member_declarator
    : primary_expression
    | identifier '=' expression
    ;

unbound_type_name
    : identifier (generic_dimension_specifier? | '::' identifier generic_dimension_specifier?)
      ('.' identifier generic_dimension_specifier?)*
    ;

generic_dimension_specifier
    : '<' ','* '>'
    ;

isType
    : type_ rank_specifier* '?'?
    ;

lambda_expression
    : ASYNC? anonymous_function_signature right_arrow anonymous_function_body
    ;

anonymous_function_signature
    : '(' ')'
    | '(' explicit_anonymous_function_parameter_list ')'
    | identifier
    ;

explicit_anonymous_function_parameter_list
    : explicit_anonymous_function_parameter (',' explicit_anonymous_function_parameter)*
    ;

explicit_anonymous_function_parameter
    : type_ identifier ('=' expression)?
    ;

anonymous_function_body
    : expression
    | block
    ;

// ---- 48-61: statements -----------------------------------------------------

statement
    : local_variable_declaration ';'            # DeclarationStatement
    | (type_ | 'void') method_declaration       # FunctionDeclarationStatement
    | embedded_statement                        # EmbeddedStatement
    | 'using' namespace_or_type_name ';'        # UsingClassDirective
    ;

embedded_statement
    : block
    | simple_embedded_statement
    ;

simple_embedded_statement
    : ';'                                                           # TheEmptyStatement
    | expression ';'                                                # ExpressionStatement
    | 'if' '(' expression ')' if_body ('else' if_body)?             # IfStatement
    | 'switch' '(' expression ')' '{' switch_section* '}'           # SwitchStatement
    | 'while' '(' expression ')' embedded_statement                 # WhileStatement
    | 'do' embedded_statement 'while' '(' expression ')' ';'        # DoStatement
    | 'for' '(' for_initializer? ';' expression? ';' for_iterator? ')' embedded_statement  # ForStatement
    | 'foreach' '(' local_variable_type identifier 'in' expression ')' embedded_statement  # ForeachStatement
    | 'break' ';'                                                   # BreakStatement
    | 'continue' ';'                                                # ContinueStatement
    | GOTO (identifier | 'case' expression | 'default') ';'          # GotoStatement
    | 'return' expression? ';'                                      # ReturnStatement
    ;

block
    : '{' statement_list? '}'
    ;

local_variable_declaration
    : local_variable_type local_variable_declarator (',' local_variable_declarator)*
    ;

local_variable_type
    : 'var'
    | 'function'
    | type_
    ;

local_variable_declarator
    : identifier ('=' local_variable_initializer)?
    ;

local_variable_initializer
    : expression
    | array_initializer
    ;

if_body
    : block
    | simple_embedded_statement
    ;

switch_section
    : switch_label+ statement_list
    ;

switch_label
    : 'case' expression ':'
    | 'default' ':'
    ;

statement_list
    : statement+
    ;

for_initializer
    : local_variable_declaration
    | expression (',' expression)*
    ;

for_iterator
    : expression (',' expression)*
    ;

// ---- 62-89: declarations, arrays, two-token operators, literals -----------

qualified_identifier
    : identifier ('.' identifier)*
    ;

type_parameter_list
    : '<' type_ (',' type_)* '>'
    ;

class_base
    : ':' class_type (',' namespace_or_type_name)*
    ;

interface_type_list
    : namespace_or_type_name (',' namespace_or_type_name)*
    ;

variable_initializer
    : expression
    | array_initializer
    ;

return_type
    : type_
    | 'void'
    ;

member_name
    : namespace_or_type_name
    ;

method_body
    : block
    | ';'
    ;

formal_parameter_list
    : parameter_array
    | fixed_parameters (',' parameter_array)?
    ;

fixed_parameters
    : fixed_parameter (',' fixed_parameter)*
    ;

fixed_parameter
    : arg_declaration
    | '__arglist'
    ;

parameter_array
    : PARAMS array_type identifier
    ;

array_type
    : type_ ('?'* rank_specifier)+
    ;

rank_specifier
    : '[' ','* ']'
    ;

array_initializer
    : '{' (variable_initializer (',' variable_initializer)* ','?)? '}'
    ;

// The lexer has no "=>", ">>" or ">>=": these rules build them from two
// tokens that must touch (no token of any channel in between).
right_arrow
    : first='=' second='>' {$first.index + 1 == $second.index}?
    ;

right_shift
    : first='>' second='>' {$first.index + 1 == $second.index}?
    ;

right_shift_assignment
    : first='>' second='>=' {$first.index + 1 == $second.index}?
    ;

literal
    : boolean_literal
    | string_literal
    | INTEGER_LITERAL
    | HEX_INTEGER_LITERAL
    | REAL_LITERAL
    | CHARACTER_LITERAL
    | 'null'
    ;

boolean_literal
    : ('false' | 'true')
    ;

string_literal
    : (REGULAR_STRING | VERBATIUM_STRING)
    ;

keyword
    : ( 'as' | 'bool' | 'break' | 'byte' | 'case' | 'char' | 'continue' | 'decimal' | 'default'
      | 'do' | 'double' | 'else' | 'false' | 'fixed' | 'float' | 'for' | 'foreach' | 'if' | 'in'
      | 'int' | 'is' | 'long' | 'new' | 'null' | 'object' | 'out' | 'ref' | 'return' | 'sbyte'
      | 'short' | 'string' | 'switch' | 'true' | 'typeof' | 'uint' | 'ulong' | 'ushort' | 'using'
      | 'void' | 'while' | BASE | SIZEOF | GOTO | PARAMS | ABSTRACT | CATCH | CHECKED | CLASS
      | CONST | DELEGATE | ENUM | EVENT | EXPLICIT | EXTERN | FINALLY | IMPLICIT | INTERFACE
      | INTERNAL | LOCK | NAMESPACE | OPERATOR | OVERRIDE | PRIVATE | PROTECTED | PUBLIC
      | READONLY | SEALED | STACKALLOC | STATIC | STRUCT | THIS | THROW | TRY | UNCHECKED
      | UNSAFE | VIRTUAL | VOLATILE
      )
    ;

method_declaration
    : method_member_name '(' formal_parameter_list? ')' (method_body | right_arrow expression ';')
    ;

method_member_name
    : identifier (type_argument_list? '.' identifier)*
    ;

arg_declaration
    : type_ identifier ('=' expression)?
    ;

method_invocation
    : '(' argument_list? ')'
    ;

object_creation_expression
    : '(' argument_list? ')' object_or_collection_initializer?
    ;

identifier
    : '__arglist' | 'by' | 'select' | 'var' | 'when' | 'where' | IDENTIFIER
    | DYNAMIC | ASYNC | ADD | ALIAS | ASCENDING | AWAIT | DESCENDING | EQUALS | FROM | GET
    | GROUP | INTO | JOIN | LET | NAMEOF | ON | ORDERBY | PARTIAL | REMOVE | SET | YIELD
    ;
