// The page around the game: the canvas, the store in the browser's persistent storage, the
// turn-your-phone notice, the back gesture, the audio unlock and the figures the browser test
// reads. Address options: ?script=FILE runs a scenario file next to the page, ?seed=N seeds
// the game, ?fresh=1 starts from an empty store.
"use strict";
(function () {
  const params = new URLSearchParams(location.search);
  const page = { firstFrameMs: null, storage: "pending", scenario: null, syncs: 0, syncing: false, syncAgain: false };
  window.twPage = page;

  // --- texts: the page's own few, in the game's seven languages ---------------------------
  let texts = null;
  let language = null;
  function applyTexts(code) {
    if (!texts || !texts[code]) return;
    language = code;
    document.documentElement.lang = code;
    for (const el of document.querySelectorAll("[data-text]")) {
      const t = texts[code][el.dataset.text];
      if (t) el.textContent = t;
    }
  }
  function browserLanguage() {
    for (const l of navigator.languages || [navigator.language || "en"]) {
      const code = String(l).slice(0, 2).toLowerCase();
      if (texts && texts[code]) return code;
    }
    return "en";
  }
  // Once the game runs, its own choice of language wins over the browser's.
  function gameLanguage() {
    try {
      const state = JSON.parse(Module.ccall("tw_web_dump", "string", [], []));
      const i = state.setLanguage && state.setLanguage.language_val;
      if (texts && Number.isInteger(i) && texts.order[i]) applyTexts(texts.order[i]);
    } catch (e) { /* the notice keeps its language */ }
  }
  fetch("texts.json").then(r => r.json()).then(t => { texts = t; applyTexts(params.get("lang") || browserLanguage()); })
    .catch(() => {});

  // --- held upright: a notice, and the game waits ------------------------------------------
  const upright = matchMedia("(orientation: portrait)");
  const turn = document.getElementById("turn");
  let running = false;
  function applyOrientation() {
    const up = upright.matches;
    turn.hidden = !up;
    page.paused = up;
    if (!running) return;
    Module._tw_web_set_paused(up ? 1 : 0);
    const ctx = audioContext();
    if (ctx) { if (up) ctx.suspend(); else if (unlocked) ctx.resume(); }
    if (up) gameLanguage();
  }
  upright.addEventListener("change", applyOrientation);

  // --- sound starts on the first touch (browsers keep audio silent until then) -------------
  let unlocked = false;
  function audioContext() { return Module.SDL2 && Module.SDL2.audioContext; }
  function firstGesture() {
    unlocked = page.unlocked = true;
    const ctx = audioContext();
    if (ctx && ctx.state !== "running" && !page.paused) ctx.resume();
    // The back gesture needs a history entry of ours to step back from; browsers only count
    // entries made after the player touched the page.
    if (!history.state || !history.state.tw) history.pushState({ tw: 1 }, "");
  }
  for (const type of ["pointerdown", "touchend", "keydown"]) addEventListener(type, firstGesture, { capture: true });

  // --- the browser's back gesture or key is the game's back key ----------------------------
  page.backs = 0;
  addEventListener("popstate", () => {
    history.pushState({ tw: 1 }, "");
    page.backs++;
    if (running) Module._tw_web_back();
  });

  // Touches go to the game as touches; without this the browser would add mouse clicks of
  // its own after each one and press a button twice.
  const canvas = document.getElementById("canvas");
  for (const type of ["touchstart", "touchmove", "touchend", "touchcancel"])
    canvas.addEventListener(type, e => e.preventDefault(), { passive: false });

  // --- the store, kept in the browser's persistent storage ---------------------------------
  function storeUnavailable(why) {
    page.storage = "unavailable";
    console.warn("progress will not be kept: " + why);
    document.getElementById("nostore").hidden = false;
  }
  function mountStore() {
    FS.mkdir("/persist");
    if (typeof indexedDB === "undefined" || !indexedDB) { storeUnavailable("no IndexedDB"); return; }
    try { FS.mount(IDBFS, {}, "/persist"); } catch (e) { storeUnavailable(String(e)); return; }
    addRunDependency("persist");
    FS.syncfs(true, err => {
      if (err) storeUnavailable(String(err)); else page.storage = "kept";
      removeRunDependency("persist");
    });
  }
  // The game calls this after every save; one copy runs at a time and a save made during one
  // is copied right after it.
  function syncStore() {
    if (page.storage !== "kept") return;
    if (page.syncing) { page.syncAgain = true; return; }
    page.syncing = true;
    FS.syncfs(false, err => {
      page.syncing = false;
      if (err) console.warn("could not keep progress: " + err); else page.syncs++;
      if (page.syncAgain) { page.syncAgain = false; syncStore(); }
    });
  }
  page.storeIdle = () => !page.syncing && !page.syncAgain;

  // For the browser test: the game's state, and where a button would be touched (CSS pixels).
  page.state = () => running ? JSON.parse(Module.ccall("tw_web_dump", "string", [], [])) : {};
  page.buttonPoint = address => {
    const at = Module.ccall("tw_web_button_point", "string", ["string"], [address]);
    if (!at) return null;
    const [x, y] = at.split(" ").map(Number);
    const r = canvas.getBoundingClientRect();
    return { x: r.left + x * r.width / canvas.width, y: r.top + y * r.height / canvas.height };
  };

  // --- a scenario run in the page -----------------------------------------------------------
  function fetchScenario() {
    const name = params.get("script");
    if (!name) return;
    addRunDependency("scenario");
    fetch(new URL(name, location.href)).then(r => {
      if (!r.ok) throw new Error(name + ": " + r.status);
      return r.text();
    }).then(text => {
      FS.writeFile("/scenario.scn", text);
      Module.arguments.push("--script", "/scenario.scn");
    }).catch(e => {
      page.scenario = { rc: 2, log: String(e) };
    }).finally(() => removeRunDependency("scenario"));
  }

  const args = [];
  if (params.get("seed")) args.push("--seed", params.get("seed"));
  if (params.get("fresh") === "1") args.push("--fresh-data");

  window.Module = {
    canvas: canvas,
    arguments: args,
    preRun: [mountStore, fetchScenario],
    print: text => console.log(text),
    printErr: text => console.warn(text),
    onRuntimeInitialized() { running = true; applyOrientation(); },
    onFirstFrame() {
      page.firstFrameMs = performance.now();
      document.getElementById("loading").hidden = true;
      gameLanguage();
    },
    onStoreWritten: syncStore,
    // The game stopped on an error it cannot play on from: the cover comes back with it.
    onGameError(message) {
      page.error = message;
      const cover = document.getElementById("loading");
      cover.querySelector("p").textContent = message;
      cover.hidden = false;
    },
    onScenarioDone(rc, log) { page.scenario = { rc: rc, log: log }; },
    frameCost() { return Module._tw_web_take_frame_cost(); },
  };
})();
