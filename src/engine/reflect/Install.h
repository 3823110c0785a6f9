#pragma once
// The registry's own start-up steps, called once in this order (internal).
namespace engine::reflect {
class TypeRegistry;
struct BuiltinTypes;
class TypeBuilder;
void InstallPlatformTypes(TypeRegistry& r, BuiltinTypes& b);
void InstallCollectionTypes(TypeRegistry& r, BuiltinTypes& b);
void InstallEngineTypes(TypeRegistry& r);
// Members of a new array type (Length, Rank, GetLength, element access).
void FillArrayType(TypeBuilder& b);
}  // namespace engine::reflect
