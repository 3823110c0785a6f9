/*
 * Describes a set of fixture types to the type registry, then reads, writes, calls and casts them
 * through the registered rows and checks the effect on the C++ objects. SetUp makes sure the
 * fixtures are registered; a test then finds a type by name, boxes an object into a Value and
 * passes that Value as the instance. An object boxed by pointer remains the test's own, so writes
 * show up in it, while a structure boxed by value lives in its box. Liveness is driven by hand, by
 * ending a token or editing the shared id table, so objects can count as destroyed while their
 * memory is still there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/LifeToken.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Register.h"

using namespace engine::reflect;

namespace {

// The values have gaps and the base is int16_t, so a mix-up of value with position, or of the
// underlying type with Int32, shows: Angry is entry 1 but has value 5.
enum class Mood : int16_t { Calm = 0, Angry = 5, Sleepy = 7 };

struct Point {
    int32_t x = 0;
    int32_t y = 0;
    Point() = default;
    Point(int32_t x_, int32_t y_) : x(x_), y(y_) {}
};

class Animal {
public:
    virtual ~Animal() = default;
    std::string name = "animal";
    static int32_t Count;
    virtual std::string Speak() const { return "..."; }
    int32_t Legs() const { return legs_; }
    void SetLegs(int32_t n) { legs_ = n; }

private:
    // Private, so the registry reaches it only through Legs and SetLegs, registered together as a
    // property.
    int32_t legs_ = 4;
};
int32_t Animal::Count = 3;

class Named {
public:
    virtual ~Named() = default;
    int32_t tag = 42;
};

// Both bases carry data, so they cannot both start at the Dog's own address. Casts between Dog,
// Animal and Named must adjust the pointer, which the pointer test checks.
class Dog : public Named, public Animal {
public:
    std::vector<int32_t> scores{1, 2};
    static size_t Len(std::string_view s) { return s.size(); }
    std::string Speak() const override { return "woof"; }
    int32_t Add(int32_t a, int32_t b) const { return a + b; }
    static int32_t Twice(int32_t v) { return v * 2; }
    Point spot{1, 2};
};

// An object owned elsewhere, with a liveness token, as scene objects are.
class Thing {
public:
    engine::LifeToken GetLifeToken() const { return life_.Token(); }
    // Ends the token but leaves the object in memory, so a failing access afterwards comes from
    // the liveness check and not from freed storage.
    void Destroy() { life_.End(); }
    int32_t hp = 10;

private:
    engine::Lifetime life_;
};

// Objects kept in an id table, as scene objects are: liveness by identity.
std::vector<uint64_t> gLiveIds;
class Tracked {
public:
    virtual ~Tracked() = default;
    uint64_t id = 0;
    int32_t power = 1;
};
// Adds nothing and is registered without a tracker of its own, to show that the one on Tracked is
// inherited.
class TrackedChild : public Tracked {};
// An object is alive exactly while its id is in the table, so a test can end and revive it without
// touching the object.
bool IdAlive(uint64_t id) {
    for (uint64_t x : gLiveIds)
        if (x == id) return true;
    return false;
}
uint64_t IdOf(const Tracked& t) { return t.id; }

// A component-like class with Life().
class Part {
public:
    engine::LifeToken Life() const { return life_.Token(); }
    void End() { life_.End(); }
    int32_t n = 5;

private:
    engine::Lifetime life_;
};

// A callable interface and an implementation, as script callables are held.
class ICall {
public:
    virtual ~ICall() = default;
    virtual int32_t Run() = 0;
};
class Seven : public ICall {
public:
    int32_t Run() override { return 7; }
};

// Runs before every test but registers once per process; the later calls return at the flag.
void RegisterFixtures() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterEnum<Mood>("Fixture.Mood").EnumValue("Calm", Mood::Calm).EnumValue("Angry", Mood::Angry).EnumValue("Sleepy", Mood::Sleepy);
    RegisterStruct<Point>("Fixture.Point").Field("x", &Point::x).Field("y", &Point::y).Ctor<int32_t, int32_t>();
    Register<Animal>("Fixture.Animal")
        .Field("name", &Animal::name)
        .Field("Count", &Animal::Count)
        .Property("Legs", &Animal::Legs, &Animal::SetLegs)
        .Method("Speak", &Animal::Speak);
    Register<Named>("Fixture.Named").Field("tag", &Named::tag);
    // Both C++ bases are registered, but Animal as the base and Named as an interface, and this
    // decides which inherited members a lookup on Dog finds. The single default given for Add goes
    // to its last parameter, b, leaving a required. Shout becomes an instance method because its
    // lambda takes the Dog first; Make also takes a Dog but is static, because StaticMethod says
    // so.
    Register<Dog>("Fixture.Dog")
        .Base<Animal>()
        .Interface<Named>()
        .Field("spot", &Dog::spot)
        .Field("scores", &Dog::scores)
        .Method("Len", &Dog::Len)
        .Method("Add", &Dog::Add, {Value::Int32(10)})
        .Method("Twice", &Dog::Twice)
        .Method("Shout", [](const Dog& d, int32_t times) {
            std::string s;
            for (int i = 0; i < times; ++i) s += d.Speak();
            return s;
        })
        .StaticMethod("Make", [](Dog* d) { return d != nullptr; })
        .Ctor<>();
    // No token is named in this row or in Part's, yet boxed values of both types are expected to
    // notice the end of life, here through GetLifeToken() and there through Life().
    Register<Thing>("Fixture.Thing").Field("hp", &Thing::hp);
    // The tracker has two halves: IdOf reads the identity from an object, and IdAlive answers
    // whether that identity still exists.
    Register<Tracked>("Fixture.Tracked").Field("power", &Tracked::power).Tracked<&IdOf>(&IdAlive);
    Register<TrackedChild>("Fixture.TrackedChild").Base<Tracked>();
    Register<Part>("Fixture.Part").Field("n", &Part::n);
    Register<ICall>("Fixture.ICall", TypeKind::Interface).Method("Run", &ICall::Run);
    Register<Seven>("Fixture.Seven")
        .Interface<ICall>()
        .GenericMethod("Make", 1, [](TypeList args) {
            // Builds the closed method for one type argument: its return type is that argument,
            // and invoking it ignores the instance and the arguments and returns the type's
            // default value.
            auto m = std::make_shared<MethodInfo>();
            m->name = "Make";
            m->returnType = TypeRef(args[0]);
            const Type* t = args[0];
            // The type is captured by value, so the invoker does not depend on `args` after this
            // factory has returned.
            m->invoke = [t](const Value&, Args) { return t->CreateDefault(); };
            return std::shared_ptr<const MethodInfo>(m);
        });
}

class RegisterTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterFixtures(); }
    static const Type* T(const char* name) { return TypeRegistry::Instance().FindType(name); }
};

TEST_F(RegisterTest, FieldsInstanceInheritedAndStaticDeclaredOnly) {
    const Type* dog = T("Fixture.Dog");
    Dog d;
    // Boxing a pointer makes the Value refer to `d` itself, which is why the write through the row
    // below changes d.name.
    Value v = Box(&d);
    ASSERT_EQ(v.GetType(), dog);
    const FieldInfo* name = dog->GetField("name");
    ASSERT_NE(name, nullptr);  // inherited instance field
    EXPECT_EQ(name->get(v).AsString(), "animal");
    name->set(v, Value::String("rex"));
    EXPECT_EQ(d.name, "rex");
    EXPECT_EQ(dog->GetField("Count"), nullptr);  // static fields of bases are not searched
    const FieldInfo* count = T("Fixture.Animal")->GetField("Count");
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(count->isStatic);
    // A static field needs no instance, so a null Value is passed.
    EXPECT_EQ(count->get(Value()).AsInt64(), 3);
    EXPECT_EQ(dog->GetField("tag"), nullptr);  // interfaces are not bases
}

TEST_F(RegisterTest, PropertiesThroughGetterAndSetter) {
    Dog d;
    Value v = Box(&d);
    const PropertyInfo* legs = v.GetType()->GetProperty("Legs");
    ASSERT_NE(legs, nullptr);
    // The empty list is for index arguments, which only indexers take.
    EXPECT_EQ(legs->get(v, {}).AsInt64(), 4);
    legs->set(v, {}, Value::Int32(3));
    EXPECT_EQ(d.Legs(), 3);
    EXPECT_EQ(legs->propertyType.Get(), Builtins().Int32);
}

TEST_F(RegisterTest, MethodsKeepRegistrationOrderAndKnowStatic) {
    const Type* dog = T("Fixture.Dog");
    auto speak = dog->GetMethods("Speak");
    ASSERT_EQ(speak.size(), 1u);  // inherited instance method
    EXPECT_EQ(speak[0]->declaringType, T("Fixture.Animal"));
    Dog d;
    Value v = Box(&d);
    EXPECT_EQ(speak[0]->invoke(v, {}).AsString(), "woof");  // virtual call through the base's row

    auto add = dog->GetMethods("Add");
    ASSERT_EQ(add.size(), 1u);
    EXPECT_FALSE(add[0]->isStatic);
    ASSERT_EQ(add[0]->params.size(), 2u);
    // A default is only recorded on the parameter and invoke does not fill it in:
    // WrongArgumentsFailCleanly passes a single argument to this same method and expects a
    // failure.
    EXPECT_FALSE(add[0]->params[0].hasDefault);
    EXPECT_TRUE(add[0]->params[1].hasDefault);
    EXPECT_EQ(add[0]->params[1].defaultValue.AsInt64(), 10);
    Value args[] = {Value::Int32(2), Value::Int32(5)};
    EXPECT_EQ(add[0]->invoke(v, args).GetType(), Builtins().Int32);
    EXPECT_EQ(add[0]->invoke(v, args).AsInt64(), 7);
    EXPECT_EQ(add[0]->ToString(), "System.Int32 Add(System.Int32, System.Int32)");

    auto twice = dog->GetMethods("Twice");
    ASSERT_EQ(twice.size(), 1u);
    EXPECT_TRUE(twice[0]->isStatic);
    Value one[] = {Value::Int32(21)};
    EXPECT_EQ(twice[0]->invoke(Value(), one).AsInt64(), 42);

    auto shout = dog->GetMethods("Shout");
    ASSERT_EQ(shout.size(), 1u);
    EXPECT_FALSE(shout[0]->isStatic);  // a lambda taking the instance first is an instance method
    Value two[] = {Value::Int32(2)};
    EXPECT_EQ(shout[0]->invoke(v, two).AsString(), "woofwoof");
    // Make takes a Dog pointer first, as Shout takes a Dog, but here it stays an ordinary
    // parameter and is counted as one.
    EXPECT_TRUE(dog->GetMethods("Make")[0]->isStatic);
    EXPECT_EQ(dog->GetMethods("Make")[0]->params.size(), 1u);
}

TEST_F(RegisterTest, FunctionPointersAreStaticEvenWhenTakingTheTypeFirst) {
    const Type* vec = T("Engine.Vector3");
    auto dot = vec->GetMethods("Dot");
    ASSERT_EQ(dot.size(), 1u);
    EXPECT_TRUE(dot[0]->isStatic);
    // Both operands remain parameters; if the first were taken as the instance, only one would be
    // left.
    EXPECT_EQ(dot[0]->params.size(), 2u);
    auto add = T("System.Decimal")->GetMethods("op_Addition");
    ASSERT_EQ(add.size(), 1u);
    EXPECT_TRUE(add[0]->isStatic);
    auto normalize = vec->GetMethods("Normalize");
    ASSERT_EQ(normalize.size(), 1u);
    EXPECT_FALSE(normalize[0]->isStatic);
}

TEST_F(RegisterTest, VectorsCrossAsListCopiesAndViewsAsText) {
    Dog d;
    Value v = Box(&d);
    const FieldInfo* scores = v.GetType()->GetField("scores");
    EXPECT_EQ(scores->fieldType.Get()->FullName(), "System.Collections.Generic.List`1[System.Int32]");
    // Reading the field builds a new list from the vector, so adding to the list leaves the vector
    // at two elements until the whole list is written back with set.
    Value list = scores->get(v);
    ASSERT_NE(AsList(list), nullptr);
    ASSERT_EQ(AsList(list)->items.size(), 2u);
    EXPECT_EQ(AsList(list)->items[1].AsInt64(), 2);
    AsList(list)->items.push_back(Value::Int32(3));
    EXPECT_EQ(d.scores.size(), 2u);  // a copy
    scores->set(v, list);
    EXPECT_EQ(d.scores.size(), 3u);
    auto len = v.GetType()->GetMethods("Len");
    ASSERT_EQ(len.size(), 1u);
    EXPECT_EQ(len[0]->params[0].type.Get(), Builtins().String);
    Value arg[] = {Value::String("four")};
    Value n = len[0]->invoke(Value(), arg);
    // The size_t result crosses as an unsigned 64-bit integer and keeps that type even for a value
    // as small as 4.
    EXPECT_EQ(n.GetType(), Builtins().UInt64);
    EXPECT_EQ(n.AsInt64(), 4);
}

TEST_F(RegisterTest, InterfacesAndGenericMethods) {
    const Type* icall = T("Fixture.ICall");
    ASSERT_TRUE(icall->IsInterface());
    EXPECT_FALSE(icall->IsClassLike());
    auto seven = std::make_shared<Seven>();
    // Boxed through an interface pointer, yet the Value takes the type of the actual object,
    // Seven.
    Value v = Box(std::shared_ptr<ICall>(seven));
    EXPECT_EQ(v.GetType(), T("Fixture.Seven"));
    EXPECT_TRUE(icall->IsAssignableFrom(v.GetType()));
    // Unboxing as the interface must return the address of the ICall part, which is the pointer
    // that was boxed.
    EXPECT_EQ(Unbox<ICall*>(v), static_cast<ICall*>(seven.get()));
    EXPECT_EQ(icall->GetMethods("Run")[0]->invoke(v, {}).AsInt64(), 7);
    auto make = v.GetType()->GetMethods("Make");
    ASSERT_EQ(make.size(), 1u);
    // The lookup returns the open definition; makeGeneric closes it over Double, and the closed
    // method is the one invoked.
    EXPECT_TRUE(make[0]->IsGenericDefinition());
    const Type* args[] = {Builtins().Double};
    auto closed = make[0]->makeGeneric(args);
    EXPECT_EQ(closed->ReturnType(), Builtins().Double);
    EXPECT_EQ(closed->invoke(v, {}).GetType(), Builtins().Double);
}

TEST_F(RegisterTest, MathRowsFailInsteadOfUndefinedCasts) {
    // Picks the one-parameter overload whose type is exactly the argument's, with no conversion,
    // so the Value factory used in a check decides which overload runs. If none matches, it
    // records a failure and returns null.
    auto call = [](const char* type, const char* name, Value arg) {
        for (const MethodInfo* m : T(type)->GetMethods(name))
            if (m->params.size() == 1 && m->params[0].type.Get() == arg.GetType()) {
                Value a[] = {arg};
                return m->invoke(Value(), a);
            }
        ADD_FAILURE() << name;
        return Value();
    };
    // Ties go to the even neighbour: 2.5 gives 2, where rounding halves away from zero would give
    // 3.
    EXPECT_EQ(call("Engine.Mathf", "RoundToInt", Value::Single(2.5f)).AsInt64(), 2);
    // Floor goes downwards, so -1.5 gives -2, where a plain cast would cut it to -1.
    EXPECT_EQ(call("Engine.Mathf", "FloorToInt", Value::Single(-1.5f)).AsInt64(), -2);
    // In C++ it is undefined to cast a float to an int that cannot hold it, so values out of range
    // and NaN must be refused before the cast.
    EXPECT_THROW(call("Engine.Mathf", "RoundToInt", Value::Single(1e30f)), ReflectError);
    EXPECT_THROW(call("Engine.Mathf", "CeilToInt", Value::Single(std::nanf(""))), ReflectError);
    EXPECT_THROW(call("Engine.Mathf", "Abs", Value::Int32(INT32_MIN)), ReflectError);
    EXPECT_THROW(call("System.Math", "Abs", Value::Int64(INT64_MIN)), ReflectError);
    EXPECT_EQ(call("System.Math", "Abs", Value::Int32(-4)).AsInt64(), 4);
    Value v3 = Box(engine::Vector3(1, 2, 3));
    const PropertyInfo* item = T("Engine.Vector3")->GetIndexers().at(0);
    // A vector of three components has indexes 0 to 2, which makes 3 the first one out of range.
    Value three[] = {Value::Int32(3)};
    EXPECT_THROW(item->get(v3, three), ReflectError);
}

TEST_F(RegisterTest, InlineValuesHaveNoInstanceMemory) {
    EXPECT_EQ(Value::Int32(5).Pointer(), nullptr);
    EXPECT_EQ(Value::Decimal(engine::Decimal::FromInt64(7)).Pointer(), nullptr);
    EXPECT_EQ(Value::TypeValue(Builtins().Int32).Pointer(), nullptr);
    EXPECT_EQ(Value().Pointer(), nullptr);
    const FieldInfo* x = T("Fixture.Point")->GetField("x");
    // Point's field needs Point memory, and an inline value has none. The row must report an error
    // and not read through the null pointer.
    EXPECT_THROW(x->get(Value::Int32(5)), ReflectError);
    EXPECT_THROW(x->get(Value::Decimal(engine::Decimal::FromInt64(7))), ReflectError);
}

TEST_F(RegisterTest, WrongArgumentsFailCleanly) {
    Dog d;
    Value v = Box(&d);
    const MethodInfo* add = v.GetType()->GetMethods("Add")[0];
    // An Int64 is refused for an Int32 parameter even though 1 would fit; invoke does not narrow.
    Value wrongType[] = {Value::Int64(1), Value::Int32(1)};
    EXPECT_THROW(add->invoke(v, wrongType), ReflectError);
    Value tooFew[] = {Value::Int32(1)};
    EXPECT_THROW(add->invoke(v, tooFew), ReflectError);
    Value args[] = {Value::Int32(1), Value::Int32(1)};
    EXPECT_THROW(add->invoke(Value(), args), ReflectError);  // no instance
    Value other = Box(Point{1, 2});
    EXPECT_THROW(add->invoke(other, args), ReflectError);  // unrelated instance
}

TEST_F(RegisterTest, PointersCastThroughBasesAndInterfaces) {
    Dog d;
    Animal* asAnimal = &d;
    // The static type here is Animal, but the Value records Dog, so it can be unboxed as Dog,
    // Animal or Named, each with its own correct address.
    Value v = Box(asAnimal);
    EXPECT_EQ(v.GetType(), T("Fixture.Dog"));  // the most derived registered type
    EXPECT_EQ(Unbox<Dog*>(v), &d);
    EXPECT_EQ(Unbox<Animal*>(v), asAnimal);
    EXPECT_EQ(Unbox<Named*>(v), static_cast<Named*>(&d));
    EXPECT_TRUE(T("Fixture.Animal")->IsAssignableFrom(T("Fixture.Dog")));
    EXPECT_TRUE(T("Fixture.Named")->IsAssignableFrom(T("Fixture.Dog")));
    EXPECT_FALSE(T("Fixture.Dog")->IsAssignableFrom(T("Fixture.Animal")));
    auto& reg = TypeRegistry::Instance();
    const Type* dogs = reg.MakeArrayType(T("Fixture.Dog"), 1);
    const Type* animals = reg.MakeArrayType(T("Fixture.Animal"), 1);
    // An array of Dog is accepted as an array of Animal but not the other way round. The rank must
    // match too, and number elements do not widen: an Int32 array is no Int64 array.
    EXPECT_TRUE(animals->IsAssignableFrom(dogs));
    EXPECT_FALSE(dogs->IsAssignableFrom(animals));
    EXPECT_FALSE(reg.MakeArrayType(T("Fixture.Animal"), 2)->IsAssignableFrom(dogs));
    EXPECT_FALSE(reg.MakeArrayType(Builtins().Int64, 1)->IsAssignableFrom(reg.MakeArrayType(Builtins().Int32, 1)));
    EXPECT_TRUE(Builtins().Array->IsAssignableFrom(dogs));
}

TEST_F(RegisterTest, StructsAreBoxedCopiedAndComparedByField) {
    const Type* point = T("Fixture.Point");
    ASSERT_TRUE(point->IsValueType());
    Value a = Box(Point{3, 4});
    Value shared = a;  // copying the value shares the box
    // Both Values share one box, so 9 written through `shared` is read back through `a`.
    point->GetField("x")->set(shared, Value::Int32(9));
    EXPECT_EQ(point->GetField("x")->get(a).AsInt64(), 9);
    Value copy = point->CopyValue(a);  // an explicit copy is independent
    point->GetField("x")->set(copy, Value::Int32(1));
    EXPECT_EQ(point->GetField("x")->get(a).AsInt64(), 9);
    // The source comes first: the x of 1 in `copy` replaces the 9 in `a`.
    point->AssignValue(copy, a);
    EXPECT_EQ(point->GetField("x")->get(a).AsInt64(), 1);
    Value def = point->CreateDefault();
    EXPECT_EQ(def.GetType(), point);
    EXPECT_EQ(point->GetField("y")->get(def).AsInt64(), 0);
    // Arguments follow the registered constructor's order, x = 5 and y = 6.
    Value made = point->Constructors()[0].invoke(std::vector<Value>{Value::Int32(5), Value::Int32(6)});
    EXPECT_EQ(Unbox<Point>(made).y, 6);
}

TEST_F(RegisterTest, StructFieldOfClassReadsACopy) {
    Dog d;
    Value v = Box(&d);
    // Reading a structure out of a class copies it, so setting x to 100 changes only the copy, and
    // the x of 1 in `d` stays.
    Value spot = v.GetType()->GetField("spot")->get(v);
    T("Fixture.Point")->GetField("x")->set(spot, Value::Int32(100));
    EXPECT_EQ(d.spot.x, 1);
}

TEST_F(RegisterTest, EnumsHaveNamesValuesAndUnderlyingType) {
    const Type* mood = T("Fixture.Mood");
    ASSERT_TRUE(mood->IsEnum());
    EXPECT_EQ(mood->EnumUnderlyingType(), Builtins().Int16);
    ASSERT_EQ(mood->EnumEntries().size(), 3u);
    EXPECT_EQ(mood->EnumEntries()[1].name, "Angry");
    // Names are looked up by value, not position: 7 is the third entry. A value without a name,
    // such as 3, is given as its digits.
    EXPECT_EQ(mood->EnumName(7), "Sleepy");
    EXPECT_EQ(mood->EnumName(3), "3");
    Value v = Box(Mood::Angry);
    EXPECT_EQ(v.GetType(), mood);
    EXPECT_EQ(v.AsInt64(), 5);
    EXPECT_EQ(Unbox<Mood>(v), Mood::Angry);
    // The default is the value 0, which here is also a named entry, Calm.
    EXPECT_EQ(mood->CreateDefault().AsInt64(), 0);
}

TEST_F(RegisterTest, WeakReferencesFailOnceTheObjectIsDestroyed) {
    Thing thing;
    Value v = Box(&thing);
    const FieldInfo* hp = v.GetType()->GetField("hp");
    EXPECT_TRUE(v.IsAlive());
    EXPECT_EQ(hp->get(v).AsInt64(), 10);
    thing.Destroy();
    EXPECT_FALSE(v.IsAlive());
    // A destroyed object is not a null one: the Value still knows that it referred to something,
    // but gives no pointer to it any more.
    EXPECT_FALSE(v.IsNull());
    EXPECT_EQ(v.Pointer(), nullptr);
    // Written out in place of EXPECT_THROW because the error's kind and its message, with the type
    // name in it, are checked too.
    try {
        hp->get(v);
        FAIL() << "expected a failure";
    } catch (const ReflectError& e) {
        EXPECT_EQ(e.Kind(), ErrorKind::Destroyed);
        EXPECT_STREQ(e.what(), "Object of type Fixture.Thing was destroyed");
    }
    EXPECT_THROW(hp->set(v, Value::Int32(1)), ReflectError);
}

TEST_F(RegisterTest, TrackedReferencesFollowTheirTable) {
    TrackedChild child;
    // The id is set before boxing, so the Value is tied to the identity 77 that the table lists.
    child.id = 77;
    gLiveIds = {77};
    Tracked* asBase = &child;
    Value v = Box(asBase);
    EXPECT_EQ(v.GetType(), T("Fixture.TrackedChild"));  // the subclass inherits the tracker
    const FieldInfo* power = v.GetType()->GetField("power");
    EXPECT_EQ(power->get(v).AsInt64(), 1);
    gLiveIds.clear();  // the table forgets the object
    EXPECT_FALSE(v.IsAlive());
    EXPECT_THROW(power->get(v), ReflectError);
    gLiveIds = {77};
    // Liveness is asked of the table again each time and not remembered, so the same Value works
    // again once its id is back.
    EXPECT_TRUE(v.IsAlive());

    Part part;
    Value p = Box(&part);
    EXPECT_EQ(T("Fixture.Part")->GetField("n")->get(p).AsInt64(), 5);
    part.End();
    EXPECT_FALSE(p.IsAlive());
    EXPECT_THROW(T("Fixture.Part")->GetField("n")->get(p), ReflectError);
}

TEST_F(RegisterTest, OwnedObjectsLiveAsLongAsTheirValues) {
    const Type* dog = T("Fixture.Dog");
    Value made = dog->Constructors()[0].invoke({});
    ASSERT_EQ(made.GetType(), dog);
    // An object made through a registered constructor is owned by its Value. The copy shares that
    // ownership, so the object outlives the clearing of `made` below.
    ASSERT_TRUE(made.Owner() != nullptr);
    Value copy = made;
    made = Value();
    EXPECT_EQ(dog->GetField("name")->get(copy).AsString(), "animal");
    EXPECT_EQ(dog->CreateDefault().GetType(), dog);  // parameterless constructor
}

}  // namespace
