// Interface text under a changing scale: a label an animation is scaling (a pulse, a panel
// growing in) is drawn from a few sizes made once, stretched to the size it would have if made
// exactly; a label at rest is made at its exact size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>

#include "TestEngine.h"
#include "platform/Graphics.h"
#include "platform/Ui.h"
#include "platform/UiSystem.h"

using namespace tw;
using tw::test::TestEngine;

namespace {

// Texts made at a size exactly proportional to their letters' size, so that what a text made
// at the exact size would cover on screen is known; records what was made and drawn.
class RecordingGraphics : public Graphics {
public:
    struct Made {
        float pixelSize;
        Vec2 size;
    };
    std::deque<Made> made;  // kept in place: their addresses stand for the textures
    float lastAsked = 0;
    Rect lastDrawn{};

    static Vec2 sizeFor(const std::string& s, float pixelSize) {
        return {0.5f * pixelSize * static_cast<float>(s.size()), 1.25f * pixelSize};
    }

    int outputWidth() const override { return 1280; }
    int outputHeight() const override { return 720; }
    void beginFrame(Color) override {}
    void endFrame() override {}
    Vec2 imageSize(const std::string&) override { return {}; }
    Texture* image(const std::string&, float, float) override { return nullptr; }
    Texture* text(const std::string& utf8, const TextStyle& st) override {
        lastAsked = st.pixelSize;
        for (Made& m : made)
            if (m.pixelSize == st.pixelSize) return reinterpret_cast<Texture*>(&m);
        made.push_back({st.pixelSize, sizeFor(utf8, st.pixelSize)});
        return reinterpret_cast<Texture*>(&made.back());
    }
    Vec2 measureText(const std::string& utf8, const TextStyle& st) override { return sizeFor(utf8, st.pixelSize); }
    Vec2 textureSize(const Texture* t) const override { return reinterpret_cast<const Made*>(t)->size; }
    void draw(Texture*, Rect, Rect dst, Color, float, Vec2, bool) override { lastDrawn = dst; }
    void fillRect(Rect, Color) override {}
    void setClip(const Rect*) override {}
    bool saveScreenshot(const std::string&) override { return false; }
    void trimCache() override {}
};

struct Fixture {
    TestEngine t;
    SceneObject* panel = nullptr;
    TextLabel* label = nullptr;
    RecordingGraphics g;
    Fixture() {
        t.build([&](Scene& s) {
            SceneObject& root = s.createObject("canvas");
            root.addComponent<Canvas>();
            root.addComponent<RectTransform>().stretch();
            panel = &s.createObject("panel", &root);
            panel->addComponent<RectTransform>().anchorAt({0.5f, 0.5f}, {0, 0}, {400, 100});
            label = &panel->addComponent<TextLabel>();
            label->text = "Arthur";
            label->fontSize = 40;
        });
    }
    void drawAt(float scale) {
        panel->transform.localScale = {scale, scale, 1};
        t.engine.ui().draw(t.engine.scene(), g);
    }
    // Where the text made at its exact size would be drawn, centred in the panel.
    Rect exact(float scale) const {
        float px = 40 * UiSystem::canvasScale(1280, 720) * scale;
        Vec2 sz = RecordingGraphics::sizeFor(label->text, px);
        Rect box = label->object().getComponent<RectTransform>()->canvasRect();
        Rect out = UiSystem::viewport(1280, 720);
        float k = UiSystem::canvasScale(1280, 720);
        float cx = out.x + (box.x + box.w / 2) * k, cy = out.y + (box.y + box.h / 2) * k;
        return {cx - sz.x / 2, cy - sz.y / 2, sz.x, sz.y};
    }
};

void expectNear(Rect a, Rect b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 0.01f) << what;
    EXPECT_NEAR(a.y, b.y, 0.01f) << what;
    EXPECT_NEAR(a.w, b.w, 0.01f) << what;
    EXPECT_NEAR(a.h, b.h, 0.01f) << what;
}

}  // namespace

TEST(TextScale, APulsingLabelIsDrawnFromAFewSizesAtTheSizeItWouldBeMadeAt) {
    Fixture f;
    f.drawAt(1);
    size_t before = f.g.made.size();
    // Two seconds of the station button's beat: six percent either way, once a second.
    for (int i = 1; i <= 120; ++i) {
        float s = 1 + 0.06f * std::sin(i / 60.0f * 6.2831853f);
        f.drawAt(s);
        expectNear(f.g.lastDrawn, f.exact(s), "frame " + std::to_string(i));
    }
    EXPECT_LE(f.g.made.size() - before, 2u);
}

TEST(TextScale, APanelGrowingInMakesEachStepOnceAndEndsAtItsExactSize) {
    Fixture f;
    f.drawAt(1);
    size_t before = f.g.made.size();
    // Ten growths from a twentieth to full size in twenty frames, each at other moments of its
    // curve, as frames of a real clock fall: the sizes between are made once each, not anew.
    for (int n = 0; n < 10; ++n) {
        for (int i = 1; i <= 20; ++i) {
            float s = std::min(1.0f, (i + n / 10.0f) / 20.0f);
            f.drawAt(s);
            expectNear(f.g.lastDrawn, f.exact(s), "growth " + std::to_string(n) + " step " + std::to_string(i));
        }
        f.drawAt(1);
    }
    // Eighths of an octave from a twentieth to one.
    EXPECT_LE(f.g.made.size() - before, static_cast<size_t>(std::ceil(8 * std::log2(20.0f))) + 1);
}

TEST(TextScale, ALabelComingToRestIsMadeAtItsExactSize) {
    Fixture f;
    const float ratio = UiSystem::canvasScale(1280, 720) * 40;
    for (float rest : {1.0f, 0.8f, 1.13f}) {
        f.drawAt(rest * 0.9f);
        f.drawAt(rest);  // still moving: the last frame of an animation
        f.drawAt(rest);  // at rest
        EXPECT_FLOAT_EQ(f.g.lastAsked, rest * ratio) << rest;
        expectNear(f.g.lastDrawn, f.exact(rest), "at rest " + std::to_string(rest));
    }
}
