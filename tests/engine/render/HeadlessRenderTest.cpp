/*
 * Builds small scenes of cameras, meshes, a light, text and overlay painters, takes pictures of
 * them and compares chosen pixels with colours worked out by hand. Shot pictures the scene as it
 * stands at that call and Png gives the pixels, so a test that changes the scene takes a new shot
 * before looking again. Png rows count down from the top, while painters, text positions and
 * camera rects count y up, hence the many kH - y samples. Overlay painters are registered on
 * RenderSystem::Main() and taken off by id after the shot.
 */
#include "RenderTestSupport.h"

#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/render/ScreenPainter.h"
#include "engine/render/ScreenText.h"
#include "engine/render/Texture2D.h"

using namespace engine;
using namespace rendertest;

TEST_F(RenderTest, ScreenshotShowsBackgroundAndMeshColours) {
    const Color bg(0.1f, 0.1f, 0.3f, 1);
    MakeCamera({0, 0, -10}, bg);
    MakeMesh("Cube", PrimitiveMesh::Cube(2), Unlit(Color(0.9f, 0.2f, 0.1f, 1)), {0, 0, 0});
    Png png(Shot("cube.png"));
    // ASSERT leaves the test at once, so no pixel is judged in an image that failed to load or has
    // another size.
    ASSERT_TRUE(png.ok());
    ASSERT_EQ(png.width(), kW);
    ASSERT_EQ(png.height(), kH);
    Rgba corner = png.at(2, 2), centre = png.at(kW / 2, kH / 2);
    EXPECT_TRUE(Near(corner, bg)) << corner.r << "," << corner.g << "," << corner.b;
    EXPECT_TRUE(Near(centre, Color(0.9f, 0.2f, 0.1f, 1))) << centre.r << "," << centre.g << "," << centre.b;
    EXPECT_EQ(centre.a, 255);
    // The cube is 2 units at distance 9..11; just outside its projected edge is background.
    int x, y;
    // The front face lies at z = -1 and ends at x = 1, so 1.4 at that depth misses it, while the
    // 0.8, 0.8 point below is inside.
    PixelOf({1.4f, 0, -1}, x, y);
    EXPECT_TRUE(Near(png.at(x, y), bg));
    PixelOf({0.8f, 0.8f, -1}, x, y);
    EXPECT_FALSE(Near(png.at(x, y), bg));
}

TEST_F(RenderTest, NearerMeshCoversFartherOneWhateverTheSubmissionOrder) {
    MakeCamera({0, 0, -10}, Color::black());
    // Created near-first, so only the depth sort can put the green quad on top.
    MakeMesh("Near", PrimitiveMesh::Quad(1, 1), Unlit(Color::green()), {0, 0, -2});
    MakeMesh("Far", PrimitiveMesh::Quad(4, 4), Unlit(Color::red()), {0, 0, 3});
    Png png(Shot("order.png"));
    EXPECT_TRUE(Near(png.at(kW / 2, kH / 2), Color::green()));
    int x, y;
    // The green quad is 8 units away with half side 0.5, so at the red quad's depth of 13 it hides
    // only 0.5 * 13 / 8 = 0.81. The point at 1.5 is past that, yet within the red half side of 2.
    PixelOf({1.5f, 1.5f, 3}, x, y);
    EXPECT_TRUE(Near(png.at(x, y), Color::red()));
}

TEST_F(RenderTest, DirectionalLightShadesFacesAndDisabledRenderersVanish) {
    MakeCamera({0, 0, -10}, Color::black());
    RenderSettings::ambientLight = Color(0.2f, 0.2f, 0.2f, 1);
    auto* sunGo = GameObject::Create("Sun");
    sunGo->transform()->SetRotation(Quaternion::LookRotation(Vector3(0, 0, 1)));  // shines onto faces looking at us
    auto* sun = sunGo->AddComponent<Light>();
    sun->intensity = 0.8f;
    auto lit = std::make_shared<Material>("Standard");
    lit->SetColor(Color::white());
    auto* quad = MakeMesh("Lit", PrimitiveMesh::Quad(3, 3), lit, {0, 0, 0});
    Png a(Shot("lit.png"));
    // White under 0.2 ambient + 0.8 sun reaches 1.0, which is 255; the bound of 250 leaves room
    // for rounding.
    auto full = a.at(kW / 2, kH / 2);
    EXPECT_GE(full.r, 250);

    sunGo->transform()->SetRotation(Quaternion::LookRotation(Vector3(0, 0, -1)));  // from behind
    Png b(Shot("unlit-side.png"));
    auto dim = b.at(kW / 2, kH / 2);
    // 0.2 * 255 = 51. Light from behind must count as zero, not as a negative amount that would
    // eat into the ambient part.
    EXPECT_NEAR(dim.r, 51, 3);  // ambient only

    quad->SetEnabled(false);
    Png c(Shot("disabled.png"));
    EXPECT_TRUE(Near(c.at(kW / 2, kH / 2), Color::black()));
    // The renderer goes back on first, so a black pixel in the next shot can only come from the
    // inactive object.
    quad->SetEnabled(true);
    quad->gameObject()->SetActive(false);
    Png d(Shot("inactive.png"));
    EXPECT_TRUE(Near(d.at(kW / 2, kH / 2), Color::black()));
}

TEST_F(RenderTest, CullingMaskAndViewportRectSelectWhatACameraDraws) {
    Camera* main = MakeCamera({0, 0, -10}, Color::black());
    auto* hidden = MakeMesh("OnLayer5", PrimitiveMesh::Quad(2, 2), Unlit(Color::blue()), {0, 0, 0});
    hidden->gameObject()->SetLayer(5);
    // Clears bit 5 and keeps the other layers; the corner camera below has bit 5 alone, so the
    // quad shows in just one of the two views.
    main->cullingMask = ~(1 << 5);
    // A second camera drawing the lower-left quarter only, after the main one.
    auto* go = GameObject::Create("Corner Camera");
    go->transform()->SetPosition({0, 0, -10});
    auto* corner = go->AddComponent<Camera>();
    // Fractions of the screen with y up: in the image this is columns 0 to kW / 2 and rows kH / 2
    // to kH.
    corner->rect = Rect(0, 0, 0.5f, 0.5f);
    corner->depth = 1;
    corner->backgroundColor = Color(0.5f, 0.5f, 0, 1);
    corner->cullingMask = 1 << 5;
    Png png(Shot("viewports.png"));
    // 20 rows above the middle, so outside the corner camera's part of the image.
    EXPECT_TRUE(Near(png.at(kW / 2, kH / 2 - 20), Color::black())) << "layer 5 hidden from the main camera";
    EXPECT_TRUE(Near(png.at(5, kH - 5), Color(0.5f, 0.5f, 0, 1))) << "corner camera background";
    EXPECT_TRUE(Near(png.at(kW / 4, kH * 3 / 4), Color::blue())) << "corner camera draws layer 5";
    // The second camera may clear its own rect only; the opposite corner keeps the main camera's
    // black.
    EXPECT_TRUE(Near(png.at(kW - 5, 5), Color::black()));
    EXPECT_EQ(RenderSystem::Main().lastStats().cameras, 2u);
}

TEST_F(RenderTest, ScreenTextAndOverlayPaintersDrawOnTop) {
    MakeCamera({0, 0, -10}, Color::black());
    MakeMesh("Back", PrimitiveMesh::Quad(20, 20), Unlit(Color::blue()), {0, 0, 0});
    auto* go = GameObject::Create("Label");
    auto* text = go->AddComponent<ScreenText>();
    text->text = "HELLO";
    text->fontSize = 40;
    text->color = Color::white();
    // y up again: kH - 10 is image row 10, and the text hangs down from there, which is why the
    // scan below starts at row 10.
    text->position = Vector2(10, kH - 10);
    int id = RenderSystem::Main().AddOverlayPainter([](ScreenPainter& p) {
        p.FillRect(Rect(100, 10, 50, 20), Color::yellow());  // y up: near the bottom
    });
    Png png(Shot("overlay.png"));
    RenderSystem::Main().RemoveOverlayPainter(id);
    // The bar covers y 10 to 30 from the bottom, so its middle is row kH - 20, and x = 125 is the
    // middle of 100 to 150.
    EXPECT_TRUE(Near(png.at(125, kH - 20), Color::yellow()));
    // Somewhere in the text's box a pixel is nearly white.
    int bright = 0;
    for (int y = 10; y < 55; ++y)
        for (int x = 10; x < 140; ++x) {
            // The blue quad behind has no red or green, so a pixel high in all three channels must
            // come from the text.
            Rgba p = png.at(x, y);
            if (p.r > 200 && p.g > 200 && p.b > 200) ++bright;
        }
    EXPECT_GT(bright, 5) << "text drawn";
    EXPECT_TRUE(Near(png.at(kW / 2, kH / 2), Color::blue()));
}

TEST_F(RenderTest, SaveScreenshotFailuresAreLoggedNotFatal) {
    // Must exist before the first failing call, or its message would be missed.
    LogCapture cap;
    EXPECT_FALSE(RenderSystem::Main().SaveScreenshot(File("before-any-frame.png")));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "no frame drawn"));
    RenderSystem::Main().RenderFrame();  // no camera: a black frame
    // A frame exists by now, so this failure is about the path and not about a missing picture.
    EXPECT_FALSE(RenderSystem::Main().SaveScreenshot(File("missing-folder/x/shot.png")));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "cannot write screenshot"));
    std::string ok = File("black.png");
    // The failed write must leave the frame usable: the same one is saved here without drawing
    // again.
    EXPECT_TRUE(RenderSystem::Main().SaveScreenshot(ok));
    EXPECT_TRUE(Near(Png(ok).at(10, 10), Color::black()));
}

TEST_F(RenderTest, OverlayClipAndRotatedTexturedQuads) {
    MakeCamera({0, 0, -10}, Color::black());
    auto white = std::make_shared<Texture2D>(4, 4);  // all white
    int first = RenderSystem::Main().AddOverlayPainter([](ScreenPainter& p) {
        p.SetClip(Rect(0, 0, 50, 50));
        p.FillRect(Rect(0, 0, 100, 100), Color::red());  // only the clipped corner shows
    });
    // The lambda holds the texture by shared_ptr, so it lives as long as the painter does. The
    // trailing 1 puts this painter after the first, which shows that a clip does not carry over to
    // the next painter.
    int second = RenderSystem::Main().AddOverlayPainter(
        [white](ScreenPainter& p) {
            // A diamond: the square (150,150)-(190,190) turned 45 degrees.
            Vector2 c[4] = {{170, 142}, {142, 170}, {170, 198}, {198, 170}};
            // Half the square's side is 20, so a turned corner lies 20 * 1.414 = 28 from the
            // centre 170: at 142 and 198.
            p.DrawTextureQuad(c, white.get(), Color::green());
        },
        1);
    Png png(Shot("clip.png"));
    RenderSystem::Main().RemoveOverlayPainter(first);
    RenderSystem::Main().RemoveOverlayPainter(second);
    EXPECT_TRUE(Near(png.at(25, kH - 25), Color::red()));
    EXPECT_TRUE(Near(png.at(75, kH - 75), Color::black())) << "outside the clip";
    EXPECT_TRUE(Near(png.at(170, kH - 170), Color::green())) << "the diamond's centre, drawn after the clip ended";
    // Inside the diamond's bounding box of 142 to 198, but 25 + 25 = 50 from the centre along the
    // axes, more than 28. Filling the box instead of the quad would fail here.
    EXPECT_TRUE(Near(png.at(145, kH - 145), Color::black())) << "a corner of the square outside the diamond";
}

TEST_F(RenderTest, WrappedTextBreaksIntoLinesThatFit) {
    auto& raster = TextRasterizer::Main();
    TextFormat one;
    one.pixelSize = 20;
    Vector2 single = raster.Measure("several words that will not fit on one line", one);
    TextFormat wrapped = one;
    wrapped.wrapWidth = 120;
    Vector2 block = raster.Measure("several words that will not fit on one line", wrapped);
    // Without this the wrapped checks would prove nothing: a line that already fits has no need to
    // break.
    ASSERT_GT(single.x, 120);
    EXPECT_LE(block.x, 120);
    EXPECT_GE(block.y, single.y * 3) << "at least three lines";
    EXPECT_EQ(raster.Measure("two\nlines", one).y, 2.0f * raster.LineHeight(20));
    // Empty text measures zero in both directions, not one line high.
    EXPECT_EQ(raster.Measure("", wrapped), Vector2());
    // Centred lines: the short last line sits in the middle of the block.
    MakeCamera({0, 0, -10}, Color::black());
    TextFormat centred = wrapped;
    centred.align = TextAlign::Center;
    int id = RenderSystem::Main().AddOverlayPainter([centred](ScreenPainter& p) {
        p.DrawText("WWWWWW WWWWWW I", Vector2(10, kH - 10), centred, Color::white());
    });
    Png png(Shot("wrapped.png"));
    // Removed before the ASSERT below, which would leave the test early and keep the painter
    // registered.
    RenderSystem::Main().RemoveOverlayPainter(id);
    Vector2 size = raster.Measure("WWWWWW WWWWWW I", centred);
    // The block starts at row 10, so with three lines of height h the last one starts at 10 + 3h -
    // h = 10 + 2h.
    int lastLineTop = 10 + static_cast<int>(size.y) - raster.LineHeight(20);
    // Start values the wrong way round: if no bright pixel is found, minX stays above maxX and the
    // ASSERT fails.
    int minX = kW, maxX = 0;
    for (int y = lastLineTop; y < 10 + static_cast<int>(size.y); ++y)
        for (int x = 0; x < kW; ++x)
            if (png.at(x, y).r > 128) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
    ASSERT_LE(minX, maxX) << "the last line was drawn";
    EXPECT_NEAR((minX + maxX) / 2.0f, 10 + size.x / 2, 6) << "centred in the block";
}

TEST_F(RenderTest, SubmeshesDrawWithTheirOwnMaterialsThroughAnOrthographicCamera) {
    Camera* cam = MakeCamera({0, 0, -10}, Color::black());
    cam->orthographic = true;
    cam->orthographicSize = 4;  // 8 units tall over 384 pixels: 48 pixels per unit
    // A 2x2 quad whose left triangle is submesh 0 and right triangle submesh 1.
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    // Both submeshes index the same four vertices and wind clockwise as the camera sees them; the
    // cut runs from upper left to lower right.
    mesh->SetTriangles({0, 1, 3}, 0);
    mesh->SetTriangles({1, 2, 3}, 1);
    auto* r = MakeMesh("Split", mesh, Unlit(Color::red()), {0, 0, 0});
    // Materials pair with submeshes by index: red for 0, green for 1.
    r->SetSharedMaterials({Unlit(Color::red()), Unlit(Color::green())});
    Png png(Shot("submeshes.png"));
    const int cx = kW / 2, cy = kH / 2;
    // 30 pixels are 30 / 48 = 0.625 units, well off the diagonal cut on either side.
    EXPECT_TRUE(Near(png.at(cx - 30, cy + 30), Color::red())) << "lower left";
    EXPECT_TRUE(Near(png.at(cx + 30, cy - 30), Color::green())) << "upper right";
    // Exactly one unit is 48 pixels: the quad spans 96 pixels.
    EXPECT_FALSE(Near(png.at(cx - 46, cy), Color::black()));
    // The edge is at 48 pixels from the centre, so 46 must be inside and 50 outside.
    EXPECT_TRUE(Near(png.at(cx - 50, cy), Color::black()));
    EXPECT_TRUE(Near(png.at(cx + 50, cy), Color::black()));
    // A block on the renderer recolours both submeshes without touching the materials.
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::blue());
    r->SetPropertyBlock(block);
    Png tinted(Shot("block.png"));
    EXPECT_TRUE(Near(tinted.at(cx - 30, cy + 30), Color::blue()));
    EXPECT_TRUE(Near(tinted.at(cx + 30, cy - 30), Color::blue()));
    // Read from the material itself: the block must change what is drawn, not the shared colour.
    EXPECT_EQ(r->sharedMaterials()[1]->color(), Color::green());
}
