#pragma once
// The game's one palette, chosen to sit with the art: the interface's colours and the flashes
// and tints of texts.
#include "platform/Math.h"

namespace tw {

struct TWcolors {
    static constexpr Color Yellow1_color = Color::hex(0xffd45c);
    static constexpr Color Yellow2_color = Color::hex(0xffb84a);
    static constexpr Color Red1_color = Color::hex(0xe5483b);
    static constexpr Color Red2_color = Color::hex(0xc2332b);
    static constexpr Color white_color = Color::hex(0xffffff);
    static constexpr Color Green_color = Color::hex(0x2f8f5b);
    static constexpr Color Teal_color = Color::hex(0x1f4e4f);
    static constexpr Color Cream_color = Color::hex(0xfbf1dc);
    static constexpr Color Ink_color = Color::hex(0x2b2420);
    static constexpr Color Brass_color = Color::hex(0xe0a33a);
    // The dark edge round light text on the bright buttons and panels, so it reads over a pulse
    // or a flash.
    static constexpr Color Outline_color = Color::hex(0x173536);
    // Money floating up over the shop, drawn with a dark outline: light enough to stand out
    // inside it.
    static constexpr Color MoneyGood_color = Color::hex(0x7ee08f);
    static constexpr Color MoneyBad_color = Color::hex(0xff7a66);
    // Muted text on a button that cannot be pressed yet (a requirement, a finished item).
    static constexpr Color nephbg_color = Color::hex(0xd7e4df);
    // A hovered or selected help tab's caption: deep teal, to read on the tab's light face.
    static constexpr Color electromagnectic_color = Color::hex(0x0f4a4c);
};

}  // namespace tw
