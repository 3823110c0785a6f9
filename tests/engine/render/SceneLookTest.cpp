/*
 * Renders small scenes through the shared fixture and checks chosen pixels of the saved PNG, so
 * that sky, fog and world text are judged by what reaches the picture. The texture test uses such
 * a screenshot as its input file, since the colour in it is known. The last test works on a
 * Texture2D in memory and needs neither a scene nor the fixture.
 */
#include "RenderTestSupport.h"

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TextureLoader.h"

using namespace engine;
using namespace rendertest;

TEST_F(RenderTest, SkyboxCamerasPaintTheSkyGradient) {
    Camera* cam = MakeCamera({0, 0, -10}, Color::black());
    cam->clearFlags = CameraClearFlags::Skybox;
    Png none(Shot("no-sky.png"));
    EXPECT_TRUE(Near(none.at(kW / 2, 5), Color::black())) << "no sky material: the background colour";
    auto sky = std::make_shared<Material>("Skybox/Gradient");
    sky->SetColor("_SkyColor", Color(0, 0, 1, 1));
    sky->SetColor("_HorizonColor", Color(1, 1, 1, 1));
    RenderSettings::skybox = sky;
    Png png(Shot("sky.png"));
    // One row in from either edge. The blend changes by about 255 / 384 = 0.7 steps a row, so
    // these rows are still within 4 of the pure colours.
    Rgba top = png.at(kW / 2, 1), bottom = png.at(kW / 2, kH - 2), mid = png.at(kW / 2, kH / 2);
    EXPECT_TRUE(Near(top, Color(0, 0, 1, 1), 4));
    EXPECT_TRUE(Near(bottom, Color::white(), 4));
    // Halfway down, red is half of 0 to 255, about 128; blue is 255 in both colours and must stay
    // there.
    EXPECT_NEAR(mid.r, 128, 6);
    EXPECT_EQ(mid.b, 255);
}

TEST_F(RenderTest, FogSettingsTintDistantMeshes) {
    MakeCamera({0, 0, -10}, Color::black());
    RenderSettings::fog = true;
    RenderSettings::fogColor = Color(0, 1, 0, 1);
    RenderSettings::fogStartDistance = 0;
    RenderSettings::fogEndDistance = 20;
    MakeMesh("Far", PrimitiveMesh::Quad(40, 40), Unlit(Color::red()), {0, 0, 5});  // 15 away: 75% fog
    Png png(Shot("fog.png"));
    Rgba c = png.at(kW / 2, kH / 2);
    // Red keeps 25% of 255, about 64, and the green fog adds 75%, about 191.
    EXPECT_NEAR(c.r, 64, 3);
    EXPECT_NEAR(c.g, 191, 3);
}

TEST_F(RenderTest, WorldTextIsALabelInTheScene) {
    MakeCamera({0, 0, -10}, Color::black());
    auto* go = GameObject::Create("Label");
    auto* label = go->AddComponent<TextRenderer>();
    label->text = "WWW";
    label->characterSize = 2;
    label->color = Color(1, 1, 0, 1);
    Vector2 size = label->WorldSize();
    EXPECT_NEAR(size.y, 2.0f, 0.3f);
    EXPECT_GT(size.x, size.y);
    Bounds b = label->bounds();
    EXPECT_NEAR(b.center.x, 0, 0.1f) << "anchored at its middle";
    // Something behind the label: the label covers it where its letters are.
    MakeMesh("Wall", PrimitiveMesh::Quad(30, 30), Unlit(Color::blue()), {0, 0, 5});
    Png png(Shot("label.png"));
    int yellow = 0, blue = 0;
    int x0, y0, x1, y1;
    // Top left and bottom right of the label. World y points up but PNG rows count down, so the
    // larger y gives the smaller row and y0 <= y1.
    PixelOf({-size.x / 2, size.y / 2, 0}, x0, y0);
    PixelOf({size.x / 2, -size.y / 2, 0}, x1, y1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            Rgba p = png.at(x, y);
            // Smoothed letter edges mix yellow with blue; an even mix, about 128 in each channel,
            // counts as neither.
            yellow += (p.r > 200 && p.g > 200 && p.b < 60) ? 1 : 0;
            blue += (p.b > 200 && p.r < 60) ? 1 : 0;
        }
    EXPECT_GT(yellow, 30);
    EXPECT_GT(blue, 30) << "between the letters the wall shows through";
    label->text.clear();
    EXPECT_EQ(label->WorldSize(), Vector2());
}

TEST_F(RenderTest, TexturesLoadFromPngFilesAndBadFilesAreLogged) {
    MakeCamera({0, 0, -10}, Color(0.2f, 0.4f, 0.6f, 1));
    std::string path = Shot("source.png");
    auto tex = TextureLoader::Load(path);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->width(), kW);
    EXPECT_EQ(tex->height(), kH);
    EXPECT_EQ(tex->name, "source.png");
    Color c = tex->GetPixel(3, 3);
    // 0.2 is stored as 51 of 255 in the PNG, so the value survives the 8-bit round trip within
    // 0.01.
    EXPECT_NEAR(c.r, 0.2f, 0.01f);
    EXPECT_NEAR(c.b, 0.6f, 0.01f);
    LogCapture cap;
    EXPECT_EQ(TextureLoader::Load(File("missing.png")), nullptr);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "cannot read"));
    EXPECT_EQ(TextureLoader::LoadContent("../../etc/passwd"), nullptr);
}

TEST(Texture2D, PixelsRowsAndBadInput) {
    Texture2D t(3, 2);
    EXPECT_EQ(t.GetPixel(0, 0), Color::white());
    t.SetPixel(2, 1, Color::red());  // top right: stored in the first row
    EXPECT_EQ(t.Pixels()[2].r, 255);
    EXPECT_EQ(t.Pixels()[2].g, 0);
    EXPECT_EQ(t.GetPixel(99, 99), Color::red()) << "clamped to the last pixel";
    uint64_t v = t.contentVersion();
    t.Apply();
    EXPECT_GT(t.contentVersion(), v);
    LogCapture cap;
    t.SetPixels({Color::black()});
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "expected 6"));
    // Sizes are clamped to 1 at the low end and to kMaxSize at the high end; 1 << 20 is 1048576.
    Texture2D huge(0, 1 << 20);
    EXPECT_EQ(huge.width(), 1);
    EXPECT_EQ(huge.height(), Texture2D::kMaxSize);
}
