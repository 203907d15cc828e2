// The browser build in a real browser: Chromium, headless, with a phone's screen and touch.
//   node tests/web/browser_test.js SITE_DIR SHOTS_DIR [DESKTOP_BINARY]
// Serves SITE_DIR (what scripts/web built) and this folder's scenario files on localhost, then:
// the page draws the main menu, a day is started by touching the screen, the game waits while
// the phone is upright, the back gesture reaches the game, a whole day runs as a scenario in
// the page and a reload keeps the wallet and the day, Hindi is chosen and kept, and a browser
// without persistent storage plays with a notice. Saves screenshots to SHOTS_DIR and prints
// the wasm size (gzip), the time to the first frame and a frame's cost in a busy day, beside
// the desktop build's figures when its binary is given.
"use strict";
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const zlib = require("zlib");
const { execFileSync } = require("child_process");
const { chromium } = require("playwright-core");

const [siteDir, shotsDir, desktopBinary] = process.argv.slice(2);
const scenarioDir = __dirname;
const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".json": "application/json", ".svg": "image/svg+xml", ".ttf": "font/ttf", ".scn": "text/plain; charset=utf-8" };

function serve() {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, "http://localhost");
    let rel = decodeURIComponent(url.pathname);
    let base = siteDir;
    if (rel.startsWith("/scenarios/")) { base = scenarioDir; rel = rel.slice("/scenarios".length); }
    if (rel === "/") rel = "/index.html";
    const file = path.join(base, path.normalize(rel));
    if (!file.startsWith(base) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404); res.end(); return;
    }
    res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise(ok => server.listen(0, "127.0.0.1", () => ok(server)));
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || "").split(":")) {
    for (const name of ["chromium", "chromium-browser"]) {
      const p = path.join(dir, name);
      if (fs.existsSync(p)) return p;
    }
  }
  throw new Error("no chromium on PATH (set CHROMIUM)");
}

let failures = 0;
function check(ok, what, detail) {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}${detail !== undefined ? ": " + detail : ""}`);
  if (!ok) failures++;
  return ok;
}

const phones = {
  wide: { width: 844, height: 390, name: "19.5x9" },   // a tall modern phone held sideways
  classic: { width: 800, height: 600, name: "4x3" },   // an older 4:3 screen held sideways
  upright: { width: 390, height: 844, name: "upright" },
};

async function newPhone(browser, size, extra = {}) {
  const context = await browser.newContext({ viewport: { width: size.width, height: size.height },
    deviceScaleFactor: 2, isMobile: true, hasTouch: true, ...extra });
  const page = await context.newPage();
  page.on("pageerror", e => console.log("page error: " + e.message));
  page.on("console", m => { if (m.type() === "error") console.log("page console: " + m.text()); });
  return { context, page };
}

async function open(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.twPage && twPage.firstFrameMs !== null, null, { timeout: 90000 });
  return page.evaluate(() => twPage.firstFrameMs);
}

const state = page => page.evaluate(() => twPage.state());
async function waitState(page, test, what, timeout = 30000) {
  try {
    await page.waitForFunction(test, null, { timeout, polling: 100 });
    return true;
  } catch (e) {
    const s = await state(page).catch(() => ({}));
    return check(false, what, "state " + JSON.stringify(s.GameManager || s).slice(0, 300));
  }
}
// The main menu drawn: the day cycle is at the menu and the loading screen has gone.
const menuShown = () => {
  const s = twPage.state();
  return s.Scene.name === "Shop" && s.GameManager.barState === "MainMenu" && s.LoadingScreen.shown === false && s.MainMenu.MainMenuTab_OBJ === true;
};
const inState = name => new Function(`return twPage.state().GameManager.barState === ${JSON.stringify(name)}`);

// The player's way in: the logo, then the age question on a device that never answered it
// (answered by touch), then the loading panel and the shop.
async function throughIntro(page, asksAge, shotName) {
  check((await state(page)).Scene.name === "Intro", "a player's start begins with the intro");
  const ageShown = () => { const a = twPage.state().Agreements; return !!a && a.AgeChecker_obj === true; };
  const asked = await page.waitForFunction(() => {
    const s = twPage.state();
    return s.Scene.name === "Shop" || (!!s.Agreements && s.Agreements.AgeChecker_obj === true);
  }, null, { timeout: 15000, polling: 100 }).then(() => page.evaluate(ageShown)).catch(() => null);
  if (!asksAge) return check(asked === false, "a device that answered the age before is not asked again");
  if (!check(asked === true, "the age panel follows the logo on a device that never answered it")) return false;
  await page.waitForTimeout(500);
  if (shotName) await shot(page, shotName);
  return await touch(page, "Agreements.BTN_ContiueAge") &&
    waitState(page, () => twPage.state().Scene.name === "Shop", "a touch on Continue leads to the shop");
}

// Touches the button as a finger would, at the point the game says it is drawn.
async function touch(page, address) {
  // Menus slide in: wait until the button is drawn where a finger can reach it.
  const handle = await page.waitForFunction(a => twPage.buttonPoint(a), address, { timeout: 15000, polling: 100 })
    .catch(() => null);
  const at = handle ? await handle.jsonValue() : null;
  if (!check(at !== null, "button reachable to touch", address)) return false;
  await page.touchscreen.tap(at.x, at.y);
  return true;
}

// A screenshot, checked to hold a drawn picture (many colours, not one flat fill), and saved.
async function shot(page, name) {
  const png = await page.screenshot();
  fs.writeFileSync(path.join(shotsDir, name + ".png"), png);
  const colours = await page.evaluate(async b64 => {
    const img = new Image();
    img.src = "data:image/png;base64," + b64;
    await img.decode();
    const c = new OffscreenCanvas(img.width, img.height);
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, img.width, img.height).data;
    const seen = new Set();
    for (let i = 0; i < d.length; i += 4 * 97) seen.add((d[i] >> 3) << 10 | (d[i + 1] >> 3) << 5 | (d[i + 2] >> 3));
    return seen.size;
  }, png.toString("base64"));
  check(colours > 60, `screenshot ${name}.png is a drawn picture`, `${colours} colours`);
}

function gzipSize(file) { return zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length; }

(async () => {
  fs.mkdirSync(shotsDir, { recursive: true });
  const server = await serve();
  const base = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({ executablePath: findChromium(), headless: true,
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync", "--autoplay-policy=user-gesture-required"] });
  const figures = {};
  try {
    // --- a fresh phone: main menu, a day started by touch, upright, back ---------------------
    {
      const { context, page } = await newPhone(browser, phones.wide);
      figures.firstFrameMs = await open(page, base + "?fresh=1&seed=7");
      await throughIntro(page, true, "age_panel_en_19.5x9");
      check(await page.evaluate(() => twPage.storage) === "kept", "the store is in the browser's persistent storage");
      check(await page.evaluate(() => document.getElementById("nostore").hidden), "no storage notice when storage works");
      const canvasPx = await page.evaluate(() => [canvas.width, canvas.height]);
      check(canvasPx[0] === 844 * 2 && canvasPx[1] === 390 * 2, "the canvas fills the screen at its pixel density", canvasPx.join("x"));
      if (await waitState(page, menuShown, "the main menu is drawn after the loading screen")) {
        await page.waitForTimeout(600);
        await shot(page, "main_menu_en_19.5x9");
        await page.setViewportSize(phones.classic);
        await page.waitForTimeout(400);
        await shot(page, "main_menu_en_4x3");
        await page.setViewportSize(phones.wide);
        await page.waitForTimeout(400);
      }
      const audioBefore = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
      await touch(page, "MainMenu.BTN_StartGame");
      await waitState(page, inState("Barbershop_Upgrade"), "a touch on Play opens the shop before the day");
      const audioAfter = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
      // Headless Chromium lets audio start without a gesture, so only the after side is telling.
      check(audioAfter === "running" && await page.evaluate(() => twPage.unlocked),
        "sound runs after the first touch", `audio ${audioBefore} -> ${audioAfter}`);
      await page.waitForTimeout(1200);
      await touch(page, "MainMenu.BTN_StartGame");
      if (await waitState(page, inState("StartDay"), "a second touch on Play opens the day")) {
        // The busy part of a day: the doors open and customers walk in and queue.
        await page.waitForFunction(() => (twPage.state().Customers || []).length >= 1, null, { timeout: 60000, polling: 250 })
          .catch(() => check(false, "customers come in during the day"));
        await page.waitForTimeout(3000);
        await page.evaluate(() => Module.frameCost());
        const f0 = (await state(page)).Time.frameCount;
        await page.waitForTimeout(4000);
        figures.frameCostMs = await page.evaluate(() => Module.frameCost());
        const f1 = (await state(page)).Time.frameCount;
        check(f1 > f0, "the game steps in the browser's frame callback", `${f1 - f0} steps in 4 s`);
        await shot(page, "busy_day_en_19.5x9");
        await page.setViewportSize(phones.classic);
        await page.waitForTimeout(400);
        await shot(page, "busy_day_en_4x3");

        // Held upright: the notice, and the game's clock stands still until it is turned back.
        await page.setViewportSize(phones.upright);
        await page.waitForTimeout(400);
        check(await page.evaluate(() => !document.getElementById("turn").hidden), "upright, the page asks to turn the phone");
        const t0 = (await state(page)).Time.time;
        await page.waitForTimeout(1000);
        const t1 = (await state(page)).Time.time;
        check(t0 === t1, "upright, the game waits", `${t0} -> ${t1}`);
        await shot(page, "upright_en");
        await page.setViewportSize(phones.wide);
        await page.waitForTimeout(1000);
        const t2 = (await state(page)).Time.time;
        check(t2 > t1 && await page.evaluate(() => document.getElementById("turn").hidden), "turned back, the game goes on", `${t1} -> ${t2}`);

        // The back gesture: the page stays, and the game is given its back key.
        await page.goBack();
        await page.waitForTimeout(300);
        check(await page.evaluate(() => twPage.backs) === 1 && page.url().startsWith(base),
          "the back gesture stays in the game and reaches it as the back key");
      }
      await context.close();
    }

    // --- a whole day as a scenario in the page, then a reload --------------------------------
    {
      const { context, page } = await newPhone(browser, phones.wide);
      await open(page, base + "?fresh=1&seed=7&script=scenarios/day.scn");
      await page.waitForFunction(() => twPage.scenario !== null, null, { timeout: 180000 });
      const run = await page.evaluate(() => twPage.scenario);
      check(run.rc === 0, "a whole day passes in a scenario run in the page", run.rc === 0 ? undefined : run.log);
      await page.waitForFunction(() => twPage.storeIdle() && twPage.syncs > 0, null, { timeout: 20000 });
      const before = await state(page);
      const kept = { wallet: before.ZAR.Zar, day: before.PlayerDays.CurrentDay_val };
      // A scenario run counts the age as answered without keeping it: the player is asked.
      await open(page, base);
      await throughIntro(page, true);
      await waitState(page, menuShown, "the main menu opens after the reload");
      const after = await state(page);
      const now = { wallet: after.ZAR.Zar, day: after.PlayerDays.CurrentDay_val };
      check(kept.wallet > 0 && now.wallet === kept.wallet && now.day === kept.day,
        "a reload keeps the wallet and the day", `before ${JSON.stringify(kept)} after ${JSON.stringify(now)}`);

      // Hindi, chosen through the menu's arrow, kept over a reload, on both screen shapes.
      await open(page, base + "?script=scenarios/hindi.scn");
      await page.waitForFunction(() => twPage.scenario !== null, null, { timeout: 60000 });
      const hi = await page.evaluate(() => twPage.scenario);
      check(hi.rc === 0, "Hindi is chosen in the menu", hi.rc === 0 ? undefined : hi.log);
      await page.waitForFunction(() => twPage.storeIdle(), null, { timeout: 20000 });
      await open(page, base);
      await throughIntro(page, false);
      if (await waitState(page, menuShown, "the main menu opens in Hindi")) {
        check((await state(page)).setLanguage.language_val === 6, "the language is kept over a reload");
        await page.waitForTimeout(600);
        await shot(page, "main_menu_hi_19.5x9");
        await page.setViewportSize(phones.classic);
        await page.waitForTimeout(400);
        await shot(page, "main_menu_hi_4x3");
        await touch(page, "MainMenu.BTN_StartGame");
        await waitState(page, inState("Barbershop_Upgrade"), "Hindi: the shop before the day");
        await page.waitForTimeout(1200);
        await touch(page, "MainMenu.BTN_StartGame");
        if (await waitState(page, inState("StartDay"), "Hindi: the day opens")) {
          await page.waitForFunction(() => (twPage.state().Customers || []).length >= 1, null, { timeout: 60000, polling: 250 })
            .catch(() => {});
          await page.waitForTimeout(3000);
          await shot(page, "busy_day_hi_4x3");
          await page.setViewportSize(phones.wide);
          await page.waitForTimeout(400);
          await shot(page, "busy_day_hi_19.5x9");
          await page.setViewportSize(phones.upright);
          await page.waitForTimeout(400);
          await shot(page, "upright_hi");
        }
      }
      await context.close();
    }

    // --- a browser that keeps nothing ----------------------------------------------------------
    {
      const { context, page } = await newPhone(browser, phones.wide);
      await page.addInitScript(() => Object.defineProperty(window, "indexedDB", { value: undefined }));
      await open(page, base + "?fresh=1");
      check(await page.evaluate(() => twPage.storage) === "unavailable" &&
        await page.evaluate(() => !document.getElementById("nostore").hidden),
        "without persistent storage the page says progress is not kept");
      await throughIntro(page, true);
      await waitState(page, menuShown, "without persistent storage the game still plays");
      await page.waitForTimeout(600);
      await shot(page, "no_storage_en");
      await context.close();
    }
  } finally {
    await browser.close();
    server.close();
  }

  const wasm = path.join(siteDir, "trimsworth.wasm");
  console.log("\nfigures (browser: headless Chromium, software GL, phone 844x390 at 2x)");
  console.log(`wasm_bytes ${fs.statSync(wasm).size}`);
  console.log(`wasm_gzip_bytes ${gzipSize(wasm)}`);
  console.log(`js_gzip_bytes ${gzipSize(path.join(siteDir, "trimsworth.js"))}`);
  console.log(`data_gzip_bytes ${gzipSize(path.join(siteDir, "trimsworth.data"))}`);
  console.log(`web_first_frame_ms ${figures.firstFrameMs !== undefined ? figures.firstFrameMs.toFixed(1) : "none"}`);
  console.log(`web_frame_cost_ms_busy_day ${figures.frameCostMs !== undefined ? figures.frameCostMs.toFixed(3) : "none"}`);
  if (desktopBinary) {
    const data = fs.mkdtempSync(path.join(os.tmpdir(), "tw-bench-"));
    try {
      const out = execFileSync(desktopBinary, ["--headless", "--bench", "--seed", "7", "--fresh-data", "--data-dir", data,
        "--size", "1688x780", "--bench-launched-at", String(Date.now() / 1000)],
        { env: { ...process.env, SDL_VIDEODRIVER: "dummy", SDL_AUDIODRIVER: "dummy" } }).toString();
      for (const line of out.split("\n")) {
        if (/^(first_frame_ms|update_cpu_ms_per_frame|draw_cpu_ms_per_frame) /.test(line)) console.log("desktop_" + line);
      }
    } catch (e) {
      console.log("desktop figures unavailable: " + e.message);
    } finally {
      fs.rmSync(data, { recursive: true, force: true });
    }
  }
  console.log(`screenshots in ${shotsDir}`);
  if (failures) { console.log(`\n${failures} browser check(s) failed`); process.exit(1); }
  console.log("\nevery browser check passed");
})().catch(e => { console.error(e); process.exit(1); });
