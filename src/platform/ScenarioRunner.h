#pragma once
// Runs a scenario script against the engine, one command a line:
//   wait SECONDS          advance game time on the fixed 60 Hz step
//   tap ADDRESS           press a button as a click on it would (refused if hidden, covered
//                         or not interactable)
//   buttons               print every button address with its visible and interactable flags
//   key NAME              press a key ("Escape" is the back key)
//   pointer X Y           click at canvas coordinates (1280x720, origin top left)
//   screenshot FILE.png   save the drawn frame
//   dump                  print the observable state as one JSON object
//   expect PATH OP VALUE  compare a value of the dump (==, !=, <, <=, >, >=, contains)
//   until PATH OP VALUE SECONDS  advance frame by frame until the comparison holds (fails
//                         after SECONDS)
//   set PATH VALUE        set a value the game offers to scripts (a test's stand-in for a
//                         control that does not exist yet)
//   echo TEXT             print a line
//   quit                  stop the run
// Blank lines and lines starting with # are ignored. The first failing line ends the run.
#include <iosfwd>
#include <string>

namespace tw {

class Engine;

class ScenarioRunner {
public:
    ScenarioRunner(Engine& engine, std::ostream& out) : engine_(engine), out_(out) {}
    // Returns 0 when every line passed, 1 when one failed (with a message on `out`).
    int runFile(const std::string& path);
    int runText(const std::string& text, const std::string& sourceName = "script");
    // Advances the engine by whole 60 Hz frames.
    void advance(double seconds);

    static constexpr float kStep = 1.0f / 60.0f;

private:
    bool runLine(const std::string& line, int number, const std::string& source);
    Engine& engine_;
    std::ostream& out_;
    double pendingFraction_ = 0;
};

}  // namespace tw
