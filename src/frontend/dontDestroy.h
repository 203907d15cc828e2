#pragma once
// Keeps its object (and the object's children) alive across scene loads, with one such object
// in the whole game: a copy that arrives with a later load of the scene that made the first is
// put away at once, before anything on it wakes.
#include "platform/Component.h"
#include "platform/InstanceSlot.h"

namespace tw {

class dontDestroy : public Component, public InstanceSlot<dontDestroy> {
public:
    static inline dontDestroy*& instance = InstanceSlot<dontDestroy>::GET;

protected:
    // Done on waking rather than at the first frame: the components added to a copy after this
    // one then never wake, so none of them claims a class-wide slot or starts a routine that
    // the copy's removal would have to undo.
    void awake() override;
    void onDestroy() override;
};

}  // namespace tw
