// Coins fly from a paid chair to the wallet: they leave one after another, end on the wallet
// and rest hidden; more coins than there are pieces send only those that are free.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "ui_motion/CoinFlight.h"

using namespace tw;

TEST(CoinFlight, CoinsLeaveInTurnLandOnTheWalletAndRest) {
    test::TestEngine t;
    CoinFlight* flight = nullptr;
    RectTransform* wallet = nullptr;
    t.build([&](Scene& s) {
        SceneObject& root = s.createObject("canvas");
        root.addComponent<RectTransform>().stretch();
        root.addComponent<Canvas>();
        SceneObject& w = s.createObject("wallet", &root);
        wallet = &w.addComponent<RectTransform>();
        wallet->anchorAt({0, 0}, {40, 40}, {50, 50}, {0.5f, 0.5f});
        SceneObject& f = s.createObject("flight", &root);
        auto& rt = f.addComponent<RectTransform>();
        rt.stretch();
        rt.fillsScreen = true;
        flight = &f.addComponent<CoinFlight>();
        flight->wallet = wallet;
        for (int i = 0; i < 4; ++i) {
            SceneObject& c = s.createObject("coin", &f);
            c.addComponent<RectTransform>().anchorAt({0, 0}, {0, 0}, {40, 40});
            c.setActive(false);
            flight->coins.push_back(&c);
        }
    });
    flight->fly({600, 500}, 10);
    EXPECT_EQ(flight->flying(), 4);  // only as many as there are coins
    t.frames(1);
    EXPECT_TRUE(flight->coins[0]->activeSelf());
    EXPECT_FALSE(flight->coins[3]->activeSelf());  // the last leaves a few frames later
    // Just before landing, every coin is close to the wallet.
    t.seconds(flight->flightSeconds + 3 * flight->stagger - 0.05f);
    Vec2 home = wallet->canvasRect().center();
    for (SceneObject* c : flight->coins) {
        if (!c->activeSelf()) continue;
        Vec2 p = c->getComponent<RectTransform>()->canvasRect().center();
        EXPECT_NEAR(p.x, home.x, 40);
        EXPECT_NEAR(p.y, home.y, 40);
    }
    t.seconds(0.2);
    EXPECT_EQ(flight->flying(), 0);
    for (SceneObject* c : flight->coins) EXPECT_FALSE(c->activeSelf());
}
