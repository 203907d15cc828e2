// The age panel: a header, the reason asked, the age in large figures over its slider, and
// the continue button.
#include "frontend/AgeSelection.h"
#include "frontend/Agreements.h"
#include "frontend/LogoAnimator.h"
#include "platform/Scene.h"
#include "scenes/UiFactory.h"
#include "scenes/build/IntroBuild.h"

namespace tw {

// Needs b.canvas and b.logo, which buildIntroLogo sets, so it has to run after that builder;
// neither pointer is checked here. Agreements and LogoAnimator are made to point at each other,
// and b.agreements passes the first on.
void buildIntroAgePanel(IntroBuild& b) {
    const SceneData L = b.intro.at("agePanel");
    SceneObject& holder = b.scene.createObject("Agreements");
    auto& agreements = holder.addComponent<Agreements>();
    agreements.logoAnimator = b.logo;
    b.logo->agreements = &agreements;
    b.agreements = &agreements;

    SceneObject& panel = ui::rect(*b.canvas, "AgeChecker_obj", L.at("Box"));
    ui::group(panel);
    ui::image(panel, "sprites/ui/panel.svg", ui::kWhite, 48);
    agreements.AgeChecker_obj = &panel;

    SceneObject& header = ui::rect(panel, "Header_Text", L.at("Header_Text"));
    // Made with no text: the label is only placed here, and Agreements holds the pointer through
    // which it can be filled.
    agreements.Header_Text = &ui::label(header, "", L.at("Header_Text"));
    agreements.Header_Text->minFontSize = ui::kTextFloor;
    SceneObject& important = ui::rect(panel, "Important_Text", L.at("Important_Text"));
    agreements.Important_Text = &ui::label(important, "", L.at("Important_Text"));
    agreements.Important_Text->minFontSize = ui::kTextFloor;

    auto& select = panel.addComponent<AgeSelection>();
    agreements.AgeSelect = &select;
    SceneObject& age = ui::rect(panel, "Age", L.at("Age"));
    select.Age = &ui::label(age, "", L.at("Age"));

    const SceneData S = L.at("AgeSlider");
    SceneObject& track = ui::rect(panel, "AgeSlider", S);
    auto& back = ui::image(track, "sprites/ui/bar_back.svg", ui::kWhite, 14);
    back.sliceScale = 0.8f;
    SceneObject& fillObj = ui::fullScreen(track, "Fill");
    auto& fill = ui::image(fillObj, "sprites/ui/bar_fill.svg", ui::kWhite, 14);
    fill.sliceScale = 0.8f;
    // Neither the fill nor the handle is a raycast target, so a press on them is left to the track
    // beneath, whose object carries the Slider.
    fill.raycastTarget = false;
    float knob = S.number("handleSize");
    SceneObject& handle = ui::rect(track, "Handle", {0.5f, 0.5f}, {0, 0}, {knob, knob});
    ui::image(handle, "sprites/ui/button_round_accent.svg").raycastTarget = false;
    auto& slider = track.addComponent<Slider>();
    slider.minValue = S.number("minValue");
    slider.maxValue = S.number("maxValue");
    slider.value = S.number("value");
    slider.fill = &fill;
    slider.handle = &handle;
    slider.address = "AgeSelection.SetText";
    // The capture refers to the AgeSelection component on the panel, not to a local copy, so it
    // remains usable after this function returns.
    slider.onValueChanged = [&select](float v) { select.SetText(v); };
    select.slider = &slider;
    // Setting slider.value above is a plain assignment that does not run onValueChanged, so the
    // starting value is passed on by hand. It comes after select.Age and select.slider are set.
    select.SetText(slider.value);

    auto cont = ui::textButton(panel, "ContinueButton", L.at("ContinueButton"), "sprites/ui/button_teal.svg", "");
    cont.button->bind(&agreements, &Agreements::BTN_ContiueAge, "Agreements.BTN_ContiueAge");
    agreements.continueButton = cont.button;
    agreements.Continue_Text = cont.label;

    panel.setActive(false);
}

}  // namespace tw
