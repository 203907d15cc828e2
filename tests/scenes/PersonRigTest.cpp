// The people rig's barbers: each tool the barber picks up sits in the fist by its own handle,
// and stays there while the pose moves the hand.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "TestEngine.h"
#include "barbers/barberAnimation.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "scenes/PersonRig.h"
#include "scenes/SceneData.h"
#include "ui_motion/PersonPose.h"

using namespace tw;

TEST(BarberRig, EachToolSitsInTheFistAtItsOwnGrip) {
    test::TestEngine t;
    SceneObject* barber = nullptr;
    SceneData rig = SceneData::load("data/people_rig.json");
    t.build([&](Scene& s) { barber = &s.instantiate(barberTemplate(rig, 1.0f, "Arthur", 1), "Arthur"); });
    ASSERT_TRUE(barber);
    auto* anim = barber->getComponent<barberAnimation>();
    auto* pose = barber->getComponent<PersonPose>();
    ASSERT_TRUE(anim && pose && anim->handTool);
    pose->play(anim->busy);
    SpriteRenderer& held = *anim->handTool;
    SceneData tools = rig.at("tools");
    std::set<std::pair<float, float>> grips;
    for (auto& [name, unused] : tools.json().items()) {
        SCOPED_TRACE(name);
        anim->holdTool(name);
        t.frames(3);  // the pose sets the hand's parts every frame
        SceneData tool = tools.at(name);
        EXPECT_EQ(held.sprite, tool.string("sprite"));
        const Transform& at = held.object().transform;
        EXPECT_NEAR(at.localPosition.x, tool.at("inHandPosition").vec2().x, 1e-5);
        EXPECT_NEAR(at.localPosition.y, tool.at("inHandPosition").vec2().y, 1e-5);
        EXPECT_NEAR(at.localRotation, tool.number("inHandRotation"), 1e-4);
        EXPECT_NEAR(at.localScale.x, tool.number("inHandScale"), 1e-5);
        // Held by the hand that reaches the head: the picture moves with it.
        ASSERT_TRUE(held.object().parent() && held.object().parent()->parent());
        EXPECT_EQ(held.object().parent()->parent(), pose->parts.at("hand_back"));
        grips.insert({at.localPosition.x, at.localPosition.y});
    }
    EXPECT_EQ(grips.size(), tools.json().size()) << "two tools share one grip";
    // Between steps the hand goes back to the barber's own tool, at that tool's grip.
    anim->holdTool("");
    t.frames(1);
    SceneData own = tools.at(rig.at("barbers").at("Arthur").at("tools").string("main"));
    EXPECT_EQ(held.sprite, own.string("sprite"));
    EXPECT_NEAR(held.object().transform.localPosition.y, own.at("inHandPosition").vec2().y, 1e-5);
}
