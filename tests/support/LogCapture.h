/*
 * Replaces the log's sink with one that stores each line, and puts the former sink back on
 * destruction. Captures that overlap must therefore end in reverse order.
 */
#pragma once

#include "base/Log.h"

#include <string>
#include <vector>

namespace Tarnwick::Testing {

/// Collects what is logged while it lives.
class LogCapture {
public:
    LogCapture()
        : _previous(Log::SetSink([this](Log::Level level, std::string_view line) {
              _lines.emplace_back(line);
              if (level != Log::Level::Info) {
                  _problems.emplace_back(line);
              }
          })) {}
    ~LogCapture() { Log::SetSink(std::move(_previous)); }

    // The installed sink holds this object's address, so a copy would not receive the lines, and
    // its destructor would restore the sink a second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return _lines; }
    /// The warnings and errors.
    const std::vector<std::string>& Problems() const { return _problems; }

private:
    // Both lists must stay ahead of _previous: its initializer installs the sink, which may write
    // to them from then on.
    std::vector<std::string> _lines;
    std::vector<std::string> _problems;
    Log::Sink _previous;
};

} // namespace Tarnwick::Testing
