#pragma once
// Sharing the shop: the share button takes a picture of the screen as it is drawn, writes it
// to "shared img.png" in the cache folder (replacing the last one), then opens a small panel
// with the picture, puts the invitation text on the clipboard, and offers to open the folder
// that holds the picture, so the player can post both wherever they like.
#include <string>

#include "platform/Component.h"
#include "platform/InstanceSlot.h"
#include "platform/Routine.h"

namespace tw {

class SceneObject;
class TextLabel;
class UIImage;

class shareButton : public Component, public InstanceSlot<shareButton> {
public:
    using InstanceSlot<shareButton>::GET;
    static constexpr const char* kFileName = "shared img.png";

    std::string shareMessage;  // the text handed on with the picture
    std::string storePage;     // the game's page in the store, at the end of the message
    SceneObject* panel_obj = nullptr;
    UIImage* picture_img = nullptr;
    SceneObject* pictureFrame_obj = nullptr;  // sized to the screen's shape
    TextLabel* header_TMP = nullptr;
    TextLabel* body_TMP = nullptr;
    TextLabel* folder_TMP = nullptr;
    int shares = 0;            // pictures written
    bool lastShareOk = false;  // whether the last picture could be written
    bool invitationCopied = false;  // whether the system's clipboard took the last invitation

    void clickShareBTN();
    // Opens the folder that holds the picture.
    void BTN_OpenFolder();
    void BTN_Close();
    bool isOpen() const;
    // Where the picture is written.
    static std::string picturePath();

protected:
    void awake() override { claimSlot(); }
    void start() override;
    void update() override;
    void onDestroy() override {
        releaseSlot();
    }

private:
    Routine capture();
    void shareResult(const std::string& result, const std::string& app);
    bool capturing_ = false;
};

}  // namespace tw
