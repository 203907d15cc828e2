#pragma once
// One clothing piece of a customer: shows the sprite of its creator's clothing set, so every
// piece follows the set the creator drew.
#include <string>
#include <vector>

#include "platform/Component.h"

namespace tw {

class SpriteRenderer;
class customerCreator;

class ClothChooser : public Component {
public:
    customerCreator* creator = nullptr;
    std::vector<std::string> sprites;  // one per clothing set

protected:
    void start() override;
    void update() override;

private:
    SpriteRenderer* renderer_ = nullptr;
};

}  // namespace tw
