// Drawing with the off-screen backend: camera moves draw from art already rasterised, a frame
// that shows nothing new is not drawn again, and the scene's passes keep their order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TestEngine.h"
#include "platform/Graphics.h"
#include "platform/Sprite.h"
#include "platform/sdl/WindowRenderer.h"

using namespace tw;
using tw::test::TestEngine;

namespace {

struct Stage {
    Camera* cam = nullptr;
    std::vector<SpriteRenderer*> sprites;
};

// The shop's three large backgrounds, seen by one camera.
Stage buildStage(TestEngine& t) {
    Stage st;
    t.build([&](Scene& s) {
        st.cam = &s.createObject("cam").addComponent<Camera>();
        st.cam->orthographicSize = 6;
        const char* art[] = {"sprites/shop/street.svg", "sprites/shop/wall.svg", "sprites/shop/floor.svg"};
        float y = 2;
        for (const char* a : art) {
            auto& o = s.createObject(a);
            o.transform.localPosition = {0, y, 0};
            y -= 2;
            auto& sr = o.addComponent<SpriteRenderer>();
            sr.sprite = a;
            sr.size = {24, 8};
            st.sprites.push_back(&sr);
        }
    });
    return st;
}

long made(Graphics& g) { return g.stats().rasterised + g.stats().rasterCacheReads; }

}  // namespace

TEST(Drawing, ALongCameraMoveDrawsEveryFrameFromArtAlreadyMade) {
    TestEngine t(true);
    Stage st = buildStage(t);
    Graphics& g = *t.engine.graphics();
    auto frame = [&] { t.drawnFrame(); };
    frame();
    long atRest = made(g);
    ASSERT_EQ(atRest, 3) << "each background is rasterised once at the resting size";

    // Out to the shop's view, a rest of a few frames there, and in to a chair close-up, one
    // frame at a time. Art made for the short rest would be let go as the next move began.
    std::vector<float> sizes;
    for (int i = 1; i <= 40; ++i) sizes.push_back(6 + 4.5f * i / 40);
    for (int i = 1; i <= 5; ++i) sizes.push_back(10.5f);
    for (int i = 1; i <= 60; ++i) sizes.push_back(10.5f - 7.5f * i / 60);
    for (float size : sizes) {
        const bool moved = size != st.cam->orthographicSize;
        st.cam->orthographicSize = size;
        frame();
        EXPECT_EQ(made(g), atRest) << "rasterised during the move at size " << size;
        if (moved) {
            EXPECT_TRUE(g.lastFrameDrawn()) << "a moving frame is drawn";
        }
    }

    // Once the camera has stood still a moment, the close-up gets art of its own size, once:
    // a moment in steps, whether drawn or not (a script waiting draws none).
    for (int i = 0; i < 30; ++i) t.engine.step(1.0f / 60);
    frame();
    EXPECT_EQ(made(g), atRest + 3);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(made(g), atRest + 3);
}

// A text in the world, while the camera zooms, is drawn from sizes made at steps and stretched,
// not made afresh at every frame's size; at rest it is made at its own size again.
TEST(Drawing, AZoomDrawsAWorldTextFromAFewSizes) {
    TestEngine t(true);
    Camera* cam = nullptr;
    WorldText* text = nullptr;
    t.build([&](Scene& s) {
        cam = &s.createObject("cam").addComponent<Camera>();
        cam->orthographicSize = 6;
        text = &s.createObject("sign").addComponent<WorldText>();
        text->text = "Welcome";
        text->size = 1;
        text->color = Color::white();
    });
    Graphics& g = *t.engine.graphics();
    auto builds = [&] { return g.stats().textBuilds; };
    auto height = [&] {
        int y0 = -1, y1 = -1;
        for (int y = 0; y < g.outputHeight(); ++y)
            for (int x = 0; x < g.outputWidth(); x += 2) {
                Color c;
                if (g.pixelAt(x, y, c) && c.r > 0.5f) {
                    if (y0 < 0) y0 = y;
                    y1 = y;
                    break;
                }
            }
        return y0 < 0 ? 0 : y1 - y0 + 1;
    };
    t.drawnFrame();
    const long atRest = builds();
    const int restHeight = height();
    ASSERT_GT(restHeight, 10);
    const int frames = 90;
    for (int i = 1; i <= frames; ++i) {
        cam->orthographicSize = 6 - 3.0f * i / frames;  // in to twice the size
        t.drawnFrame();
    }
    EXPECT_LE(builds() - atRest, 12) << "one size an eighth of an octave, over the octave";
    EXPECT_NEAR(height(), restHeight * 2, restHeight * 0.2) << "stretched to the size it is drawn at";
    for (int i = 0; i < 30; ++i) t.drawnFrame();
    const long settled = builds();
    EXPECT_GT(settled, atRest) << "made again at its own size once the camera rests";
    for (int i = 0; i < 10; ++i) t.drawnFrame();
    EXPECT_EQ(builds(), settled);
}

TEST(Drawing, AFrameThatShowsNothingNewIsNotDrawnAgain) {
    TestEngine t(true);
    Stage st = buildStage(t);
    Graphics& g = *t.engine.graphics();
    auto frame = [&] { return t.drawnFrame(); };
    EXPECT_TRUE(frame());
    EXPECT_FALSE(frame());
    EXPECT_FALSE(frame());
    st.sprites[1]->object().transform.localPosition.x += 0.5f;
    EXPECT_TRUE(frame()) << "a moved sprite";
    EXPECT_FALSE(frame());
    st.sprites[2]->color = st.sprites[2]->color.withAlpha(0.5f);
    EXPECT_TRUE(frame()) << "a faded sprite";
    g.invalidate();
    EXPECT_TRUE(frame()) << "a window uncovered";
    EXPECT_FALSE(frame());
}

// A slow drift is drawn each time it has gone half a pixel, not every frame; a step past
// that, a turn that swings a corner that far, or any change of colour is drawn at once.
TEST(Drawing, ADriftUnderHalfAPixelWaitsUntilItAddsUpToOne) {
    TestEngine t(true);
    Stage st = buildStage(t);
    Graphics& g = *t.engine.graphics();
    auto frame = [&] { return t.drawnFrame(); };
    const float unitsPerPixel = 2 * st.cam->orthographicSize / g.outputHeight();
    auto& wall = st.sprites[1]->object().transform;
    EXPECT_TRUE(frame());
    EXPECT_FALSE(frame());
    std::vector<bool> drawn;
    for (int i = 0; i < 8; ++i) {
        wall.localPosition.x += 0.15f * unitsPerPixel;
        drawn.push_back(frame());
    }
    // 0.15, 0.30, 0.45 px: not yet; 0.60: drawn; then 0.15 .. 0.45 again, and 0.60.
    EXPECT_EQ(drawn, (std::vector<bool>{false, false, false, true, false, false, false, true}));

    wall.localPosition.y += 0.6f * unitsPerPixel;
    EXPECT_TRUE(frame()) << "a step of more than half a pixel";
    wall.localRotation += 0.002f;  // the far corner of a picture 24 units wide moves 0.03 px
    EXPECT_FALSE(frame());
    wall.localRotation += 0.1f;
    EXPECT_TRUE(frame()) << "a turn that swings the far corner more than half a pixel";
    wall.localPosition.x += 0.1f * unitsPerPixel;
    st.sprites[1]->color = st.sprites[1]->color.withAlpha(0.9f);
    EXPECT_TRUE(frame()) << "a change of colour, however small the move with it";
}

// The still part of the picture is drawn once and copied: when something near the back
// moved while it was made (the door), it grows again once that has stood still, and a thing
// that moves every other frame does not have it made anew each frame.
TEST(Drawing, TheStillLayerGrowsBackOnceWhatMovedAtTheBackStandsStill) {
    TestEngine t(true);
    Stage st = buildStage(t);
    Graphics& g = *t.engine.graphics();
    auto& walker = t.engine.scene().createObject("walker");
    auto& wsr = walker.addComponent<SpriteRenderer>();
    wsr.sprite = "sprites/shop/wall.svg";
    wsr.size = {1, 1};
    wsr.orderInLayer = 10;
    auto frame = [&] {
        walker.transform.localPosition.x += 0.05f;  // in front, moving every frame
        t.drawnFrame();
    };
    auto& back = st.sprites[1]->object().transform;  // the wall, drawn second
    for (int i = 0; i < 4; ++i) frame();
    for (int i = 0; i < 6; ++i) {
        back.localPosition.x += 0.05f;
        frame();
    }
    long whileMoving = g.stats().layerBuilds;
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_EQ(g.stats().layerBuilds, whileMoving + 1) << "made again, whole, once the wall stood still";
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(g.stats().layerBuilds, whileMoving + 1) << "and kept";

    long before = g.stats().layerBuilds;
    for (int i = 0; i < 20; ++i) {
        if (i % 2) st.sprites[2]->object().transform.localPosition.x += 0.05f;  // the floor
        frame();
    }
    EXPECT_LE(g.stats().layerBuilds - before, 2) << "a floor moving every other frame";
}

// A panning camera copies the still layer moved and draws only the edge it uncovers: each
// point of the picture is what drawing it whole shows there or two pixels away (the layer
// was drawn at another place, and the art lands on the output's pixels a little
// differently), the uncovered edges included, and the layer is not made again each frame.
TEST(Drawing, APanningCameraShowsWhatDrawingItWholeWould) {
    constexpr int kFrames = 12;
    const int xs[] = {1, 3, 7, 11, 40, 200, 640, 900, 1278};
    auto place = [](Stage& st, Graphics& g, int f) {
        const float unitsPerPixel = 2 * st.cam->orthographicSize / g.outputHeight();
        st.cam->object().transform.localPosition = {-8.0f * unitsPerPixel * f, 3.0f * unitsPerPixel * f, 0};
    };
    TestEngine t(true);
    Stage st = buildStage(t);
    Graphics& g = *t.engine.graphics();
    for (int f = 0; f < kFrames; ++f) {
        place(st, g, f);
        t.drawnFrame();
    }
    place(st, g, kFrames);
    t.frames(1);
    t.engine.draw();
    // The same place drawn as a first frame, with no layer to copy from.
    TestEngine fresh(true);
    Stage st2 = buildStage(fresh);
    Graphics& g2 = *fresh.engine.graphics();
    place(st2, g2, kFrames);
    fresh.frames(1);
    fresh.engine.draw();
    ASSERT_EQ(g.outputWidth(), 1280);
    int points = 0, off = 0;
    for (int y = 1; y < g.outputHeight() - 1; y += 37)
        for (int x : xs) {
            Color c;
            ASSERT_TRUE(g.pixelAt(x, y, c));
            float best = 1e9f;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    Color w;
                    if (!g2.pixelAt(x + dx, y + dy, w)) continue;
                    best = std::min(best, std::abs(c.r - w.r) + std::abs(c.g - w.g) + std::abs(c.b - w.b));
                }
            ++points;
            // A point on an edge of the art may fall between two of its colours.
            if (best > 0.3f) {
                ++off;
                ADD_FAILURE() << "at " << x << "," << y;
            }
        }
    EXPECT_EQ(off, 0) << "of " << points << " points";
    t.engine.present();
    EXPECT_LE(g.stats().layerBuilds, 3) << "the layer copied while the camera panned, not made each frame";
}

namespace {

// Logs its passes; on its next update it may enable others.
struct PassLog : Component {
    PassLog(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
    std::vector<std::string>* log;
    std::string tag;
    std::vector<Component*> enableOnUpdate;
    void start() override { log->push_back(tag + ":start"); }
    void update() override {
        log->push_back(tag + ":update");
        for (auto* c : std::exchange(enableOnUpdate, {})) c->setEnabled(true);
    }
    void lateUpdate() override { log->push_back(tag + ":late"); }
};

using Log = std::vector<std::string>;

}  // namespace

TEST(Lifecycle, PassesKeepCreationOrderWhenComponentsComeAndGoMidFrame) {
    TestEngine t;
    Log log;
    PassLog *a = nullptr, *b = nullptr, *c = nullptr, *late = nullptr;
    t.build([&](Scene& s) {
        a = &s.createObject("a").addComponent<PassLog>(&log, "a");
        b = &s.createObject("b").addComponent<PassLog>(&log, "b");
        c = &s.createObject("c").addComponent<PassLog>(&log, "c");
        late = &s.createObject("d").addComponent<PassLog>(&log, "d");
        late->setEnabled(false);  // never started yet
    });
    t.frames(1);
    EXPECT_EQ(log, (Log{"a:start", "b:start", "c:start", "a:update", "b:update", "c:update", "a:late",
                        "b:late", "c:late"}));
    a->setEnabled(false);
    c->setEnabled(false);
    log.clear();
    t.frames(1);
    EXPECT_EQ(log, (Log{"b:update", "b:late"}));

    // b enables a (made earlier) and c (made later) during the update pass: c is updated in
    // that same pass, a from the next frame; the late pass has them all.
    b->enableOnUpdate = {a, c};
    log.clear();
    t.frames(1);
    EXPECT_EQ(log, (Log{"b:update", "c:update", "a:late", "b:late", "c:late"}));
    log.clear();
    t.frames(1);
    EXPECT_EQ(log, (Log{"a:update", "b:update", "c:update", "a:late", "b:late", "c:late"}));

    // One never started, enabled mid-pass, starts at the next frame and takes its place.
    b->enableOnUpdate = {late};
    log.clear();
    t.frames(2);
    EXPECT_EQ(log, (Log{"a:update", "b:update", "c:update", "a:late", "b:late", "c:late", "d:start", "a:update",
                        "b:update", "c:update", "d:update", "a:late", "b:late", "c:late", "d:late"}));

    // Disabled and enabled again, a component takes its old place in the order.
    b->setEnabled(false);
    t.frames(1);
    b->setEnabled(true);
    log.clear();
    t.frames(1);
    EXPECT_EQ(log, (Log{"a:update", "b:update", "c:update", "d:update", "a:late", "b:late", "c:late", "d:late"}));
}

namespace {

// Art made for the test beside the game's: a backdrop red on its left half and blue on its
// right, and a veil of half-transparent white.
struct PictureFiles {
    std::string dir;
    PictureFiles() {
        dir = (std::filesystem::temp_directory_path() / ("tw-drawing-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(dir + "/art");
        std::ofstream(dir + "/art/halves.svg")
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400px\" height=\"100px\" viewBox=\"0 0 400 100\">"
               "<rect x=\"0\" y=\"0\" width=\"200\" height=\"100\" fill=\"#ff0000\"/>"
               "<rect x=\"200\" y=\"0\" width=\"200\" height=\"100\" fill=\"#0000ff\"/></svg>";
        // Eight upright stripes, red and blue by turns.
        std::ofstream stripes(dir + "/art/stripes.svg");
        stripes << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1600px\" height=\"400px\" viewBox=\"0 0 1600 400\">";
        for (int i = 0; i < 8; ++i)
            stripes << "<rect x=\"" << i * 200 << "\" y=\"0\" width=\"200\" height=\"400\" fill=\""
                    << (i % 2 ? "#0000ff" : "#ff0000") << "\"/>";
        stripes << "</svg>";
        stripes.close();
        std::ofstream(dir + "/art/veil.svg")
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64px\" height=\"64px\" viewBox=\"0 0 64 64\">"
               "<rect x=\"0\" y=\"0\" width=\"64\" height=\"64\" fill=\"#ffffff\" fill-opacity=\"0.5\"/></svg>";
    }
    ~PictureFiles() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

}  // namespace

// A backdrop wider than the screen is drawn cut to what shows and a plain veil as a fill:
// both must give the picture the whole draw would.
TEST(Drawing, CutBackdropsAndPlainVeilsShowWhatTheWholePictureWould) {
    PictureFiles files;
    EngineOptions o = tw::test::headlessOptions(true);
    o.assetDirs.insert(o.assetDirs.begin(), files.dir);
    Engine engine(o);
    SpriteRenderer* veil = nullptr;
    SceneObject* backdrop = nullptr;
    engine.registerScene("pictures", [&](Scene& s) {
        auto& cam = s.createObject("cam").addComponent<Camera>();
        cam.orthographicSize = 3.6f;  // 100 pixels a unit on a 1280x720 frame
        backdrop = &s.createObject("backdrop");
        auto& b = backdrop->addComponent<SpriteRenderer>();
        b.sprite = "art/halves.svg";
        b.size = {24, 6};  // 2,400 pixels across: reaches 560 past either edge
        auto& v = s.createObject("veil");
        v.transform.localPosition = {-3, 0, 0};
        veil = &v.addComponent<SpriteRenderer>();
        veil->sprite = "art/veil.svg";
        veil->size = {2, 2};
        veil->orderInLayer = 1;
    });
    engine.loadScene("pictures");
    Graphics& g = *engine.graphics();
    auto near = [](Color c, int r, int gr, int b) {
        return std::abs(c.r * 255 - r) <= 3 && std::abs(c.g * 255 - gr) <= 3 && std::abs(c.b * 255 - b) <= 3;
    };
    auto at = [&](int x, int y) {
        Color c;
        EXPECT_TRUE(g.pixelAt(x, y, c));
        return c;
    };
    struct Case {
        float shiftX;  // units the backdrop is moved right
        float veilAlpha, veilTurn;
    };
    for (Case k : {Case{0, 1, 0}, Case{1.37f, 0.5f, 0}, Case{-2.61f, 1, 30}}) {
        SCOPED_TRACE(testing::Message() << "shift " << k.shiftX << ", veil alpha " << k.veilAlpha);
        backdrop->transform.localPosition.x = k.shiftX;
        veil->color = Color::white().withAlpha(k.veilAlpha);
        veil->object().transform.localRotation = k.veilTurn;
        engine.step(1.0f / 60);
        engine.draw();
        int seam = 640 + static_cast<int>(std::lround(k.shiftX * 100));
        EXPECT_TRUE(near(at(seam - 2, 600), 255, 0, 0)) << "red left of the seam";
        EXPECT_TRUE(near(at(seam + 2, 600), 0, 0, 255)) << "blue right of the seam";
        EXPECT_TRUE(near(at(5, 100), 255, 0, 0)) << "red to the left edge";
        EXPECT_TRUE(near(at(1274, 640), 0, 0, 255)) << "blue to the right edge";
        // Half-transparent white over red, itself faded by the tint.
        int lift = static_cast<int>(std::lround(255 * 0.5f * k.veilAlpha));
        EXPECT_TRUE(near(at(340, 360), 255, lift, lift)) << "the veil's colour";
        EXPECT_TRUE(near(at(340, 210), 255, 0, 0)) << "nothing of the veil above it";
        engine.present();
    }
}

// The striped backdrop seen close: 32 by 16 units, in stripes 4 units wide, red and blue in
// turn, 100 pixels a unit on a 1280x720 frame at first (3,200 pixels across, 1,600 high).
struct Stripes {
    PictureFiles files;
    std::unique_ptr<Engine> engine;
    Camera* cam = nullptr;
    Stripes() {
        EngineOptions o = tw::test::headlessOptions(true);
        o.assetDirs.insert(o.assetDirs.begin(), files.dir);
        engine = std::make_unique<Engine>(o);
        engine->registerScene("stripes", [&](Scene& s) {
            cam = &s.createObject("cam").addComponent<Camera>();
            cam->orthographicSize = 3.6f;
            auto& b = s.createObject("backdrop").addComponent<SpriteRenderer>();
            b.sprite = "art/stripes.svg";
            b.size = {32, 16};
        });
        engine->loadScene("stripes");
    }
    // Every column checked shows the stripe under it, away from the stripe's edges, on the
    // frame just drawn.
    void expectShown(int frame) {
        Graphics& g = *engine->graphics();
        const float camX = cam->object().transform.localPosition.x, ppu = 360 / cam->orthographicSize;
        for (int x : {3, 97, 640, 1001, 1276}) {
            const float u = (camX + (x + 0.5f - 640) / ppu + 16) / 4;
            const float into = u - std::floor(u);
            if (into < 0.02f || into > 0.98f) continue;
            const bool blue = static_cast<int>(std::floor(u)) % 2 == 1;
            for (int y : {40, 360, 680}) {
                Color c;
                ASSERT_TRUE(g.pixelAt(x, y, c));
                EXPECT_TRUE(blue ? c.b > 0.95f && c.r < 0.05f : c.r > 0.95f && c.b < 0.05f)
                    << "frame " << frame << " at " << x << "," << y << ": " << c.r << " " << c.g << " " << c.b;
            }
        }
    }
};

// A backdrop seen close up is made only over the part that shows: as the camera pans across
// it, past the edges of the parts made so far, every frame shows the picture whole where it
// is, with no hole and no stripe out of place, and what is held stays well under the whole.
TEST(Drawing, APannedCloseBackdropMadeInPartsShowsNoHole) {
    Stripes st;
    Engine& engine = *st.engine;
    Graphics& g = *engine.graphics();
    size_t most = 0;
    for (int i = 0; i <= 120; ++i) {
        const float camX = -9.5f + 0.16f * i, camY = 0.6f * std::sin(i * 0.1f);
        st.cam->object().transform.localPosition = {camX, camY, 0};
        engine.step(1.0f / 60);
        engine.draw();
        st.expectShown(i);
        engine.present();
        most = std::max(most, g.stats().textureBytes);
    }
    const size_t whole = size_t{3445} * 1722 * 4;
    EXPECT_LT(most, whole * 2 / 3) << "held at most " << most << " bytes, the whole would be " << whole;
    EXPECT_GT(g.stats().rasterised, 3) << "the pan went past the parts made before it";
}

// A close backdrop made in parts, as the camera zooms out from it: no part is made for a view
// still changing size (it would be let go as the size changed), and nothing shows a hole.
TEST(Drawing, AZoomOutFromACloseBackdropMakesNoPartOnTheWay) {
    Stripes st;
    Engine& engine = *st.engine;
    Graphics& g = *engine.graphics();
    auto frame = [&] {
        engine.step(1.0f / 60);
        engine.draw();
    };
    for (int i = 0; i < 20; ++i) {
        frame();
        engine.present();
    }
    const long before = made(g);
    for (int i = 1; i <= 40; ++i) {
        st.cam->orthographicSize = 3.6f + 0.5f * i / 40;
        frame();
        st.expectShown(i);
        engine.present();
        EXPECT_EQ(made(g), before) << "made at frame " << i << " of the zoom";
    }
}

// A veil in one colour, however large it is drawn, is held as a small picture of its colour,
// and counted as what it holds.
TEST(Drawing, APlainVeilHoldsAFewBytesWhateverItsSize) {
    TestEngine t(true);
    Graphics& g = *t.engine.graphics();
    const size_t before = g.stats().textureBytes;
    g.beginFrame(Color::black());
    Texture* veil = g.image("sprites/ui/blur_overlay.svg", 1280, 720);
    ASSERT_NE(veil, nullptr);
    g.endFrame();
    const size_t held = g.stats().textureBytes - before;
    EXPECT_GT(held, 0u);
    EXPECT_LE(held, 64u) << "a screen-sized veil counted as " << held << " bytes";
}

// A new size of art already made is made aside: the frame that asks for it draws the nearest
// size, and the frame after it has its own.
TEST(Drawing, ANewSizeOfArtAlreadyMadeStandsInUntilItsOwnIsReady) {
    TestEngine t(true);
    Graphics& g = *t.engine.graphics();
    const std::string art = "sprites/shop/wall.svg";
    g.beginFrame(Color::black());
    Texture* first = g.image(art, 600, 200);
    ASSERT_NE(first, nullptr);
    Vec2 firstSize = g.textureSize(first);
    g.endFrame();

    g.beginFrame(Color::black());
    Texture* standIn = g.image(art, 1200, 400);
    EXPECT_EQ(standIn, first) << "the size already made stands in";
    g.endFrame();

    g.beginFrame(Color::black());
    Texture* own = g.image(art, 1200, 400);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, first);
    EXPECT_GT(g.textureSize(own).x, firstSize.x * 1.8f) << "its own size the frame after";
    EXPECT_EQ(g.image(art, 600, 200), first) << "the first size is still there";
    g.endFrame();
}

// The raster cache is held to its size at start: the art used longest ago goes first, and
// pieces of files a stopped run was writing go once they are old.
TEST(Drawing, TheRasterCacheIsHeldToItsSizeLettingGoOfWhatWasUsedLongestAgo) {
    namespace fs = std::filesystem;
    PictureFiles files;
    const std::string cache = files.dir + "/cache";
    fs::create_directories(cache);
    const auto now = fs::file_time_type::clock::now();
    struct File {
        const char* name;
        int hoursAgo;
        bool kept;
    };
    const File made[] = {
        {"00000000000000aa-64x64.px", 1, true},        {"00000000000000bb-64x64.px", 50, false},
        {"00000000000000cc-64x64.px", 2, true},        {"00000000000000dd-64x64.px", 30, false},
        {"00000000000000ee-64x64.px.1-2.part", 5, false}, {"00000000000000ff-64x64.px.3-4.part", 0, true},
        {"notes.txt", 90, true},
    };
    for (const File& f : made) {
        std::ofstream(cache + "/" + f.name) << std::string(1000, 'x');
        fs::last_write_time(cache + "/" + f.name, now - std::chrono::hours(f.hoursAgo));
    }
    {
        EngineOptions o = tw::test::headlessOptions(true);
        Engine engine(o);
        engine.graphics()->setRasterCache(cache, 2500);  // room for two of the four
    }
    for (const File& f : made) EXPECT_EQ(fs::exists(cache + "/" + f.name), f.kept) << f.name;

    // Reading a raster marks it used: a start after reading the oldest keeps it.
    {
        EngineOptions o = tw::test::headlessOptions(true);
        o.assetDirs.insert(o.assetDirs.begin(), files.dir);
        o.rasterCacheDir = cache;
        Engine engine(o);
        Graphics& g = *engine.graphics();
        g.beginFrame(Color::black());
        ASSERT_NE(g.image("art/veil.svg", 64, 64), nullptr);
        g.endFrame();
    }
    std::vector<fs::path> rasters;
    for (auto& e : fs::directory_iterator(cache))
        if (e.path().extension() == ".px") rasters.push_back(e.path());
    ASSERT_EQ(rasters.size(), 3u) << "two kept and the veil's";
    auto veilFile = std::find_if(rasters.begin(), rasters.end(), [](const fs::path& p) {
        return p.filename().string().find("00000000000000") != 0;
    });
    ASSERT_NE(veilFile, rasters.end());
    fs::last_write_time(*veilFile, now - std::chrono::hours(100));
    {
        EngineOptions o = tw::test::headlessOptions(true);
        o.assetDirs.insert(o.assetDirs.begin(), files.dir);
        o.rasterCacheDir = cache;
        Engine engine(o);
        Graphics& g = *engine.graphics();
        g.beginFrame(Color::black());
        ASSERT_NE(g.image("art/veil.svg", 64, 64), nullptr);
        g.endFrame();
        EXPECT_EQ(g.stats().rasterCacheReads, 1) << "read back, not rasterised";
        // Room for the veil's and one other.
        g.setRasterCache(cache, static_cast<size_t>(fs::file_size(*veilFile)) + 1500);
    }
    EXPECT_TRUE(fs::exists(*veilFile)) << "read in this run, so used last";
    EXPECT_FALSE(fs::exists(cache + "/00000000000000cc-64x64.px")) << "now the one used longest ago";
    EXPECT_TRUE(fs::exists(cache + "/00000000000000aa-64x64.px"));
}

// A backdrop's size left behind by a camera move is let go within a few frames of the new
// one being drawn, not held beside it for a second: what is held then is what the far view
// holds when drawn first.
TEST(Drawing, ABackdropsOldSizeGoesSoonAfterTheCameraComesToRest) {
    size_t farAlone = 0;
    {
        TestEngine t(true);
        Stage st = buildStage(t);
        st.cam->orthographicSize = 9;
        t.drawnFrame();
        farAlone = t.engine.graphics()->stats().textureBytes;
    }
    TestEngine t(true);
    Stage st = buildStage(t);
    Graphics& g = *t.engine.graphics();
    auto frame = [&] { t.drawnFrame(); };
    st.cam->orthographicSize = 3;  // close: each backdrop several screens wide
    frame();
    size_t close = g.stats().textureBytes;
    ASSERT_GT(close, farAlone * 2);
    st.cam->orthographicSize = 9;
    frame();  // moving: drawn from the close sizes
    int framesAtRest = 0;
    size_t far = close;
    while (framesAtRest < 12 && far > farAlone + farAlone / 20) {
        frame();  // at rest: its own sizes made aside, then drawn
        ++framesAtRest;
        far = g.stats().textureBytes;
    }
    EXPECT_LE(framesAtRest, 3) << "the close sizes are gone, " << far << " bytes held, " << farAlone
                               << " for the far view alone";
}

// An SVG's size comes from its opening tag: its width and height, else its viewBox. Odd or
// broken headers give what they can, or nothing, and never stop the game.
TEST(Drawing, AnSvgsSizeIsReadFromItsOpeningTag) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("tw-svg-size-" + std::to_string(getpid()));
    fs::create_directories(dir);
    struct Case {
        const char* header;
        Vec2 size;
    } cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80.5">)", {120, 80.5f}},
        {R"(<svg stroke-width="3" width = "64px"  height="32">)", {64, 32}},
        {R"(<svg viewBox="0 0 300 150">)", {300, 150}},
        {R"(<svg viewBox = " -10,-20 , 40 25" width="100%">)", {40, 25}},
        {R"(<svg width="." height="." viewBox="0 0 16 9">)", {16, 9}},
        {R"(<svg width="50">)", {50, 0}},
        {R"(<svg viewBox="0 0 a b">)", {0, 0}},
        {R"(<?xml version="1.0"?><!-- width="7" --><svg
            width="24"
            height="12">)", {24, 12}},
        {"no picture here", {0, 0}},
    };
    EngineOptions o = tw::test::headlessOptions(true);
    o.assetDirs = {dir.string()};
    Engine engine(o);
    for (size_t i = 0; i < std::size(cases); ++i) {
        std::string name = "case" + std::to_string(i) + ".svg";
        std::ofstream(dir / name) << cases[i].header << "</svg>\n";
        Vec2 got = engine.graphics()->imageSize(name);
        EXPECT_FLOAT_EQ(got.x, cases[i].size.x) << cases[i].header;
        EXPECT_FLOAT_EQ(got.y, cases[i].size.y) << cases[i].header;
    }
    fs::remove_all(dir);
}

// Art rasterised with the build is read when the player's cache has none, and left as it is:
// not rewritten, not marked used, nothing added. A raster whose header names a format of
// fewer bytes a pixel than its rows hold is refused and the art made afresh.
TEST(Drawing, TheBuildsRastersAreReadWhenTheCacheHasNone) {
    namespace fs = std::filesystem;
    PictureFiles files;
    const std::string seed = files.dir + "/seed", cache = files.dir + "/cache";
    auto run = [&](const std::string& cacheDir, const std::string& seedDir) {
        EngineOptions o = tw::test::headlessOptions(true);
        o.assetDirs.insert(o.assetDirs.begin(), files.dir);
        o.rasterCacheDir = cacheDir;
        o.rasterSeedDir = seedDir;
        Engine engine(o);
        Graphics& g = *engine.graphics();
        g.beginFrame(Color::black());
        EXPECT_NE(g.image("art/veil.svg", 64, 64), nullptr);
        g.endFrame();
        return g.stats();
    };
    // What the build does: a run whose cache becomes the seed.
    EXPECT_EQ(run(seed, "").rasterised, 1);
    std::vector<fs::path> made;
    for (auto& e : fs::directory_iterator(seed)) made.push_back(e.path());
    ASSERT_EQ(made.size(), 1u);
    const auto stamp = fs::last_write_time(made[0]) - std::chrono::hours(5);
    fs::last_write_time(made[0], stamp);

    Graphics::DrawStats st = run(cache, seed);
    EXPECT_EQ(st.rasterised, 0) << "read from the build's rasters";
    EXPECT_EQ(st.rasterCacheReads, 1);
    EXPECT_EQ(fs::last_write_time(made[0]), stamp) << "the build's raster is left as it is";
    EXPECT_EQ(std::distance(fs::directory_iterator(seed), fs::directory_iterator()), 1);

    // The same raster with its header's format changed to one byte a pixel.
    {
        std::fstream f(made[0], std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4);
        const uint32_t indexed8 = 0x13000801;  // SDL's 8-bit indexed format
        f.write(reinterpret_cast<const char*>(&indexed8), sizeof indexed8);
    }
    st = run("", seed);
    EXPECT_EQ(st.rasterised, 1) << "a damaged raster is made afresh";
    EXPECT_EQ(st.rasterCacheReads, 0);
}

// A kept raster is read row by row while its rows are all of one colour, in case it is a plain
// veil, which then never takes its full size in memory: a picture that turns out not to be
// plain, however late, is drawn with every pixel where it was kept.
TEST(Drawing, AKeptRasterOfOneColourUntilItsLastRowsReadsBackWhole) {
    namespace fs = std::filesystem;
    PictureFiles files;
    const std::string cache = files.dir + "/cache";
    auto engineWithCache = [&] {
        EngineOptions o = tw::test::headlessOptions(true);
        o.assetDirs.insert(o.assetDirs.begin(), files.dir);
        o.rasterCacheDir = cache;
        return std::make_unique<Engine>(o);
    };
    {
        auto engine = engineWithCache();
        engine->graphics()->beginFrame(Color::black());
        ASSERT_NE(engine->graphics()->image("art/veil.svg", 64, 64), nullptr);
        engine->graphics()->endFrame();
    }
    std::vector<fs::path> kept;
    for (auto& e : fs::directory_iterator(cache)) kept.push_back(e.path());
    ASSERT_EQ(kept.size(), 1u);
    // Pixels as the cache keeps them: alpha, red, green, blue from the high byte down.
    const uint32_t green = 0xff00ff00u, red = 0xffff0000u, blue = 0xff0000ffu;
    struct Case {
        const char* what;
        int firstOtherRow;  // rows above it all green; -1: green throughout
    };
    for (Case k : {Case{"green throughout", -1}, Case{"a red pixel in the last row", 63},
                   Case{"a red pixel in the first row", 0}, Case{"a red pixel half way down", 31}}) {
        SCOPED_TRACE(k.what);
        {
            std::fstream f(kept[0], std::ios::in | std::ios::out | std::ios::binary);
            const uint32_t header[3] = {SDL_PIXELFORMAT_ARGB8888, 64, 64};
            f.seekp(4);
            f.write(reinterpret_cast<const char*>(header), sizeof header);
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x) {
                    uint32_t p = y < k.firstOtherRow || k.firstOtherRow < 0 ? green : blue;
                    if (y == k.firstOtherRow && x == 10) p = red;
                    f.write(reinterpret_cast<const char*>(&p), sizeof p);
                }
        }
        auto engine = engineWithCache();
        Graphics& g = *engine->graphics();
        Texture* t = nullptr;
        for (int frame = 0; frame < 2; ++frame) {
            g.beginFrame(Color::black());
            t = g.image("art/veil.svg", 64, 64);
            if (t) g.draw(t, {0, 0, 64, 64}, {100, 100, 64, 64}, Color::white(), 0, {}, false);
            g.endFrame();
        }
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(g.stats().rasterised, 0) << "read back, not rasterised";
        EXPECT_EQ(g.textureSize(t).x, 64);
        EXPECT_EQ(g.textureSize(t).y, 64);
        auto expect = [&](int x, int y, uint32_t want) {
            Color c;
            ASSERT_TRUE(g.pixelAt(100 + x, 100 + y, c));
            const uint32_t got = (static_cast<uint32_t>(std::lround(c.r * 255)) << 16) |
                                 (static_cast<uint32_t>(std::lround(c.g * 255)) << 8) |
                                 static_cast<uint32_t>(std::lround(c.b * 255)) | 0xff000000u;
            EXPECT_EQ(got, want) << "at " << x << "," << y;
        };
        const int other = k.firstOtherRow;
        expect(3, 0, other == 0 ? blue : green);
        expect(50, 62, other < 0 || other > 62 ? green : blue);
        expect(10, 63, other < 0 ? green : other == 63 ? red : blue);
        if (other >= 0) {
            expect(10, other, red);
            expect(11, other, blue);
            if (other > 0) expect(10, other - 1, green);
        }
    }
}

// A window on a display without graphics hardware draws with the software renderer; one on
// graphics hardware keeps GL. Told apart by the name the GL driver gives its renderer.
TEST(WindowRenderer, TellsAProcessorRasteriserFromGraphicsHardware) {
    struct Case {
        const char* name;
        bool processor;
    };
    for (const Case& c : {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true},
                          Case{"Mesa X11 Software Rasterizer", true}, Case{"Google SwiftShader", true},
                          Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                          Case{"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
                          Case{"NVIDIA GeForce GTX 1060/PCIe/SSE2", false}, Case{"", false}, Case{nullptr, false}})
        EXPECT_EQ(namesProcessorRasteriser(c.name), c.processor) << (c.name ? c.name : "(none)");
}
