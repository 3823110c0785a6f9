/*
 * Checks type lookup by full name and the building of array and closed generic types at run time.
 * The tests go through one shared registry, and types are compared by pointer, so building a type
 * twice or looking it up by its name must give the very same object. The two ways in fail
 * differently: a name that can't be resolved gives null, while closing a generic with bad
 * arguments throws ReflectError. The last test covers assignability, which runs along the base
 * chain that the first table pins down.
 */
#include <gtest/gtest.h>

#include "engine/reflect/ReflectError.h"
#include "engine/reflect/TypeRegistry.h"

using namespace engine::reflect;

namespace {

TypeRegistry& R() { return TypeRegistry::Instance(); }

// Each row fixes what scripts can observe about one platform type. Kind and code are separate
// facts: Decimal has its own code yet is a Struct, and Engine.Vector3 is a Struct whose code is
// plain Object.
TEST(Registry, PlatformTypesHaveFullNamesKindsAndBases) {
    struct Row {
        const char* name;
        TypeKind kind;
        TypeCode code;
        const char* base;
    };
    // A null base marks the root of the hierarchy, which here is System.Object alone.
    const Row rows[] = {
        {"System.Object", TypeKind::Class, TypeCode::Object, nullptr},
        {"System.Boolean", TypeKind::Primitive, TypeCode::Boolean, "System.ValueType"},
        {"System.Char", TypeKind::Primitive, TypeCode::Char, "System.ValueType"},
        {"System.SByte", TypeKind::Primitive, TypeCode::SByte, "System.ValueType"},
        {"System.Byte", TypeKind::Primitive, TypeCode::Byte, "System.ValueType"},
        {"System.Int16", TypeKind::Primitive, TypeCode::Int16, "System.ValueType"},
        {"System.UInt16", TypeKind::Primitive, TypeCode::UInt16, "System.ValueType"},
        {"System.Int32", TypeKind::Primitive, TypeCode::Int32, "System.ValueType"},
        {"System.UInt32", TypeKind::Primitive, TypeCode::UInt32, "System.ValueType"},
        {"System.Int64", TypeKind::Primitive, TypeCode::Int64, "System.ValueType"},
        {"System.UInt64", TypeKind::Primitive, TypeCode::UInt64, "System.ValueType"},
        {"System.Single", TypeKind::Primitive, TypeCode::Single, "System.ValueType"},
        {"System.Double", TypeKind::Primitive, TypeCode::Double, "System.ValueType"},
        {"System.Decimal", TypeKind::Struct, TypeCode::Decimal, "System.ValueType"},
        {"System.String", TypeKind::String, TypeCode::String, "System.Object"},
        {"System.Type", TypeKind::Class, TypeCode::Object, "System.Object"},
        {"Engine.Vector3", TypeKind::Struct, TypeCode::Object, "System.ValueType"},
        {"Engine.Mathf", TypeKind::Class, TypeCode::Object, "System.Object"},
        {"Engine.Debug", TypeKind::Class, TypeCode::Object, "System.Object"},
        {"System.Math", TypeKind::Class, TypeCode::Object, "System.Object"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Type* t = R().FindType(row.name);
        // ASSERT leaves the test at the first unknown name, because the checks below dereference
        // the pointer.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->FullName(), row.name);
        EXPECT_EQ(t->Kind(), row.kind);
        EXPECT_EQ(t->Code(), row.code);
        if (row.base) {
            ASSERT_NE(t->BaseType(), nullptr);
            EXPECT_EQ(t->BaseType()->FullName(), row.base);
        } else {
            EXPECT_EQ(t->BaseType(), nullptr);
        }
    }
    // The full name splits at the dot: "System.Int32" gives the name "Int32" and the namespace
    // "System".
    EXPECT_EQ(R().FindType("System.Int32")->Name(), "Int32");
    EXPECT_EQ(R().FindType("System.Int32")->Namespace(), "System");
}

TEST(Registry, LookupIsExactAndKnowsOnlyRegisteredTypes) {
    // Case matters and a bare name without its namespace is not enough, so both near misses give
    // null.
    EXPECT_EQ(R().FindType("system.int32"), nullptr);
    EXPECT_EQ(R().FindType("Int32"), nullptr);
    EXPECT_EQ(R().FindType("System.IO.File"), nullptr);
    EXPECT_EQ(R().FindType("System.Diagnostics.Process"), nullptr);
    EXPECT_EQ(R().FindType(""), nullptr);
    // Malformed or hopeless array names also give null instead of throwing: here the brackets hold
    // a letter, and in the next line the suffix is fine but the element type is unknown.
    EXPECT_EQ(R().FindType("System.Int32[x]"), nullptr);
    EXPECT_EQ(R().FindType("Nope[]"), nullptr);
}

TEST(Registry, ArrayTypesByNameAndByElement) {
    const Type* i32 = Builtins().Int32;
    const Type* a1 = R().MakeArrayType(i32, 1);
    const Type* a2 = R().MakeArrayType(i32, 2);
    EXPECT_EQ(a1->FullName(), "System.Int32[]");
    // The suffix holds one comma fewer than the rank, so rank 2 is written "[,]".
    EXPECT_EQ(a2->FullName(), "System.Int32[,]");
    EXPECT_EQ(a1->Kind(), TypeKind::Array);
    EXPECT_EQ(a1->ElementType(), i32);
    EXPECT_EQ(a2->ArrayRank(), 2);
    EXPECT_EQ(R().FindType("System.Int32[]"), a1);
    EXPECT_EQ(R().FindType("System.Int32[,]"), a2);
    // Asking again returns the existing type. Comparing types by address depends on this.
    EXPECT_EQ(R().MakeArrayType(i32, 1), a1);
    // The last pair of brackets is the outer array, so peeling it off "System.String[][]" leaves
    // "System.String[]" as the element.
    const Type* jagged = R().FindType("System.String[][]");
    ASSERT_NE(jagged, nullptr);
    EXPECT_EQ(jagged->ElementType(), R().FindType("System.String[]"));
    EXPECT_EQ(jagged->BaseType(), Builtins().Array);
    EXPECT_TRUE(Builtins().Object->IsAssignableFrom(a1));
}

TEST(Registry, GenericDefinitionsCloseAtRunTime) {
    const Type* def = R().FindType("System.Collections.Generic.List`1");
    ASSERT_NE(def, nullptr);
    EXPECT_TRUE(def->IsGenericTypeDefinition());
    EXPECT_EQ(def->GenericArity(), 1);
    const Type* args[] = {Builtins().Int32};
    const Type* listInt = def->MakeGenericType(args);
    // A closed type's full name appends its arguments in brackets, while Name keeps the bare
    // "List`1" of the definition.
    EXPECT_EQ(listInt->FullName(), "System.Collections.Generic.List`1[System.Int32]");
    EXPECT_EQ(listInt->Name(), "List`1");
    EXPECT_FALSE(listInt->IsGenericTypeDefinition());
    EXPECT_EQ(listInt->GenericDefinition(), def);
    EXPECT_EQ(def->MakeGenericType(args), listInt);  // closed once
    EXPECT_EQ(R().FindType("System.Collections.Generic.List`1[System.Int32]"), listInt);
    // Arguments may also be wrapped in brackets of their own; both spellings lead to the one
    // closed type.
    EXPECT_EQ(R().FindType("System.Collections.Generic.List`1[[System.Int32]]"), listInt);

    // The second argument is itself a closed generic, so the parser has to match inner brackets
    // before it ends the outer list.
    const Type* nested = R().FindType(
        "System.Collections.Generic.Dictionary`2[System.String,System.Collections.Generic.List`1[System.Int32]]");
    ASSERT_NE(nested, nullptr);
    ASSERT_EQ(nested->GenericArguments().size(), 2u);
    EXPECT_EQ(nested->GenericArguments()[1], listInt);
    // Brackets after the argument list make an array of the closed list, not another argument.
    const Type* arrOfList = R().FindType("System.Collections.Generic.List`1[System.Int32][]");
    ASSERT_NE(arrOfList, nullptr);
    EXPECT_EQ(arrOfList->ElementType(), listInt);
}

TEST(Registry, ClosingWithWrongArgumentsFails) {
    const Type* def = R().FindType("System.Collections.Generic.Dictionary`2");
    // One argument for an arity of two.
    const Type* one[] = {Builtins().Int32};
    EXPECT_THROW(def->MakeGenericType(one), ReflectError);
    // Int32 is not a generic definition, so it can't be closed whatever the arguments.
    const Type* two[] = {Builtins().Int32, Builtins().Int32};
    EXPECT_THROW(Builtins().Int32->MakeGenericType(two), ReflectError);
    const Type* withVoid[] = {Builtins().Void};
    EXPECT_THROW(R().FindType("System.Collections.Generic.List`1")->MakeGenericType(withVoid), ReflectError);
    // The same arity mistake written as a name yields null, not an exception.
    EXPECT_EQ(R().FindType("System.Collections.Generic.Dictionary`2[System.Int32]"), nullptr);
}

// The receiver is the target and the argument the source. A type accepts itself and types derived
// from it; Int32 refuses Int64, as numeric conversion plays no part here.
TEST(Registry, AssignabilityFollowsBasesAndObject) {
    const BuiltinTypes& b = Builtins();
    EXPECT_TRUE(b.Object->IsAssignableFrom(b.Int32));
    EXPECT_TRUE(b.ValueType->IsAssignableFrom(b.Int32));
    EXPECT_FALSE(b.Int32->IsAssignableFrom(b.Int64));
    EXPECT_FALSE(b.String->IsAssignableFrom(b.Object));
    EXPECT_TRUE(b.Int32->IsAssignableFrom(b.Int32));
}

}  // namespace
