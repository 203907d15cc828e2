#pragma once
// Texts of the scene that follow the language as it changes: the report title and the door mat.
#include "platform/Component.h"

namespace tw {

class TextLabel;
class WorldText;

class LiveTexts : public Component {
public:
    TextLabel* reportTitle = nullptr;
    WorldText* mat = nullptr;
    void update() override;
};

}  // namespace tw
