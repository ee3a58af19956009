#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <vector>

#include "resources/packages/container.h"

namespace Brenvo::Compression::LZMA {

/// Receives the coder's progress, on the thread that does the work.
struct CodeProgress {
  void SetProgress(int64_t bytesRead, int64_t bytesWritten);

  int64_t fileSize = 0;
  int64_t processSize = 0;
  std::function<void(int64_t fileSize, int64_t processSize)> m_ProgressDelegate;
  /// Called when an unpack has finished well.
  std::function<void()> EndAction;
};

/// Packs and unpacks resource packages. Any thread. A `progress` may be null.
namespace LZMAFile {

using Path = std::filesystem::path;

/// Packs the files, under their bare names, into the package `zip_path`. With `IsWriteMer` the
/// container is kept in the folder "merge" beside it. A failure is logged and writes no package.
bool ComPressManyFiles(const std::vector<std::string>& files, const Path& zip_path, CodeProgress* progress,
                       bool IsWriteMer);
/// Compresses one file into the folder `out_zip_path`, with the extension ".cls". Fails likewise.
bool ComPressOneFile(const Path& file_path, const Path& out_zip_path, CodeProgress* progress);

// These throw for a file that is missing or damaged, before anything is written.

/// The plain length in a package's header; -1 when it records none.
int64_t GetComFileOutSize(const Path& zip_path);
/// Unpacks a container package into the folder `outPath`.
void UnComPressManyFiles(const Path& zip_path, const Path& outPath, CodeProgress* progress);
/// Unpacks a single-file package into the file `outPath`, and closes the stream.
void UnComPressManyFiles(std::ifstream inStream, const Path& outPath, CodeProgress* progress);
/// The directory of an uncompressed container file.
std::vector<OneFileInfor> GetPatchFiles(const Path& path_patch);

}  // namespace LZMAFile
}  // namespace Brenvo::Compression::LZMA
