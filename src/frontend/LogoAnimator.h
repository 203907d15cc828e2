#pragma once
// The intro's sequence: the studio logo grows in and fades in, then grows on and fades out;
// the age panel follows on a device that has not answered it, then the loading panel, and
// the playing scene is loaded.
#include <string>

#include "platform/Component.h"
#include "platform/InstanceSlot.h"
#include "platform/Math.h"

namespace tw {

class Agreements;
class UIImage;

class LogoAnimator : public Component, public InstanceSlot<LogoAnimator> {
public:
    using InstanceSlot<LogoAnimator>::GET;

    UIImage* LogoImg_img = nullptr;  // the image on this object, found when it starts
    Vec3 Idle_tr{1, 1, 1};           // scale reached while fading in
    Vec3 FadeOut_tr{1, 1, 1};        // scale reached while fading out
    std::string Shop_Scene = "Shop";
    float duration = 1;
    std::string AgreementCheckSave = "Trimsworth2AgreementCheck";
    Agreements* agreements = nullptr;

    // Leaves the intro: the loading panel comes in and the playing scene loads.
    void Loading();
    // Waits half a second, starts advertising and loads the playing scene.
    Routine LoadShop();

    // Where the sequence is, for scripts and tests.
    enum class Stage { FadeIn, FadeOut, AgePanel, Loading };
    Stage stage() const { return stage_; }
    static const char* stageName(Stage s);

protected:
    void awake() override { claimSlot(); }
    void start() override;
    void onDestroy() override {
        releaseSlot();
    }

private:
    void Fade_Out();
    void ShowAgreemennts();
    Stage stage_ = Stage::FadeIn;
};

}  // namespace tw
