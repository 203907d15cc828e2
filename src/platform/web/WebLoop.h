#pragma once
// The browser's main loop: the page's frame callback drives the same fixed 60 Hz game step
// as the desktop, and the page talks to the game through a few exported calls (pause while
// the phone is held upright, the back gesture, the store's write-through to the browser's
// persistent storage).
#include <string>

namespace tw {

class Engine;

// Where the page mounts the browser's persistent storage; the store lives there.
inline constexpr const char* kWebDataDir = "/persist";

// Tells the page that the store changed, so it copies it to persistent storage.
void webStoreWritten();

// Hands the loop to the browser and never returns. With a script, runs it once the first
// frame is drawn and reports the result to the page (and keeps playing afterwards).
[[noreturn]] void runInBrowser(Engine& engine, const std::string& script);

}  // namespace tw
