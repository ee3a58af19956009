#pragma once

#include <stdexcept>
#include <string>

/// Malformed or missing configuration data. The message leads from the text to the offending value:
///
///     client_buff: row 3: column "cost": "1.5" is not an integer
class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Runs `read`, and puts `place` in front of the message of a ConfigError that it throws.
template <class Read>
auto ReadingAt(const std::string& place, Read&& read) {
  try {
    return read();
  } catch (const ConfigError& error) {
    throw ConfigError(place + ": " + error.what());
  }
}
