#pragma once
// The diagnostic log: plain lines, no levels. Goes to stderr and, when set, to a sink
// (tests capture lines through it).
#include <functional>
#include <string>

namespace tw {

void logLine(const std::string& line);
void setLogSink(std::function<void(const std::string&)> sink);
void setLogQuiet(bool quiet);  // keeps stderr clean, sink still receives lines

}  // namespace tw
