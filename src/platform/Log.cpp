/*
 * Writes each line to stderr unless quiet, then passes it to the sink if one is set; both settings
 * are process-wide.
 */
#include "platform/Log.h"

#include <cstdio>

namespace tw {
namespace {
std::function<void(const std::string&)> gSink;
bool gQuiet = false;
}  // namespace

void logLine(const std::string& line) {
    if (!gQuiet) std::fprintf(stderr, "%s\n", line.c_str());
    if (gSink) gSink(line);
}
void setLogSink(std::function<void(const std::string&)> sink) { gSink = std::move(sink); }
void setLogQuiet(bool quiet) { gQuiet = quiet; }

}  // namespace tw
