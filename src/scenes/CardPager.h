#pragma once
// Shows a long list of shop cards a page at a time, with arrows to turn the pages and a
// "2/3" line between them. The cards of every page sit in the same places; only the current
// page's are active.
#include <vector>

#include "platform/Component.h"

namespace tw {

class Button;
class SceneObject;
class TextLabel;

class CardPager : public Component {
public:
    std::vector<std::vector<SceneObject*>> pages;
    Button* previous = nullptr;
    Button* next = nullptr;
    TextLabel* pageText = nullptr;
    int current = 0;

    void BTN_Next();
    void BTN_Previous();
    void showPage(int page);

protected:
    void start() override { showPage(current); }
};

}  // namespace tw
