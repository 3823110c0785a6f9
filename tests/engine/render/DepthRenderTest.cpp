// Drawing with the depth buffer, checked by pixel probes with a tolerance:
// what is in front wins whatever the submission order or the triangle sizes,
// see-through surfaces blend far to near, textures keep their way up on world
// quads, screen quads and render textures, and a frame costs only what changed.
#include "RenderTestSupport.h"

#include "engine/core/Log.h"
#include "engine/render/GlBackend.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Lighting.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenPainter.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/FrameHooks.h"

using namespace engine;
using namespace rendertest;

namespace {

// Used for failure messages only, so a missed tolerance shows the pixel that was actually read.
std::string Describe(const Rgba& p) {
    return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b);
}

// A texture whose upper half is `top` and lower half `bottom`.
std::shared_ptr<Texture2D> TwoTone(Color top, Color bottom) {
    auto t = std::make_shared<Texture2D>(8, 8);
    // Row 0 is the bottom of the texture, so rows 4 to 7 take `top` and rows 0 to 3 take `bottom`.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) t->SetPixel(x, y, y >= 4 ? top : bottom);
    // Point filtering keeps the seam sharp when the 8 x 8 picture is enlarged; smoothing would mix
    // the two colours around it.
    t->filterMode = FilterMode::Point;
    t->Apply();
    return t;
}

}  // namespace

// The wall cuts through the plane of the box's front face, so neither object is wholly in front of
// the other. No drawing order of whole objects can give both probes the right colour; the depth
// has to be decided pixel by pixel.
TEST_F(RenderTest, ABoxThroughAnAngledWallShowsOnlyOnTheSideInFrontOfIt) {
    MakeCamera({0, 0, -10}, Color::black());
    // Made first, so a renderer that only sorted by object would draw it under the wall.
    MakeMesh("Box", PrimitiveMesh::Cube(1), Unlit(Color::green()), {0, 0, 0.5f});  // front face at z = 0
    auto* wall = MakeMesh("Wall", PrimitiveMesh::Cube(1), Unlit(Color::red()), {0, 0, 0});
    wall->transform()->SetLocalScale({6, 3, 0.1f});
    wall->transform()->SetRotation(Quaternion::Euler(0, 40, 0));
    Png png(Shot("box-wall.png"));
    // The wall's normal is taken from its actual rotation, so the expected result does not depend
    // on which way a positive turn about y goes.
    const Vector3 n = wall->transform()->rotation() * Vector3::forward();
    int seenGreen = 0, seenRed = 0;
    for (float x : {-0.35f, 0.35f}) {
        // The wall's middle plane passes through the origin, so n.x * x + n.z * z = 0 at y = 0.
        // With a 40 degree turn, z is 0.35 * tan 40, about 0.29, in front of the box face at one
        // probe and behind it at the other.
        const float wallZ = -(n.x * x) / n.z;  // the wall's middle plane where the box face is
        int px, py;
        PixelOf({x, 0, 0}, px, py);
        const Rgba got = png.at(px, py);
        // The camera looks along +z, so a larger z is farther away. The wall's half thickness
        // measured along z is 0.05 / cos 40, about 0.07, and the 0.1 margin keeps its near surface
        // behind the box face too.
        const bool boxInFront = wallZ > 0.1f;
        EXPECT_TRUE(Near(got, boxInFront ? Color::green() : Color::red()))
            << "x " << x << " wall at z " << wallZ << ": " << Describe(got);
        (boxInFront ? seenGreen : seenRed)++;
    }
    // One probe must land on each side. Without these counts the loop would still pass if the wall
    // were not turned at all and both probes expected red.
    EXPECT_EQ(seenGreen, 1);
    EXPECT_EQ(seenRed, 1);
}

// The ramp sinks into the block as it descends. Its front is half a unit behind the block's face,
// so the block must hide the part below y = 0, while the part above the floor stays visible.
TEST_F(RenderTest, ARampThroughAFloorBlockIsHiddenWhereTheBlockFaceIsInFront) {
    MakeCamera({0, 0.5f, -10}, Color::black());
    const Color dirt(0.45f, 0.3f, 0.2f, 1), ice(0.6f, 0.9f, 1.0f, 1);
    // The block: top at y = 0, front face at z = -1.
    auto* block = MakeMesh("Block", PrimitiveMesh::Cube(1), Unlit(dirt), {0, -1, 0});
    block->transform()->SetLocalScale({6, 2, 2});
    // The ramp: a long thin slab tilted 20 degrees, its front at z = -0.5, behind the block's face.
    auto* ramp = MakeMesh("Ramp", PrimitiveMesh::Cube(1), Unlit(ice), {0, 0, 0});
    ramp->transform()->SetLocalScale({8, 0.2f, 1});
    ramp->transform()->SetRotation(Quaternion::Euler(0, 0, 20));
    Png png(Shot("ramp-block.png"));
    // Height gained per unit of x along the ramp's middle line: tan 20 degrees is about 0.364.
    const float slope = std::tan(20.0f * 3.14159265f / 180.0f);
    struct Probe {
        float x;
        Color want;
        const char* what;
    };
    // The ramp rises to the right (or left): find where its middle is under and over the floor.
    const float sign = (ramp->transform()->rotation() * Vector3::right()).y > 0 ? 1.0f : -1.0f;
    // Multiplying by the sign puts the first probe on the low side whichever way the ramp tilts.
    // At two units out the middle line is about 0.73 below or above the floor. At half a unit it
    // is about 0.18 above, and the slab's underside still clears the floor by about 0.08.
    const Probe probes[] = {
        {-2.0f * sign, dirt, "ramp below the floor: the block's face in front"},
        {2.0f * sign, ice, "ramp above the floor"},
        {0.5f * sign, ice, "just above the floor"},
    };
    for (const Probe& p : probes) {
        int px, py;
        // The two signs cancel, so the height follows the ramp's middle line on both sides. The
        // point lies in the plane of the block's face, z = -1; the line of sight runs on to the
        // ramp's front at z = -0.5 and still meets the slab there.
        PixelOf({p.x, p.x * slope * sign, -1}, px, py);
        const Rgba got = png.at(px, py);
        EXPECT_TRUE(Near(got, p.want, 4)) << p.what << ": " << Describe(got);
    }
}

TEST_F(RenderTest, SeeThroughSurfacesBlendOverOpaqueOnesAndFarFirstAmongThemselves) {
    MakeCamera({0, 0, -10}, Color::black());
    // Near-first submission both times: only sorting gets the blend right.
    MakeMesh("Glass", PrimitiveMesh::Quad(2, 2), Unlit(Color(0, 0, 1, 0.5f)), {-2, 0, 0});
    // The opaque wall is made after the glass and stands behind it, so the glass has to wait for
    // it to be drawn before there is any red to blend with.
    MakeMesh("Wall", PrimitiveMesh::Quad(2, 2), Unlit(Color::red()), {-2, 0, 2});
    MakeMesh("NearGlass", PrimitiveMesh::Quad(2, 2), Unlit(Color(0, 1, 0, 0.5f)), {2, 0, -1});
    MakeMesh("FarGlass", PrimitiveMesh::Quad(2, 2), Unlit(Color(0, 0, 1, 0.5f)), {2, 0, 0});
    Png png(Shot("glass.png"));
    int px, py;
    PixelOf({-2, 0, 0}, px, py);
    Rgba over = png.at(px, py);
    // Half of the blue plus half of the red behind it gives (0.5, 0, 0.5).
    EXPECT_TRUE(Near(over, Color(0.5f, 0, 0.5f, 1), 4)) << "blue glass over the red wall: " << Describe(over);
    PixelOf({2, 0, -1}, px, py);
    Rgba stacked = png.at(px, py);
    // Blue over black leaves (0, 0, 0.5), then green on top halves that and adds its own half: (0,
    // 0.5, 0.25). Blending in the opposite order would give (0, 0.25, 0.5), well outside the
    // tolerance.
    EXPECT_TRUE(Near(stacked, Color(0, 0.5f, 0.25f, 1), 4)) << "green over blue over black: " << Describe(stacked);
}

TEST_F(RenderTest, FogGrowsWithDistanceInEveryMode) {
    MakeCamera({0, 0, -10}, Color::black());
    RenderSettings::fog = true;
    RenderSettings::fogColor = Color(0, 0, 1, 1);
    RenderSettings::fogStartDistance = 2;
    RenderSettings::fogEndDistance = 30;
    RenderSettings::fogDensity = 0.08f;
    MakeMesh("Near", PrimitiveMesh::Quad(0.5f, 0.5f), Unlit(Color::red()), {-0.3f, 0, -7});  // 3 away
    MakeMesh("Far", PrimitiveMesh::Quad(20, 20), Unlit(Color::red()), {0, 0, 10});  // 20 away
    for (FogMode mode : {FogMode::Linear, FogMode::Exponential, FogMode::ExponentialSquared}) {
        RenderSettings::fogMode = mode;
        // Taken after the mode is set, so the expected fog amount is worked out with the mode this
        // pass draws with.
        Lighting expected = RenderSettings::CurrentLighting();
        Png png(Shot("fog.png"));
        // The far probe is off centre so that its line of sight misses the small near quad. It
        // passes z = -7 at about (0.45, 0.45), while that quad ends at x = -0.05 and y = 0.25.
        for (auto [world, distance] : {std::pair{Vector3(-0.3f, 0, -7), 3.0f}, std::pair{Vector3(3, 3, 10), 20.0f}}) {
            int px, py;
            PixelOf(world, px, py);
            const float f = expected.FogAmount(distance);
            const Rgba got = png.at(px, py);
            // Fog mixes the red surface towards the blue fog colour by f, so an amount of 0.25
            // would read as (0.75, 0, 0.25).
            EXPECT_TRUE(Near(got, Color(1 - f, 0, f, 1), 4))
                << "mode " << static_cast<int>(mode) << " at " << distance << ": " << Describe(got);
        }
    }
}

TEST_F(RenderTest, TexturesKeepTheirWayUpOnWorldQuadsScreenQuadsAndRenderTextures) {
    const Color top = Color::white(), bottom = Color(0.2f, 0.2f, 0.9f, 1);
    // A render texture filmed by a booth camera: a quad of `top` over the upper half
    // of its view, `bottom` as the background.
    auto rt = std::make_shared<RenderTexture>(64, 64);
    auto* boothGo = GameObject::Create("Booth");
    boothGo->transform()->SetPosition({100, 0, -10});
    auto* booth = boothGo->AddComponent<Camera>();
    booth->targetTexture = rt;
    booth->backgroundColor = bottom;
    // A disabled camera takes no part in normal frames, so the texture is filled by the explicit
    // Render below and keeps that picture for the later shots.
    booth->SetEnabled(false);
    // Ten units high and centred at y = 5, the quad spans y = 0 to 10. Its lower edge lies on the
    // booth's line of sight, which puts the colour change at mid-picture.
    auto* upper = MakeMesh("Upper", PrimitiveMesh::Quad(20, 10), Unlit(top), {100, 5, 0});
    upper->gameObject()->SetLayer(3);
    booth->cullingMask = 1 << 3;
    ASSERT_TRUE(booth->Render());

    Camera* cam = MakeCamera({0, 0, -10}, Color::black());
    // The mirror image of the booth's mask: the main camera draws every layer except the booth's
    // layer 3.
    cam->cullingMask = ~(1 << 3);
    // Both pairs spell out the base Texture pointer because a braced list in a range-for needs one
    // common element type. The same probes then run on a picture filled by hand and on one drawn
    // by a camera.
    for (auto [name, texture] : {std::pair<const char*, std::shared_ptr<Texture>>{"picture", TwoTone(top, bottom)},
                                 std::pair<const char*, std::shared_ptr<Texture>>{"render texture", rt}}) {
        auto mat = Unlit(Color::white());
        mat->SetMainTexture(texture);
        auto* quad = MakeMesh("Shown", PrimitiveMesh::Quad(4, 4), mat, {-1.5f, 0, 0});
        // The painter holds a plain pointer, which is enough because the list keeps the texture
        // alive and the painter is removed before this pass ends.
        const Texture* raw = texture.get();
        int id = RenderSystem::Main().AddOverlayPainter([raw](ScreenPainter& p) {
            p.DrawTexture(Rect(150, 20, 40, 40), raw);  // y up: near the bottom right
        });
        Png png(Shot("way-up.png"));
        RenderSystem::Main().RemoveOverlayPainter(id);
        int px, py;
        PixelOf({-1.5f, 1.2f, 0}, px, py);
        EXPECT_TRUE(Near(png.at(px, py), top, 6)) << name << " on a world quad, upper part: " << Describe(png.at(px, py));
        PixelOf({-1.5f, -1.2f, 0}, px, py);
        EXPECT_TRUE(Near(png.at(px, py), bottom, 6)) << name << " on a world quad, lower part";
        // The rectangle covers y = 20 to 60 counted from the bottom, with its middle at 40.
        // Heights 52 and 28 therefore fall in its upper and lower halves; picture rows count from
        // the top, hence the kH - 1 - y.
        EXPECT_TRUE(Near(png.at(170, kH - 1 - 52), top, 6)) << name << " on the screen, upper part";
        EXPECT_TRUE(Near(png.at(170, kH - 1 - 28), bottom, 6)) << name << " on the screen, lower part";
        // The next pass puts its quad in the same place, so this one must be out of the way by
        // then.
        quad->gameObject()->SetActive(false);
    }
}

TEST_F(RenderTest, ScreenTextIsUprightAtItsAnchor) {
    MakeCamera({0, 0, -10}, Color::black());
    Vector2 size;
    int id = RenderSystem::Main().AddOverlayPainter([&size](ScreenPainter& p) {
        // The measured size is handed out to the test by reference, so it holds a value only after
        // the shot below has run the painter.
        size = p.DrawText("T", Vector2(108, 300), 80, Color::white(), TextAnchor::MiddleCenter, FontStyle::Bold);
    });
    Png png(Shot("text.png"));
    RenderSystem::Main().RemoveOverlayPainter(id);
    ASSERT_GT(size.y, 10) << "a font is installed";
    // The bar of a T is at its top: the upper rows of the box are brighter than the lower ones.
    const int x0 = static_cast<int>(108 - size.x / 2), x1 = static_cast<int>(108 + size.x / 2);
    // The anchor is the middle of the text box, so the box reaches half its size each way from
    // (108, 300). Rows count downwards, which makes yTop the smaller number.
    const int yTop = kH - 1 - static_cast<int>(300 + size.y / 2), yBottom = kH - 1 - static_cast<int>(300 - size.y / 2);
    // Gives the largest number of bright pixels found in a single row of the range. Taking the
    // widest row avoids having to know at which height the font draws the bar.
    auto widest = [&](int from, int to) {
        int best = 0;
        for (int y = from; y < to; ++y) {
            int n = 0;
            for (int x = x0; x < x1; ++x) n += png.at(x, y).r > 160;
            best = std::max(best, n);
        }
        return best;
    };
    const int mid = (yTop + yBottom) / 2;
    EXPECT_GT(widest(yTop, mid), 2 * widest(mid, yBottom)) << "bar on top, stem below";
    int outside = 0;
    // Samples every second pixel both ways, and leaves four pixels around the box for soft glyph
    // edges.
    for (int y = 0; y < kH; y += 2)
        for (int x = 0; x < kW; x += 2)
            if ((y < yTop - 4 || y > yBottom + 4 || x < x0 - 4 || x > x1 + 4) && png.at(x, y).r > 100) ++outside;
    EXPECT_EQ(outside, 0) << "nothing drawn away from the anchor";
}

TEST_F(RenderTest, ADepthClearingCameraDrawsOverTheOneBefore) {
    Camera* main = MakeCamera({0, 0, -10}, Color::black());
    // Keeps the green quad on layer 4 out of the first picture, so any green seen comes from the
    // second camera.
    main->cullingMask = 1 << 0;
    MakeMesh("Near", PrimitiveMesh::Quad(10, 10), Unlit(Color::red()), {0, 0, -5});
    auto* go = GameObject::Create("Overlay Camera");
    go->transform()->SetPosition({0, 0, -10});
    auto* over = go->AddComponent<Camera>();
    // The higher depth value makes this camera draw after the main one.
    over->depth = 1;
    // Clears distances but not colours. The red quad is 5 units away and the green one 15, so with
    // the old depths kept the green would be rejected.
    over->clearFlags = CameraClearFlags::Depth;
    over->cullingMask = 1 << 4;
    auto* far = MakeMesh("Far", PrimitiveMesh::Quad(2, 2), Unlit(Color::green()), {0, 0, 5});
    far->gameObject()->SetLayer(4);
    Png png(Shot("depth-clear.png"));
    EXPECT_TRUE(Near(png.at(kW / 2, kH / 2), Color::green())) << "farther, but its camera cleared the depth";
    EXPECT_TRUE(Near(png.at(kW / 2, kH / 2 + 100), Color::red())) << "the first camera's picture stays around it";
}

TEST_F(RenderTest, StaticMeshesUploadOnceAndEditedOnesAgain) {
    MakeCamera({0, 0, -10}, Color::black());
    // The mesh is kept in a variable because it is edited further down, after the scene object
    // already uses it.
    auto mesh = PrimitiveMesh::Quad(4, 4);
    auto mat = Unlit(Color::white());
    MakeMesh("Quad", mesh, mat, {0, 0, 0});
    MakeMesh("Cube", PrimitiveMesh::Cube(1), Unlit(Color::red()), {3, 3, 0});
    // The upload counter keeps running, so the test compares differences: one upload each for the
    // quad and the cube.
    const size_t before = GlBackend::Main().stats().meshUploads;
    RenderSystem::Main().RenderFrame();
    const size_t first = GlBackend::Main().stats().meshUploads;
    EXPECT_EQ(first - before, 2u);
    for (int i = 0; i < 3; ++i) RenderSystem::Main().RenderFrame();
    EXPECT_EQ(GlBackend::Main().stats().meshUploads, first) << "nothing changed, nothing uploaded";
    // Changes the vertex colours of the quad only. The cube must not be sent again, so exactly one
    // more upload is expected; the white material lets the new green through unaltered.
    mesh->SetColors(std::vector<Color>(mesh->vertexCount(), Color::green()));
    Png png(Shot("edited.png"));
    EXPECT_EQ(GlBackend::Main().stats().meshUploads, first + 1);
    EXPECT_TRUE(Near(png.at(kW / 2, kH / 2), Color::green())) << "the edit shows";
}

TEST_F(RenderTest, OnlyReadFramesAreDrawnWhenAsked) {
    MakeCamera({0, 0, -10}, Color::black());
    auto* quad = MakeMesh("Quad", PrimitiveMesh::Quad(4, 4), Unlit(Color::red()), {0, 0, 0});
    RenderSystem& rs = RenderSystem::Main();
    rs.SetDrawOnlyWhenRead(true);
    FrameInfo info;
    // Five render stages pass without a reader: they count as run but draw nothing.
    for (int i = 0; i < 5; ++i) FrameHooks::Run(FrameHooks::Stage::Render, info);
    quad->material()->SetColor(Color::green());  // after the last frame stage, before the read
    const int drawnBefore = rs.framesDrawn();
    EXPECT_EQ(rs.framesRun(), 5);
    EXPECT_EQ(drawnBefore, 0);
    const std::string path = File("read.png");
    EXPECT_TRUE(rs.SaveScreenshot(path));
    EXPECT_EQ(rs.framesDrawn(), 1) << "the read frame is drawn, once";
    EXPECT_TRUE(Near(Png(path).at(kW / 2, kH / 2), Color::green())) << "as the scene is now";
    EXPECT_TRUE(rs.SaveScreenshot(File("again.png")));
    // Nothing has run or changed since the first screenshot, so the second one reuses the picture
    // already drawn.
    EXPECT_EQ(rs.framesDrawn(), 1) << "nothing new to draw";
    // Back in normal mode, the next render stage draws by itself, without a read.
    rs.SetDrawOnlyWhenRead(false);
    FrameHooks::Run(FrameHooks::Stage::Render, info);
    EXPECT_EQ(rs.framesDrawn(), 2);
}

TEST_F(RenderTest, WithoutOpenGlTheRunGoesOnUndrawnAndSaysSoOnce) {
    MakeCamera({0, 0, -10}, Color::black());
    MakeMesh("Quad", PrimitiveMesh::Quad(4, 4), Unlit(Color::red()), {0, 0, 0});
    auto rt = std::make_shared<RenderTexture>(16, 16);
    // Capturing starts before the backend is marked, so a message written at that moment is
    // counted too.
    LogCapture cap;
    GlBackend::Main().MarkUnavailable("no OpenGL context (test)");
    for (int i = 0; i < 3; ++i) RenderSystem::Main().RenderFrame();
    EXPECT_FALSE(RenderSystem::Main().ClearRenderTexture(*rt, Color::white()));
    EXPECT_FALSE(RenderSystem::Main().SaveScreenshot(File("none.png")));
    EXPECT_FALSE(std::filesystem::exists(File("none.png")));
    size_t said = 0;
    // Adds 1 for each matching line. Three frames, a texture clear and a screenshot all meet the
    // missing backend, yet the notice may appear only once.
    for (const LogLine& l : cap.Lines()) said += l.text.find("the game runs without drawing") != std::string::npos;
    EXPECT_EQ(said, 1u);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "no OpenGL context (test)")) << "the screenshot says why";
    EXPECT_EQ(RenderSystem::Main().framesDrawn(), 0);
}

TEST_F(RenderTest, ScreenTextComesFromTheGlyphAtlasAndLooksLikeTheWholeStringPicture) {
    MakeCamera({0, 0, -10}, Color::black());
    const std::string word = "AVA Wo";
    TextFormat atlas;
    atlas.pixelSize = 36;
    TextFormat whole = atlas;
    whole.wrapWidth = 2000;  // wide enough never to wrap: drawn as one string picture
    int frame = 0;
    int id = RenderSystem::Main().AddOverlayPainter([&](ScreenPainter& p) {
        // The same word is drawn by both routes, 70 pixels apart, so the 50 rows examined for one
        // never reach the other.
        p.DrawText(word, Vector2(10, 370), atlas, Color::white());
        p.DrawText(word, Vector2(10, 300), whole, Color::white());
        p.DrawText("Score " + std::to_string(frame), Vector2(10, 100), 24, Color::white());
    });
    // Read before the first draw, so the wrapped text's picture is counted as new at the end.
    const size_t stringsBefore = TextRasterizer::Main().CachedCount();
    Png png(Shot("atlas.png"));
    ASSERT_GT(GlyphAtlas::Main().GlyphCount(), 0u) << "a font is installed";
    // Same ink, in the same place within each box.
    auto ink = [&](int top) {
        int n = 0, minX = kW, maxX = 0;
        for (int y = top; y < top + 50; ++y)
            for (int x = 0; x < kW; ++x)
                if (png.at(x, y).r > 128) {
                    ++n;
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                }
        return std::tuple{n, minX, maxX};
    };
    // The row of the given position is the top of the text, and the scan goes down from there.
    auto [inkA, minA, maxA] = ink(kH - 1 - 370);
    auto [inkW, minW, maxW] = ink(kH - 1 - 300);
    // The two routes may differ slightly at soft edges, so the ink may vary by a tenth plus five
    // pixels: with 900 bright pixels, by 95.
    EXPECT_NEAR(inkA, inkW, inkW / 10 + 5);
    EXPECT_NEAR(minA, minW, 2);
    EXPECT_NEAR(maxA, maxW, 3);
    // A counter changing every frame adds no string pictures and few glyphs.
    for (frame = 1; frame < 60; ++frame) RenderSystem::Main().RenderFrame();
    RenderSystem::Main().RemoveOverlayPainter(id);
    EXPECT_EQ(TextRasterizer::Main().CachedCount(), stringsBefore + 1) << "only the wrapped text has its own picture";
    // The word needs 5 different characters at size 36, and the counter needs 16 at size 24
    // including all ten digits: 21 in total, within the limit.
    EXPECT_LE(GlyphAtlas::Main().GlyphCount(), 30u);
    EXPECT_EQ(GlyphAtlas::Main().PageCount(), 1u);
}
