/*
 * Exercises the render components on live scene objects, along with the window events that feed
 * input and the debug console. Most tests use a shared fixture that opens the render system and
 * supplies cameras, meshes and screenshots; the material and key mapping tests need no fixture.
 * Surface values flow from property blocks, materials and shader globals into the parameters a
 * renderer draws with, and several tests follow that path and the point at which shared data is
 * copied. Frames are run by hand, so flags, input edges and deferred destruction change only when
 * a test advances them. Settings, input and the console are global state, which is why some tests
 * reset them.
 */
#include "RenderTestSupport.h"

#include "engine/app/DebugConsole.h"
#include "engine/app/Input.h"
#include "engine/render/SurfaceParams.h"
#include "engine/render/WindowEvents.h"
#include "engine/scene/FrameHooks.h"

#include <SDL.h>

using namespace engine;
using namespace rendertest;

// The component holds no separate position: projection follows the transform, and the pixel rect
// is derived from the viewport rect and the screen size.
TEST_F(RenderTest, CameraComponentFollowsItsTransformAndScreenSize) {
    Camera* cam = MakeCamera({1, 2, -10}, Color::black());
    cam->transform()->SetRotation(Quaternion::Euler(10, 20, 0));
    EXPECT_EQ(Camera::main(), cam);
    EXPECT_EQ(cam->pixelRect(), Rect(0, 0, kW, kH));
    EXPECT_FLOAT_EQ(cam->aspect(), static_cast<float>(kW) / kH);
    // Round trip through the component, for a table of screen points.
    const Vector3 points[] = {{kW / 2.0f, kH / 2.0f, 5}, {0, 0, 1}, {kW, kH, 30}, {20, 300, 12.5f}};
    // ScreenToWorldPoint and WorldToScreenPoint must be inverses at the centre, at opposite
    // corners and at an uneven point.
    for (Vector3 s : points) {
        Vector3 back = cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s));
        EXPECT_NEAR(back.x, s.x, 0.02f);
        EXPECT_NEAR(back.y, s.y, 0.02f);
        EXPECT_NEAR(back.z, s.z, 1e-3f);
        Ray r = cam->ScreenPointToRay(s);
        // A point 7 units along the ray has some other depth, so only x and y are compared with
        // the pixel.
        Vector3 onRay = cam->WorldToScreenPoint(r.GetPoint(7));
        EXPECT_NEAR(onRay.x, s.x, 0.02f);
        EXPECT_NEAR(onRay.y, s.y, 0.02f);
    }
    // Moving the object moves the view.
    Vector3 before = cam->WorldToScreenPoint({0, 0, 0});
    cam->transform()->SetPosition({3, 2, -10});
    EXPECT_NE(cam->WorldToScreenPoint({0, 0, 0}), before);
    // A viewport rect outside [0,1] is clipped to the screen.
    cam->rect = Rect(0.5f, -0.5f, 1, 1);
    // Horizontally 0.5 to 1.5 is cut at 1, leaving the right half; vertically -0.5 to 0.5 is cut
    // at 0, leaving half the height from y = 0.
    EXPECT_EQ(cam->pixelRect(), Rect(kW / 2.0f, 0, kW / 2.0f, kH / 2.0f));
}

// The main camera is looked up afresh on each call, so tags, enabling, activation and destruction
// all show at once.
TEST_F(RenderTest, MainCameraNeedsTheTagAndAnEnabledCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto* plain = GameObject::Create("Plain")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr) << "untagged";
    Camera* a = MakeCamera({0, 0, 0}, Color::black());
    Camera* b = MakeCamera({0, 0, 0}, Color::black());
    EXPECT_EQ(Camera::main(), a) << "the oldest tagged one";
    // Disabling the first camera hands the role to the next tagged one, and enabling it again
    // takes the role back, since age decides and not the order of enabling.
    a->SetEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    a->SetEnabled(true);
    EXPECT_EQ(Camera::main(), a);
    // An inactive object takes its camera out of the running even though the component itself
    // stays enabled.
    a->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), b);
    plain->depth = -1;
    b->depth = 3;
    // The list is ordered by depth, -1 before 3, and leaves out the camera on the inactive object.
    // Tags don't matter here, so the untagged one is included.
    auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], plain);
    EXPECT_EQ(all[1], b);
    Object::Destroy(b->gameObject());
    // Destruction is deferred, so the flush has to come before the check. Afterwards one camera is
    // inactive and the other untagged, which leaves no main camera.
    scene().FlushDestroys();
    EXPECT_EQ(Camera::main(), nullptr);
}

// Reading sharedMaterial never copies; calling material() on a renderer that still shares makes a
// private copy and installs it. Code that only inspects a material should use the shared accessor,
// or it breaks the sharing.
TEST_F(RenderTest, SharedMaterialsStaySharedUntilARendererAsksForItsOwn) {
    auto shared = Unlit(Color::red());
    auto* r1 = MakeMesh("A", PrimitiveMesh::Cube(), shared, {});
    auto* r2 = MakeMesh("B", PrimitiveMesh::Cube(), shared, {});
    EXPECT_EQ(r1->sharedMaterial(), r2->sharedMaterial());
    auto own = r1->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(r1->material(), own) << "the same copy on later calls";
    // Changing the copy must leave both the original and the other renderer red.
    own->SetColor(Color::blue());
    EXPECT_EQ(shared->color(), Color::red());
    EXPECT_EQ(r2->sharedMaterial()->color(), Color::red());
    // A clone of the object shares, then copies on demand.
    GameObject* copy = GameObject::Instantiate(r1->gameObject());
    auto* r3 = copy->GetComponent<MeshRenderer>();
    ASSERT_NE(r3, nullptr);
    // The clone shares what the source renderer held at that moment, which is its private copy and
    // not the first shared material.
    EXPECT_EQ(r3->sharedMaterial(), own);
    EXPECT_NE(r3->material(), own);
    // SetMaterial takes the material as the renderer's own: no copy.
    auto given = Unlit(Color::green());
    r2->SetMaterial(given);
    // Had the renderer still counted this material as shared, the call would have returned a copy.
    EXPECT_EQ(r2->material(), given);
    // Several materials, own copies of each.
    r1->SetSharedMaterials({shared, given});
    // Setting a shared list drops the earlier private copy, so each entry is cloned anew on
    // request. The second is cloned too, although another renderer owns the same material:
    // ownership belongs to the renderer, not to the material.
    auto mats = r1->materials();
    ASSERT_EQ(mats.size(), 2u);
    EXPECT_NE(mats[0], shared);
    EXPECT_NE(mats[1], given);
    EXPECT_EQ(mats[1]->color(), Color::green());
}

// Each property is resolved on its own, in the order block, material, global, default. A block
// that sets the colour therefore doesn't hide the material's other properties.
TEST_F(RenderTest, SurfaceTakesBlockThenMaterialThenGlobals) {
    auto m = std::make_shared<Material>("Standard");
    m->SetColor(Color::red());
    // A cull value of 0 resolves to CullMode::Off, so both sides are drawn.
    m->SetFloat("_Cull", 0);
    auto* r = MakeMesh("A", PrimitiveMesh::Cube(), m, {});
    SurfaceParams s = r->Surface(0);
    EXPECT_EQ(s.color, Color::red());
    EXPECT_EQ(s.cull, CullMode::Off);
    EXPECT_TRUE(s.lit);
    EXPECT_EQ(s.addColor, Color(0, 0, 0, 0));

    // The material has no _AddColor but does have _Color, so of these two globals just the first
    // can reach the surface.
    Shader::SetGlobalColor("_AddColor", Color(0.1f, 0.2f, 0.3f, 0));
    Shader::SetGlobalColor("_Color", Color::green());
    s = r->Surface(0);
    EXPECT_EQ(s.addColor, Color(0.1f, 0.2f, 0.3f, 0)) << "global fills a property the material lacks";
    EXPECT_EQ(s.color, Color::red()) << "the material's own value wins over the global";

    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::blue());
    // The block's flag turns off lighting that the Standard shader would otherwise give.
    block.SetFloat("_Unlit", 1);
    r->SetPropertyBlock(block);
    s = r->Surface(0);
    EXPECT_EQ(s.color, Color::blue());
    EXPECT_FALSE(s.lit);
    EXPECT_EQ(m->color(), Color::red()) << "the block leaves the material alone";
    EXPECT_EQ(r->Surface(5).color, Color::blue()) << "an index past the end uses the last material";

    // The shader's name alone makes this surface unlit; no property is set.
    Material unlit("Unlit/Texture");
    EXPECT_FALSE(SurfaceParams::Resolve(&unlit).lit);
    EXPECT_EQ(SurfaceParams::Resolve(nullptr).color, Color::green()) << "no material: globals, then defaults";
    // Globals outlive the material and the renderer, so they are cleared here, and a missing
    // material then falls back to white.
    Shader::ClearGlobals();
    EXPECT_EQ(SurfaceParams::Resolve(nullptr).color, Color::white());
}

// A boost segment sets "_isBoost" in its block: the glow joins whatever
// "_AddColor" flash it has; without it nothing is added.
TEST_F(RenderTest, BoostFlagAddsTheBoostGlowOnTopOfTheAddColour) {
    auto m = std::make_shared<Material>("Standard");
    auto* r = MakeMesh("Boost", PrimitiveMesh::Cube(), m, {});
    EXPECT_FALSE(r->Surface(0).boost);
    MaterialPropertyBlock block;
    block.SetColor("_AddColor", Color(0.1f, 0.1f, 0.1f, 0.5f));
    block.SetFloat("_isBoost", 1);
    r->SetPropertyBlock(block);
    const SurfaceParams s = r->Surface(0);
    const Color glow = SurfaceParams::BoostGlow();
    EXPECT_TRUE(s.boost);
    // The glow is added to red, green and blue on top of the flash's 0.1, while alpha keeps the
    // block's 0.5.
    EXPECT_EQ(s.addColor, Color(0.1f + glow.r, 0.1f + glow.g, 0.1f + glow.b, 0.5f));
    // A flag that is present but 0 counts as off. The flash stays, because the block still holds
    // _AddColor.
    block.SetFloat("_isBoost", 0);
    r->SetPropertyBlock(block);
    EXPECT_EQ(r->Surface(0).addColor, Color(0.1f, 0.1f, 0.1f, 0.5f));
}

// Numbers can be read as int or float and vectors as colours, whichever setter stored them. A
// missing property reads as zero instead of failing, so HasProperty is the way to tell a missing
// value from a stored zero.
TEST(Material, NamedPropertiesOfEachKind) {
    Material m;
    EXPECT_EQ(m.color(), Color::white()) << "a material without _Color draws white";
    EXPECT_FALSE(m.HasProperty("_isBoost"));
    m.SetInt("_isBoost", 1);
    m.SetFloat("_Glow", 0.5f);
    m.SetVector("_Offset", Vector4(1, 2, 3, 4));
    m.SetColor("_AddColor", Color(0.2f, 0, 0, 0));
    EXPECT_TRUE(m.HasProperty("_isBoost"));
    EXPECT_EQ(m.GetInt("_isBoost"), 1);
    EXPECT_FLOAT_EQ(m.GetFloat("_isBoost"), 1.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Glow"), 0.5f);
    // The stored 0.5 reads as the integer 0, so a fraction is lost on this path.
    EXPECT_EQ(m.GetInt("_Glow"), 0);
    EXPECT_EQ(m.GetVector("_Offset"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(m.GetColor("_Offset"), Color(1, 2, 3, 4)) << "vectors and colours read each other";
    EXPECT_EQ(m.GetColor("_Missing"), Color(0, 0, 0, 0));
    EXPECT_FLOAT_EQ(m.GetFloat("_Missing"), 0.0f);
    // The clone carries the values over, then goes its own way: a change to it doesn't reach the
    // source.
    auto c = m.Clone();
    c->SetFloat("_Glow", 2);
    EXPECT_FLOAT_EQ(m.GetFloat("_Glow"), 0.5f);
    EXPECT_EQ(c->GetInt("_isBoost"), 1);
    // The version number grows when a property changes, so a holder of an older number can tell
    // that the material is different.
    uint64_t v = m.version();
    m.SetColor(Color::black());
    EXPECT_GT(m.version(), v);
}

// Meshes follow the same copy on demand rule as materials: sharedMesh() returns the common mesh,
// and the first mesh() call swaps in a private copy that later calls return.
TEST_F(RenderTest, MeshFilterHandsOutItsOwnCopyOnDemand) {
    auto shared = PrimitiveMesh::Cube();
    auto* r = MakeMesh("A", shared, Unlit(Color::red()), {});
    auto* f = r->GetComponent<MeshFilter>();
    EXPECT_EQ(f->sharedMesh(), shared);
    auto own = f->mesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(f->mesh(), own);
    own->SetVertices({{0, 0, 0}});
    // The shared cube keeps its 24 vertices, 4 for each of 6 faces, though the copy was cut down
    // to one.
    EXPECT_EQ(shared->vertexCount(), 24);
    auto* empty = GameObject::Create("E")->AddComponent<MeshFilter>();
    // A filter without a mesh hands out a new empty one, so callers of mesh() get no null here.
    ASSERT_NE(empty->mesh(), nullptr);
    EXPECT_EQ(empty->mesh()->vertexCount(), 0);
}

// Bounds are axis-aligned in world space, so they must be worked out again from the transform
// after the object turns or scales.
TEST_F(RenderTest, RendererBoundsAreTheMovedMeshBox) {
    auto* r = MakeMesh("A", PrimitiveMesh::Cube(2), Unlit(Color::red()), {10, 0, 0});
    Bounds b = r->bounds();
    EXPECT_EQ(b.center, Vector3(10, 0, 0));
    EXPECT_EQ(b.size(), Vector3(2, 2, 2));
    r->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    r->transform()->SetLocalScale({1, 3, 1});
    b = r->bounds();
    // Turned by 45 degrees, the 2 unit square spans its diagonal, 2 * 1.414 = 2.83, along x.
    // Height is untouched by a turn about y and just scales: 2 * 3 = 6.
    EXPECT_NEAR(b.size().x, 2 * std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(b.size().y, 6, 1e-4f);
    // Without a mesh: a point at the object.
    auto* bare = GameObject::Create("Bare")->AddComponent<MeshRenderer>();
    bare->transform()->SetPosition({1, 2, 3});
    EXPECT_EQ(bare->bounds().center, Vector3(1, 2, 3));
    // The box has no size but still sits at the object's position.
    EXPECT_EQ(bare->bounds().size(), Vector3::zero());
}

TEST_F(RenderTest, VisibilityFlagFollowsTheLastFrame) {
    MakeCamera({0, 0, -10}, Color::black());
    auto* seen = MakeMesh("Seen", PrimitiveMesh::Cube(), Unlit(Color::red()), {0, 0, 0});
    // The camera stands at z = -10 looking along +z, so z = -20 is behind it. That leaves one
    // cube, 6 faces of 2 triangles, which gives the 12 counted below.
    auto* behind = MakeMesh("Behind", PrimitiveMesh::Cube(), Unlit(Color::red()), {0, 0, -20});
    // The flags describe the last drawn frame, so a frame has to run before they mean anything.
    RenderSystem::Main().RenderFrame();
    EXPECT_TRUE(seen->isVisible());
    EXPECT_FALSE(behind->isVisible());
    // The whole cube goes to the GPU, which culls its back faces; the one behind
    // the camera never leaves the CPU.
    EXPECT_EQ(RenderSystem::Main().lastStats().worldTriangles, 12u);
}

TEST_F(RenderTest, OpenPlugsIntoTheFrameAndCloseUnplugs) {
    // The fixture has opened the render system by now, which is what registered both hooks.
    EXPECT_TRUE(FrameHooks::Has(FrameHooks::Stage::Render));
    EXPECT_TRUE(FrameHooks::Has(FrameHooks::Stage::PollEvents));
    MakeCamera({0, 0, -10}, Color::red());
    FrameInfo info;
    int before = RenderSystem::Main().framesDrawn();
    // Running the stage by hand stands in for the main loop and must draw exactly one frame.
    FrameHooks::Run(FrameHooks::Stage::Render, info);
    EXPECT_EQ(RenderSystem::Main().framesDrawn(), before + 1);
    RenderSystem::Main().Close();
    // The hook must be gone after closing, or the next frame would call into a closed system.
    EXPECT_FALSE(FrameHooks::Has(FrameHooks::Stage::Render));
    RenderSystem::Main().RenderFrame();  // closed: nothing happens, nothing breaks
    EXPECT_FALSE(RenderSystem::Main().SaveScreenshot(File("closed.png")));
}

TEST_F(RenderTest, DebugConsoleOverlayDrawsWhenOpen) {
    MakeCamera({0, 0, -10}, Color(0, 0.6f, 0, 1));
    ConsoleOverlay& console = DebugConsole::Main().overlay();
    console.SetOpen(false);
    Png closed(Shot("closed.png"));
    // A picture with the console closed comes first, to show that the sampled area is plain
    // background when no panel covers it.
    EXPECT_TRUE(Near(closed.at(kW / 2, 20), Color(0, 0.6f, 0, 1)));
    console.SetOpen(true);
    console.SetInputLine("SetLevel 3");
    console.AddOutput("hello from the console");
    Png open(Shot("console.png"));
    // The overlay belongs to the shared console, so it is closed before the checks and later
    // frames are drawn without it.
    console.SetOpen(false);
    // Row 0 of the picture is the top, so this pixel sits in the top right corner, away from the
    // text.
    Rgba top = open.at(kW - 3, 3);
    EXPECT_LT(top.g, 60) << "the dark panel covers the top";
    EXPECT_TRUE(Near(open.at(kW / 2, kH - 10), Color(0, 0.6f, 0, 1))) << "the bottom stays clear";
    int bright = 0;
    // The scan covers the top two fifths of the picture. The background has no red at all, so
    // pixels with red above 150 come from the console's text.
    for (int y = 0; y < kH * 2 / 5; ++y)
        for (int x = 0; x < kW; ++x) bright += open.at(x, y).r > 150 ? 1 : 0;
    EXPECT_GT(bright, 10) << "console text drawn";
}

// Several SDL keys may share one key code: the Android back button acts as Escape, and keypad
// Enter as Return.
TEST(WindowEvents, KeysMapToOurKeyCodes) {
    struct Case { int sdl; KeyCode key; };
    const Case cases[] = {
        {SDLK_a, KeyCode::A},           {SDLK_z, KeyCode::Z},          {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},      {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_RETURN, KeyCode::Return}, {SDLK_KP_ENTER, KeyCode::Return}, {SDLK_BACKQUOTE, KeyCode::BackQuote},
        {SDLK_UP, KeyCode::UpArrow},    {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_F1, KeyCode::F1},
        {SDLK_F12, KeyCode::F12},       {SDLK_LSHIFT, KeyCode::LeftShift}, {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_SPACE, KeyCode::Space},   {SDLK_DELETE, KeyCode::Delete},
    };
    for (const Case& c : cases) {
        auto k = WindowEvents::MapKey(c.sdl);
        // The result is an optional, so the test stops here before an empty one is dereferenced.
        ASSERT_TRUE(k.has_value()) << c.sdl;
        EXPECT_EQ(*k, c.key) << c.sdl;
    }
    EXPECT_FALSE(WindowEvents::MapKey(SDLK_CAPSLOCK).has_value());
    EXPECT_FALSE(WindowEvents::MapKey(SDLK_F13).has_value());
}

TEST_F(RenderTest, WindowEventsFeedInputTheConsoleAndQuit) {
    // Input and the console are global, so both are put into a known state before events are sent.
    Input::Reset();
    ConsoleOverlay& console = DebugConsole::Main().overlay();
    console.SetOpen(false);
    console.SetInputLine("");
    auto mouse = [](Uint32 type, int x, int y) {
        // SDL_Event is a union, so it is zeroed first and then just the fields for this event type
        // are filled in.
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    };
    auto key = [](Uint32 type, SDL_Keycode k, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    };
    WindowEvents::Handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    WindowEvents::Handle(key(SDL_KEYDOWN, SDLK_a));
    // Handle only records the events; presses and releases become visible to the game when the
    // next input frame begins.
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(10, kH - 20)) << "window y down becomes screen y up";
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 50;
    move.motion.y = 60;
    WindowEvents::Handle(move);
    // Motion and release arrive in the same frame, and the position read afterwards is that of the
    // release.
    WindowEvents::Handle(mouse(SDL_MOUSEBUTTONUP, 50, 60));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(50, kH - 60));

    // ` opens the console; while open, keys and text are its own.
    WindowEvents::Handle(key(SDL_KEYDOWN, SDLK_BACKQUOTE));
    EXPECT_TRUE(console.isOpen());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The event carries its text in a fixed array; snprintf keeps within its size and ends it with
    // a zero.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "Help");
    WindowEvents::Handle(text);
    EXPECT_EQ(console.inputLine(), "Help");
    WindowEvents::Handle(key(SDL_KEYDOWN, SDLK_BACKSPACE));
    // One press and one repeat each remove a letter, so "Help" becomes "He".
    WindowEvents::Handle(key(SDL_KEYDOWN, SDLK_BACKSPACE, true));
    EXPECT_EQ(console.inputLine(), "He") << "held Backspace repeats";
    WindowEvents::Handle(key(SDL_KEYDOWN, SDLK_b));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::B)) << "typing into the console is not game input";
    // Escape goes to the open console and closes it.
    WindowEvents::Handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_FALSE(console.isOpen());
    console.SetInputLine("");

    EXPECT_FALSE(Application::IsQuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Quitting sets a request flag rather than ending the process, so the test can go on and read
    // it.
    WindowEvents::Handle(quit);
    EXPECT_TRUE(Application::IsQuitRequested());
    // The A key was pressed and never released, so without this reset it would still be held in
    // later tests.
    Input::Reset();
}

// Render settings are static and would otherwise carry over into the next scene. Unloading also
// lets go of the skybox material, leaving the pointer null.
TEST_F(RenderTest, SceneTeardownRestoresDefaultRenderSettings) {
    RenderSettings::fog = true;
    RenderSettings::fogColor = Color::red();
    RenderSettings::skybox = std::make_shared<Material>();
    SceneManager::UnloadActiveScene();
    EXPECT_FALSE(RenderSettings::fog);
    EXPECT_EQ(RenderSettings::fogColor, Color::gray());
    EXPECT_EQ(RenderSettings::skybox, nullptr);
}
