/*
 * Assembles a character from primitive meshes and links the parts to the components that drive
 * them. Build makes the bone hierarchy first, because the axes, the poser, the ragdoll bodies, the
 * hats and the ice stack all attach to it. Node and Part create the objects, and Body adds physics
 * to a bone. Sharing a material has a meaning here: CharacterSkinModifier recolours the parts that
 * use the torso's material along with it. The character must already carry a CharacterController,
 * whose handles are filled along the way.
 */
#include "gameplay/CharacterRigBuilder.h"

#include <cmath>
#include <memory>
#include <optional>
#include <tuple>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/app/Application.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "gameplay/CharacterAnimController.h"
#include "gameplay/CharacterController.h"
#include "gameplay/CharacterPoser.h"
#include "gameplay/CharacterSkinModifier.h"
#include "gameplay/IceCube.h"
#include "gameplay/RagdollSound.h"
#include "gameplay/LevelTemplateFactory.h"

namespace Nivra::CharacterRigBuilder {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using MaterialPtr = std::shared_ptr<engine::Material>;

// Each call makes a new material, so parts that should change colour together must be given the
// same pointer.
MaterialPtr Mat(Color c, bool unlit = false) {
    auto m = std::make_shared<engine::Material>();
    m->SetColor(c);
    if (unlit) m->SetFloat("_Unlit", 1);
    return m;
}

// The position is relative to the parent, so the offsets in Build count from the parent bone's
// pivot and not from the ground.
Transform* Node(const char* name, Transform* parent, Vector3 pos) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(pos);
    return go->transform();
}

engine::MeshRenderer* Part(const char* name, Transform* parent, Vector3 pos, Vector3 scale, const MaterialPtr& m,
                           bool sphere = false) {
    // The meshes are one unit across (cube side 1, sphere radius 0.5), so the scale is directly
    // the part's size. It goes on the part's own object, which keeps the bone above it unscaled.
    Transform* t = Node(name, parent, pos);
    t->SetLocalScale(scale);
    t->gameObject()->AddComponent<engine::MeshFilter>()->SetSharedMesh(sphere ? engine::PrimitiveMesh::Sphere(0.5f, 12)
                                                                              : engine::PrimitiveMesh::Cube(1));
    auto* r = t->gameObject()->AddComponent<engine::MeshRenderer>();
    r->SetSharedMaterial(m);
    return r;
}

int RagdollLayer() {
    // The layer is defined on first use when the project has none of that name; later calls then
    // find it.
    int layer = engine::LayerMask::NameToLayer(kRagdollLayer);
    return layer >= 0 ? layer : engine::LayerMask::Define(kRagdollLayer);
}

// A bone body: kinematic while the animation poses it, a box in the ragdoll.
engine::Rigidbody* Body(Transform* bone, Vector3 center, Vector3 size, engine::Rigidbody* parent, float mass) {
    GameObject* go = bone->gameObject();
    go->SetLayer(RagdollLayer());
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetCenter(center);
    box->SetSize(size);
    auto* rb = go->AddComponent<engine::Rigidbody>();
    rb->SetMass(mass);
    rb->SetDrag(0.2f);
    rb->SetAngularDrag(0.5f);
    rb->SetIsKinematic(true);
    rb->SetUseGravity(false);
    // The hips pass no parent and become the free root of the ragdoll. Other bones are jointed at
    // their own origin, which is the shoulder, neck or hip they turn about.
    if (parent) {
        auto* joint = go->AddComponent<engine::CharacterJoint>();
        joint->SetConnectedBody(parent);
        joint->SetAnchor(Vector3::zero());
        // The axis lies along local y, the length of the bone: arm and leg boxes hang below their
        // pivots, spine and head boxes stand above them.
        joint->SetAxis(Vector3(0, -1, 0));
        joint->swingLimit = 70;
        joint->twistLimit = 30;
    }
    return rb;
}

// An ice axe: handle and head, its grip at the local origin.
Transform* Axe(const char* name, Transform* parent, const MaterialPtr& handle, const MaterialPtr& metal) {
    Transform* axe = Node(name, parent, Vector3::zero());
    // The handle spans y -0.03 to 0.47, so the local origin is near its lower end. An axe placed
    // at a socket with a zero offset is therefore held by the grip.
    Part("Handle", axe, {0, 0.22f, 0}, {0.05f, 0.5f, 0.05f}, handle);
    Part("Pick", axe, {0.08f, 0.45f, 0}, {0.26f, 0.06f, 0.04f}, metal);
    return axe;
}

// Builds every hat hidden under the socket and lists it in looks.Hats. The object names matter,
// since a skin text picks a hat by exactly this name. The first part of each list becomes the hat
// object itself, and SetSkin colours only the renderer found there, so trims keep the colours
// given here.
void Hats(Transform* head, CharacterSkinModifier& looks) {
    auto add = [&](const char* name, std::initializer_list<std::tuple<Vector3, Vector3, Color, bool>> parts) {
        Transform* hat = Node(name, head, Vector3::zero());
        bool first = true;
        for (const auto& [pos, scale, colour, sphere] : parts) {
            if (first) {
                // The hat's own renderer carries its first colour.
                hat->SetLocalPosition(pos);
                hat->SetLocalScale(scale);
                hat->gameObject()->AddComponent<engine::MeshFilter>()->SetSharedMesh(
                    sphere ? engine::PrimitiveMesh::Sphere(0.5f, 12) : engine::PrimitiveMesh::Cube(1));
                hat->gameObject()->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Mat(colour));
                first = false;
                continue;
            }
            // Trims sit in the hat's unscaled frame.
            Vector3 s = hat->localScale();
            // The hat's scale also applies to its children, so offset and size are divided by it
            // first. For the Beanie's bobble the height offset is 0.5 - 0.34 = 0.16, stored as
            // 0.16 / 0.2 = 0.8, and the hat's scale brings it back to 0.16. No hat may therefore
            // have a zero in its scale.
            Vector3 p = (pos - hat->localPosition());
            Part("Trim", hat, {p.x / s.x, p.y / s.y, p.z / s.z}, {scale.x / s.x, scale.y / s.y, scale.z / s.z}, Mat(colour),
                 sphere);
        }
        hat->gameObject()->SetActive(false);
        looks.Hats.emplace_back(hat->gameObject());
    };
    add("Beanie", {{{0, 0.34f, 0}, {0.46f, 0.2f, 0.46f}, Color(0.85f, 0.2f, 0.25f, 1), false},
                   {{0, 0.5f, 0}, {0.14f, 0.14f, 0.14f}, Color(1, 1, 1, 1), true}});
    add("Cap", {{{0, 0.33f, 0}, {0.46f, 0.16f, 0.46f}, Color(0.2f, 0.45f, 0.9f, 1), false},
                {{0.28f, 0.27f, 0}, {0.26f, 0.04f, 0.4f}, Color(0.15f, 0.3f, 0.7f, 1), false}});
    add("Crown", {{{0, 0.36f, 0}, {0.4f, 0.16f, 0.4f}, Color(1, 0.8f, 0.2f, 1), false},
                  {{0, 0.47f, 0}, {0.08f, 0.08f, 0.08f}, Color(0.9f, 0.2f, 0.3f, 1), true}});
    add("Helmet", {{{0, 0.3f, 0}, {0.5f, 0.36f, 0.5f}, Color(0.95f, 0.6f, 0.1f, 1), true},
                   {{0.18f, 0.26f, 0}, {0.12f, 0.1f, 0.3f}, Color(0.2f, 0.2f, 0.25f, 1), false}});
    add("Headphones", {{{0, 0.3f, 0}, {0.08f, 0.08f, 0.56f}, Color(0.15f, 0.15f, 0.2f, 1), false},
                       {{0, 0.1f, -0.25f}, {0.16f, 0.18f, 0.06f}, Color(0.95f, 0.3f, 0.6f, 1), false},
                       {{0, 0.1f, 0.25f}, {0.16f, 0.18f, 0.06f}, Color(0.95f, 0.3f, 0.6f, 1), false}});
    add("Horns", {{{0, 0.32f, -0.16f}, {0.08f, 0.22f, 0.08f}, Color(0.95f, 0.92f, 0.8f, 1), false},
                  {{0, 0.32f, 0.16f}, {0.08f, 0.22f, 0.08f}, Color(0.95f, 0.92f, 0.8f, 1), false}});
    add("Tophat", {{{0, 0.46f, 0}, {0.3f, 0.32f, 0.3f}, Color(0.12f, 0.12f, 0.15f, 1), false},
                   {{0, 0.31f, 0}, {0.48f, 0.03f, 0.48f}, Color(0.12f, 0.12f, 0.15f, 1), false},
                   {{0, 0.35f, 0}, {0.31f, 0.05f, 0.31f}, Color(0.8f, 0.15f, 0.2f, 1), false}});
    // The socket is 0.12 above the head's pivot, so -0.24 puts the wrap 0.12 below that pivot,
    // just under the neck.
    add("Scarf", {{{0, -0.24f, 0}, {0.34f, 0.1f, 0.34f}, Color(0.3f, 0.75f, 0.45f, 1), false},
                  {{-0.18f, -0.4f, -0.1f}, {0.06f, 0.26f, 0.1f}, Color(0.3f, 0.75f, 0.45f, 1), false}});
}

void IceStack(GameObject* character, Transform* spine, Transform* templates, CharacterController& c) {
    const MaterialPtr ice = Mat(Color(0.55f, 0.85f, 1, 1));
    // Negative x is behind the character, which faces +x. As a child of the spine, the stack leans
    // with the upper body.
    Transform* root = Node("IceStackRoot", spine, {-0.36f, 0.08f, 0});
    auto* stack = GameObject::Create("IceBucket", root);
    auto* cube = stack->AddComponent<IceCube>();
    // FloorLayer() gives a layer index while the cube's field takes a bit mask: layer 8, for
    // example, becomes 256.
    cube->FloorLayer = 1 << LevelTemplateFactory::FloorLayer();
    cube->PlatformHeight = 0.012f;
    cube->BoostIceColor = Color(1, 0.55f, 0.15f, 1);
    cube->ClassicIceColor = Color(0.55f, 0.85f, 1, 1);
    Transform* bar = Node("Bar", stack->transform(), Vector3::zero());
    cube->IceRoot = bar;
    // The block is 1 high and centred at 0.5, so its base is at the bar's origin and its top meets
    // the Top node at 1. Scaling the bar in y thus grows the stack upwards from a fixed base and
    // carries Top along: at scale 2 both reach 2.
    cube->IceRenderer = Part("Stack", bar, {0, 0.5f, 0}, {0.42f, 1, 0.4f}, ice);
    cube->MaxIceCubePos = Node("Top", bar, {0, 1, 0});
    // The squeeze box covers the height a full stack may reach.
    Transform* box = Node("Ice", stack->transform(), {0, 0.8f, 0});
    // This is a bare transform with no mesh, so it draws nothing. It spans y 0 to 1.6 from the
    // stack's base.
    box->SetLocalScale({0.34f, 1.6f, 0.32f});
    cube->Ice = box;
    Transform* fxRoot = Node("FXRoot", stack->transform(), Vector3::zero());
    cube->IceComsuptionFXRoot = fxRoot;
    // The flash has a material of its own that starts at alpha 0, so fading it does not touch the
    // ice.
    auto* flash = Part("Flash", fxRoot, Vector3::zero(), {0.5f, 0.1f, 0.5f}, Mat(Color(1, 1, 1, 0), true));
    cube->IceComsuptionFX = flash->transform();

    // Shared templates: a falling piece and the gain sparkle.
    auto* piece = GameObject::Create("IcePiece", templates);
    // Three chunks at x -0.12, 0 and 0.12, the middle one raised by 0.1. Being 0.16 wide, they
    // overlap slightly. Unlike the bones in Body, they are not made kinematic here.
    for (int i = 0; i < 3; ++i) {
        auto* chunk = Part("Chunk", piece->transform(), {0.12f * (i - 1), 0.1f * (i % 2), 0}, {0.16f, 0.14f, 0.16f}, ice);
        chunk->gameObject()->AddComponent<engine::BoxCollider>();
        chunk->gameObject()->AddComponent<engine::Rigidbody>()->SetMass(0.2f);
        chunk->gameObject()->SetLayer(RagdollLayer());
    }
    cube->IcePiecePrefab = piece;
    auto* sparkle = GameObject::Create("AddIceFX", templates);
    Part("Glow", sparkle->transform(), {0, 0.05f, 0}, {0.5f, 0.5f, 0.5f}, Mat(Color(0.8f, 0.95f, 1, 0.6f), true), true);
    cube->AddIceFX = sparkle;
    c.IceBucket = cube;
    (void)character;
}

}  // namespace

void Build(GameObject* character, Transform* templates) {
    auto* controller = character->GetComponent<CharacterController>();
    // Leaves before anything is created, so an object without a controller stays as it was.
    if (!controller) return;
    // Torso, hood and sleeves share this one material, which is how a skin's body colour reaches
    // all of them. A part that must keep its own colour needs another material.
    const MaterialPtr body = Mat(Color(0.95f, 0.45f, 0.2f, 1));
    const MaterialPtr skin = Mat(Color(1, 0.8f, 0.65f, 1));
    const MaterialPtr pants = Mat(Color(0.2f, 0.24f, 0.35f, 1));
    const MaterialPtr boots = Mat(Color(0.25f, 0.16f, 0.1f, 1));
    const MaterialPtr leather = Mat(Color(0.35f, 0.22f, 0.12f, 1));
    const MaterialPtr metal = Mat(Color(0.75f, 0.78f, 0.82f, 1));
    const MaterialPtr eye = Mat(Color(0.1f, 0.1f, 0.12f, 1));

    Transform* visual = Node("Visual", character->transform(), Vector3::zero());
    // The height equals the default of CharacterPoser::HipsHeight, which Build does not set; keep
    // the two in step.
    Transform* hips = Node("Hips", visual, {0, 0.95f, 0});
    Part("Pelvis", hips, {0, 0, 0}, {0.46f, 0.26f, 0.4f}, pants);
    // Bones are plain nodes without scale; the boxes are separate children. Otherwise the sockets
    // and limbs further down would be stretched.
    Transform* spine = Node("Spine", hips, {0, 0.1f, 0});
    engine::MeshRenderer* torso = Part("Torso", spine, {0, 0.3f, 0}, {0.5f, 0.6f, 0.42f}, body);
    Part("Belt", spine, {0, 0.02f, 0}, {0.52f, 0.08f, 0.44f}, leather);
    Part("Buckle", spine, {0.26f, 0.02f, 0}, {0.03f, 0.07f, 0.1f}, metal);
    Transform* head = Node("Head", spine, {0, 0.62f, 0});
    Part("Neck", head, {0, 0.02f, 0}, {0.16f, 0.1f, 0.16f}, skin);
    Part("Face", head, {0, 0.26f, 0}, {0.5f, 0.5f, 0.5f}, skin, true);
    // The face looks along +x. The eyes differ only in z, and the one at -0.09 is on the camera's
    // side, like the left arm.
    Part("EyeFront", head, {0.23f, 0.3f, -0.09f}, {0.05f, 0.08f, 0.05f}, eye);
    Part("EyeBack", head, {0.23f, 0.3f, 0.09f}, {0.05f, 0.08f, 0.05f}, eye);
    Part("Hood", head, {-0.05f, 0.36f, 0}, {0.52f, 0.26f, 0.52f}, body, true);
    // The pointing arm is the left one, on the camera's side.
    Transform* armL = Node("ArmL", spine, {0, 0.52f, -0.28f});
    // The sleeve reaches from y 0 down to -0.52, so its upper end sits on the bone's pivot and
    // turning the bone swings the arm from the shoulder.
    Part("Sleeve", armL, {0, -0.26f, 0}, {0.15f, 0.52f, 0.15f}, body);
    Part("Hand", armL, {0, -0.56f, 0}, {0.14f, 0.14f, 0.14f}, skin, true);
    // Both hand sockets bear the same name, so they are passed on as pointers and not looked up by
    // name.
    Transform* handL = Node("HandSocket", armL, {0.02f, -0.56f, 0});
    Transform* armR = Node("ArmR", spine, {0, 0.52f, 0.28f});
    Part("Sleeve", armR, {0, -0.26f, 0}, {0.15f, 0.52f, 0.15f}, body);
    Part("Hand", armR, {0, -0.56f, 0}, {0.14f, 0.14f, 0.14f}, skin, true);
    Transform* handR = Node("HandSocket", armR, {0.02f, -0.56f, 0});
    Transform* legL = Node("LegL", hips, {0, -0.08f, -0.12f});
    Part("Leg", legL, {0, -0.4f, 0}, {0.18f, 0.8f, 0.18f}, pants);
    // Lowest point of the boot in the rest pose: 0.95 - 0.08 - 0.84 - 0.06 = -0.03, a little below
    // the character's origin.
    Part("Boot", legL, {0.05f, -0.84f, 0}, {0.28f, 0.12f, 0.2f}, boots);
    Transform* legR = Node("LegR", hips, {0, -0.08f, 0.12f});
    Part("Leg", legR, {0, -0.4f, 0}, {0.18f, 0.8f, 0.18f}, pants);
    Part("Boot", legR, {0.05f, -0.84f, 0}, {0.28f, 0.12f, 0.2f}, boots);

    // Ice axes: stowed crossed on the back, or in the hands while digging.
    Transform* backL = Node("AxeBackL", spine, {-0.3f, 0.35f, -0.12f});
    // The back sockets share x and y and tilt 30 degrees either way, so from the side the handles
    // fan out from one point.
    backL->SetLocalEulerAngles({0, 0, 30});
    Transform* backR = Node("AxeBackR", spine, {-0.3f, 0.35f, 0.12f});
    backR->SetLocalEulerAngles({0, 0, -30});
    // The axes start on the back. The animation companion receives both the hand and the back
    // sockets below.
    Transform* axeL = Axe("IceAxeLeft", backL, leather, metal);
    Transform* axeR = Axe("IceAxeRight", backR, leather, metal);

    // The ice belt shown in a boost and at a revive.
    Transform* beltRoot = Node("IceCubeBelt", hips, Vector3::zero());
    Transform* ring = Node("Ring", beltRoot, Vector3::zero());
    const MaterialPtr iceBelt = Mat(Color(0.6f, 0.9f, 1, 1));
    for (int i = 0; i < 8; ++i) {
        // Each step is an eighth of a turn in radians. The ring is an ellipse, 0.34 along x and
        // 0.3 along z: cube 2 lands at x 0, z 0.3.
        const float a = static_cast<float>(i) * 0.785398f;
        Part("Cube", ring, {0.34f * std::cos(a), 0.05f, 0.3f * std::sin(a)}, {0.1f, 0.1f, 0.1f}, iceBelt);
    }
    beltRoot->gameObject()->SetActive(false);

    // The animator is added first because the companion, the poser and the controller are all
    // handed its pointer.
    auto* animator = character->AddComponent<engine::Animator>();
    // Without the content file the animator gets no controller, but the rest of the rig is still
    // built.
    if (std::optional<std::string> path = engine::Application::ContentFile(kAnimatorFile))
        animator->SetController(engine::AnimatorController::Load(*path));
    auto* anim = character->AddComponent<CharacterAnimController>();
    anim->Anim = animator;
    anim->IceAxeLeft = axeL;
    anim->IceAxeRight = axeR;
    anim->IceAxeLeftPos = handL;
    anim->IceAxeRightPos = handR;
    anim->IceAxeLeftRecoverPos = backL;
    anim->IceAxeRightRecoverPos = backR;
    anim->FXPos = handL;
    // Four units ahead and one up, under the character and not under Visual, so it does not follow
    // the bones.
    anim->TargetPos = Node("PointTarget", character->transform(), {4, 1, 0});
    auto* poser = character->AddComponent<CharacterPoser>();
    poser->Anim = animator;
    poser->Events = anim;
    // Must follow the RigBone order; a swapped pair would give one limb the other's angles.
    poser->Bones = {hips, spine, head, armL, armR, legL, legR};

    // A body must exist before another is jointed to it, so the order runs outwards from the hips.
    // The joints mirror the bone hierarchy: spine and legs on the hips, head and arms on the
    // spine. The masses add up to 9.
    engine::Rigidbody* rHips = Body(hips, {0, 0.2f, 0}, {0.46f, 0.6f, 0.4f}, nullptr, 3);
    engine::Rigidbody* rSpine = Body(spine, {0, 0.3f, 0}, {0.5f, 0.6f, 0.42f}, rHips, 2);
    engine::Rigidbody* rHead = Body(head, {0, 0.22f, 0}, {0.4f, 0.4f, 0.4f}, rSpine, 1);
    engine::Rigidbody* rArmL = Body(armL, {0, -0.3f, 0}, {0.15f, 0.6f, 0.15f}, rSpine, 0.5f);
    engine::Rigidbody* rArmR = Body(armR, {0, -0.3f, 0}, {0.15f, 0.6f, 0.15f}, rSpine, 0.5f);
    engine::Rigidbody* rLegL = Body(legL, {0, -0.45f, 0}, {0.18f, 0.9f, 0.18f}, rHips, 1);
    engine::Rigidbody* rLegR = Body(legR, {0, -0.45f, 0}, {0.18f, 0.9f, 0.18f}, rHips, 1);
    hips->gameObject()->AddComponent<RagdollSound>();
    anim->Rigids = {rHips, rSpine, rHead, rArmL, rArmR, rLegL, rLegR};
    // Points backwards, up and slightly towards the camera.
    anim->ExplosionDirection = Vector3(-1, 1.5f, -0.3f);
    anim->ExplosionForce = 6;

    auto* looks = character->AddComponent<CharacterSkinModifier>();
    // The torso is the reference surface: SetSkin looks for other renderers sharing its material.
    looks->SurfaceRenderer = torso;
    // Hats sit on the bigger head through a socket a little above it.
    Hats(Node("HatSocket", head, {0, 0.12f, 0}), *looks);

    IceStack(character, spine, templates, *controller);
    controller->Animator = animator;
    controller->AnimController = anim;
    controller->Root = hips;
    controller->Hand = handL;
    controller->VisualRoot = visual->gameObject();
    controller->IceCubeBelt = beltRoot->gameObject();
}

}  // namespace Nivra::CharacterRigBuilder
