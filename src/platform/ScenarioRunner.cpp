/*
 * Plays a text script against a running engine and turns the outcome into an exit code. The text
 * is cut into lines, and the first word of each one that is neither blank, a comment nor a bare
 * quit picks a branch of one long dispatcher. Branches that check state take a fresh JSON dump of
 * the engine, walk it by path and compare what they find as a number or as text. Frames are
 * stepped either through advance(), which carries the unused part of a frame over to the next
 * call, or directly by the until loop, which leaves that remainder alone.
 */
#include "platform/ScenarioRunner.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Engine.h"
#include "platform/Ui.h"

namespace tw {
namespace {

// The "\r" matters for scripts with CRLF line ends, since getline strips only the "\n".
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

std::string unquote(const std::string& s) {
    // The size test keeps a lone quote, which is both front and back, from being cut. Quotes
    // inside the text stay as they are, with no escapes.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}

// "A.B[2].C" walks objects by key and arrays by index.
const nlohmann::json* lookup(const nlohmann::json& root, const std::string& path) {
    // The result points into `root`, so the caller must keep the dump alive while using it. For
    // "A.B[2].C" the steps are key A, key B, element 2, key C, with the dots skipped between them.
    const nlohmann::json* cur = &root;
    size_t i = 0;
    while (i < path.size()) {
        if (path[i] == '.') {
            ++i;
            continue;
        }
        if (path[i] == '[') {
            size_t close = path.find(']', i);
            if (close == std::string::npos) return nullptr;
            std::string idx = path.substr(i + 1, close - i - 1);
            i = close + 1;
            if (cur->is_array()) {
                char* end = nullptr;
                long n = std::strtol(idx.c_str(), &end, 10);
                // Trailing letters, negative numbers and indexes past the end count as a missing
                // value.
                if (*end || n < 0 || static_cast<size_t>(n) >= cur->size()) return nullptr;
                cur = &(*cur)[static_cast<size_t>(n)];
            } else if (cur->is_object() && cur->contains(idx)) {
                // On an object the bracket text is a key taken whole, so "A[x.y]" reaches a key
                // that has a dot in it.
                cur = &(*cur)[idx];
            } else {
                return nullptr;
            }
            continue;
        }
        size_t end = path.find_first_of(".[", i);
        std::string key = path.substr(i, end == std::string::npos ? std::string::npos : end - i);
        i = end == std::string::npos ? path.size() : end;
        // The contains test has to come first: operator[] on a const object requires the key to
        // exist.
        if (!cur->is_object() || !cur->contains(key)) return nullptr;
        cur = &(*cur)[key];
    }
    return cur;
}

std::string show(const nlohmann::json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

bool compare(const nlohmann::json& actual, const std::string& op, const std::string& expected) {
    // Works on the printed form, so the number 12 contains "2".
    if (op == "contains") return show(actual).find(expected) != std::string::npos;
    if (actual.is_number()) {
        char* end = nullptr;
        double e = std::strtod(expected.c_str(), &end);
        // Text that is not wholly a number differs from any number, so only != holds.
        if (end == expected.c_str() || *end) return op == "!=";
        double a = actual.get<double>();
        // The tolerance grows with the expected value: 0.002 for 2000, but never below 0.000001.
        // Strict < and > ignore it, so a value just under the expected one can satisfy both == and
        // <.
        double tol = 1e-6 * std::max(1.0, std::abs(e));
        if (op == "==") return std::abs(a - e) <= tol;
        if (op == "!=") return std::abs(a - e) > tol;
        if (op == "<") return a < e;
        if (op == "<=") return a <= e + tol;
        if (op == ">") return a > e;
        if (op == ">=") return a >= e - tol;
        return false;
    }
    // Everything else compares as text: true as "true", and the string "10" sorts before "9".
    std::string a = show(actual);
    if (op == "==") return a == expected;
    if (op == "!=") return a != expected;
    if (op == "<") return a < expected;
    if (op == "<=") return a <= expected;
    if (op == ">") return a > expected;
    if (op == ">=") return a >= expected;
    return false;
}

}  // namespace

void ScenarioRunner::advance(double seconds) {
    // Two calls of 0.025 s show the carry: the first is about 1.5 frames, steps one and keeps a
    // half; the second adds that half and steps two. The small addition in the floor absorbs
    // rounding just below a whole frame, and the max() stops it from leaving a negative remainder.
    double frames = seconds / kStep + pendingFraction_;
    long n = static_cast<long>(std::floor(frames + 1e-6));
    pendingFraction_ = std::max(0.0, frames - static_cast<double>(n));
    for (long i = 0; i < n && !engine_.os().quitRequested(); ++i) engine_.step(kStep);
}

int ScenarioRunner::runFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        out_ << "Cannot read the script " << path << "\n";
        return 1;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return runText(ss.str(), path);
}

int ScenarioRunner::runText(const std::string& text, const std::string& source) {
    std::stringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before blank lines and comments are skipped, so messages give the line's place
        // in the source.
        ++number;
        std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        if (t == "quit") return 0;
        if (!runLine(t, number, source)) return 1;
        // A quit raised by a line that passed ends the run as a success, and the remaining lines
        // are not run. A failing line has already returned 1 by then.
        if (engine_.os().quitRequested()) return 0;
    }
    return 0;
}

bool ScenarioRunner::runLine(const std::string& line, int number, const std::string& source) {
    std::istringstream in(line);
    std::string cmd;
    in >> cmd;
    std::string rest;
    std::getline(in, rest);
    rest = trim(rest);
    auto fail = [&](const std::string& why) {
        out_ << source << ":" << number << ": " << line << "\n  " << why << "\n";
        return false;
    };
    // Looked up again for each line, because an earlier command may have changed the scene.
    Scene* scene = engine_.hasScene() ? &engine_.scene() : nullptr;

    if (cmd == "wait") {
        char* end = nullptr;
        double s = std::strtod(rest.c_str(), &end);
        // Written as !(s >= 0) so that "nan", which strtod accepts, is refused as well; "inf"
        // falls to the upper limit.
        if (end == rest.c_str() || *end || !(s >= 0) || s > 1e6) return fail("wait needs a number of seconds");
        advance(s);
        return true;
    }
    if (cmd == "tap") {
        if (!scene) return fail("no scene is loaded");
        // An empty string means the tap went through; otherwise it holds the reason for the
        // refusal.
        std::string why = engine_.ui().tap(*scene, rest);
        if (!why.empty()) return fail("refused: " + why);
        return true;
    }
    if (cmd == "buttons") {
        if (!scene) return fail("no scene is loaded");
        for (auto* b : engine_.ui().buttons(*scene)) {
            if (b->address.empty()) continue;
            auto st = engine_.ui().inspect(*scene, *b);
            out_ << b->address << " visible=" << (st.visible ? "true" : "false")
                 << " interactable=" << (st.interactable ? "true" : "false");
            if (!st.coveredBy.empty()) out_ << " covered_by=" << st.coveredBy;
            out_ << "\n";
        }
        return true;
    }
    if (cmd == "key") {
        if (rest.empty()) return fail("key needs a name");
        engine_.queueInput({InputEvent::Kind::Key, {}, rest, 0});
        // Exactly one frame, whatever is pending, because the remainder kept by advance() is less
        // than a whole frame. The queued key thus gets its frame before the next line runs.
        advance(kStep);
        return true;
    }
    if (cmd == "close") {
        // The player closes the window (or the system ends the app).
        engine_.queueInput({InputEvent::Kind::Quit, {}, "", 0});
        advance(kStep);
        return true;
    }
    if (cmd == "pointer") {
        std::istringstream p(rest);
        float x = 0, y = 0;
        if (!(p >> x >> y)) return fail("pointer needs X and Y in canvas units");
        if (!scene) return fail("no scene is loaded");
        // Unlike key, this steps no frame.
        engine_.ui().click(*scene, {x, y});
        return true;
    }
    if (cmd == "screenshot") {
        if (!engine_.graphics()) return fail("nothing is drawn in this run");
        if (rest.empty()) return fail("screenshot needs a file name");
        // The frame as it shows once its art is in: a size asked for the first time by this
        // frame is drawn from another while it is made, and in a window the next frame has it.
        engine_.draw();
        engine_.present();
        engine_.draw();
        bool ok = engine_.graphics()->saveScreenshot(unquote(rest));
        engine_.present();
        // Checked only after present(), so the drawn frame is presented even if the save failed.
        if (!ok) return fail("could not write " + rest);
        out_ << "screenshot " << unquote(rest) << "\n";
        return true;
    }
    if (cmd == "dump") {
        out_ << engine_.dump().dump() << "\n";
        return true;
    }
    if (cmd == "until") {
        // until PATH OP VALUE SECONDS: steps frames until the comparison holds.
        std::istringstream p(rest);
        // The value is a single word even when quoted, since the limit has to follow it.
        std::string path, op, value, limit;
        p >> path >> op >> value >> limit;
        char* end = nullptr;
        double seconds = std::strtod(limit.c_str(), &end);
        if (path.empty() || op.empty() || value.empty() || end == limit.c_str() || *end || !(seconds > 0))
            return fail("until needs PATH OP VALUE SECONDS");
        value = unquote(value);
        long frames = static_cast<long>(seconds / kStep);
        // The check comes before the step, so a comparison that already holds costs no frame.
        // There is one more check than there are steps: a limit of 0.01 s gives zero frames and a
        // single check. A path that does not exist yet just keeps the wait going.
        for (long i = 0; i <= frames; ++i) {
            nlohmann::json state = engine_.dump();
            const nlohmann::json* v = lookup(state, path);
            if (v && compare(*v, op, value)) return true;
            if (i < frames) engine_.step(kStep);
        }
        nlohmann::json state = engine_.dump();
        const nlohmann::json* v = lookup(state, path);
        return fail("waited " + limit + " s for " + path + " " + op + " " + value + ", actual " +
                    (v ? show(*v) : std::string("(none)")));
    }
    if (cmd == "set") {
        std::istringstream p(rest);
        std::string path, value;
        p >> path;
        std::getline(p, value);
        // Trimmed before unquoting, so spaces inside the quotes survive. A value of "" becomes
        // empty and is refused below, while expect accepts it.
        value = unquote(trim(value));
        if (path.empty() || value.empty()) return fail("set needs PATH VALUE");
        std::string why = engine_.set(path, value);
        if (!why.empty()) return fail(why);
        return true;
    }
    if (cmd == "echo") {
        out_ << rest << "\n";
        return true;
    }
    if (cmd == "expect") {
        std::istringstream p(rest);
        std::string path, op;
        p >> path >> op;
        std::string value;
        std::getline(p, value);
        value = unquote(trim(value));
        static const char* kOps[] = {"==", "!=", "<", "<=", ">", ">=", "contains"};
        // compare() returns false for an operator it does not know, which would read as a wrong
        // value instead of a mistyped line.
        bool known = false;
        for (auto* k : kOps) known |= op == k;
        if (path.empty() || !known) return fail("expect needs PATH OP VALUE with OP one of == != < <= > >= contains");
        nlohmann::json state = engine_.dump();
        const nlohmann::json* v = lookup(state, path);
        // A missing path fails with any operator, != included.
        if (!v) return fail("expected " + path + " " + op + " " + value + ", but the state has no " + path);
        if (!compare(*v, op, value))
            return fail("expected " + path + " " + op + " " + value + ", actual " + show(*v));
        return true;
    }
    return fail("unknown command \"" + cmd + "\"");
}

}  // namespace tw
