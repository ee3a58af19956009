/*
 * Reads, replaces and appends whole files, and checks relative paths. Replace and Append share
 * Write, which reports failure as an error code, so that Replace can remove its unfinished
 * neighbour file before it throws.
 */
#include "platform/core/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace platform::Files {
namespace {

namespace fs = std::filesystem;
using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

std::error_code Write(const fs::path& path, const char* mode, std::string_view bytes) {
  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  if (error) return error;
  const File file(std::fopen(path.c_str(), mode), &std::fclose);
  // fwrite answers 0 for an empty block, which would look like a failure, so empty content skips
  // it. Flushing brings out a late error, such as a full disk, while it can still be reported.
  const bool written = file &&
                       (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                       std::fflush(file.get()) == 0;
  // The result is built before file is closed, so closing cannot change errno first.
  return written ? std::error_code() : std::error_code(errno, std::generic_category());
}

[[noreturn]] void FailToWrite(const fs::path& path, std::error_code error) {
  throw std::runtime_error("cannot write " + path.string() + ": " + error.message());
}

}  // namespace

std::optional<std::string> Read(const fs::path& path) {
  std::error_code error;
  const uintmax_t size = fs::file_size(path, error);
  const File file(error ? nullptr : std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return std::nullopt;
  std::string bytes(size, '\0');
  // The file may have shrunk since its size was asked, so only the bytes really read are kept.
  bytes.resize(std::fread(bytes.data(), 1, size, file.get()));
  // The system's own files claim a size of 0.
  for (int next; (next = std::fgetc(file.get())) != EOF;) bytes += static_cast<char>(next);
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

void Replace(const fs::path& path, std::string_view bytes) {
  // The same folder means the same file system as a rule, which rename needs to swap the file in
  // one step.
  const fs::path beside = path.string() + ".writing";
  std::error_code error = Write(beside, "wb", bytes);
  if (!error) fs::rename(beside, path, error);
  if (!error) return;
  std::remove(beside.c_str());
  FailToWrite(path, error);
}

void Append(const fs::path& path, std::string_view bytes) {
  if (const std::error_code error = Write(path, "ab", bytes)) FailToWrite(path, error);
}

bool IsSafeRelativePath(std::string_view path) {
  // With slashes at both ends, one search finds ".." as the first, middle or last part, while
  // "a..b" passes. An empty path and one with a leading slash both start with "//" here and are
  // refused together.
  std::string fenced = "/" + std::string(path) + "/";
  std::replace(fenced.begin(), fenced.end(), '\\', '/');
  const bool hasDrive = path.size() > 1 && path[1] == ':';
  return !fenced.starts_with("//") && !hasDrive && fenced.find("/../") == std::string::npos &&
         fenced.find('\0') == std::string::npos;
}

}  // namespace platform::Files
