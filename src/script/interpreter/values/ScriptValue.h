#pragma once
// Script values are the type registry's values: numbers, text, structures,
// objects, collections, type values, method groups and callables, each with
// its exact run-time type. The interpreter names them by these aliases.
#include "engine/reflect/Collections.h"
#include "engine/reflect/Convert.h"
#include "engine/reflect/Members.h"
#include "engine/reflect/Type.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/Value.h"

namespace WexScript {

using Value = engine::reflect::Value;
using Type = engine::reflect::Type;
using MethodInfo = engine::reflect::MethodInfo;
using ConstructorInfo = engine::reflect::ConstructorInfo;
using PropertyInfo = engine::reflect::PropertyInfo;
using FieldInfo = engine::reflect::FieldInfo;
using ParamInfo = engine::reflect::ParamInfo;
using TypeList = engine::reflect::TypeList;

}  // namespace WexScript
