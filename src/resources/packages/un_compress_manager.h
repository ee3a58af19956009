#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Brenvo::Compression::LZMA {

enum class CompState { NONE, READY, DOING, END };

/// One package being unpacked.
struct UnOnePartInfo {
  std::filesystem::path un_compress_file;
  std::filesystem::path out_dir_path;
  int64_t recordedSize = 0;  ///< Its share of the total; 0 when its header records no length.
  CompState state = CompState::NONE;
  int64_t un_compress_size = 0;
  std::jthread uncompressThread;
};

/// Unpacks container packages, each on a thread of its own and five at a time.
class UnCompressManager {
 public:
  static constexpr size_t ThreadMAXCount = 5;

  /// Waits for the packages that were started.
  ~UnCompressManager();

  /// Queues the packages. Throws, and queues none, when a header cannot be read.
  void InitUnCompressPartFile(const std::vector<std::filesystem::path>& zip_files,
                              const std::filesystem::path& out_dir);
  void StartUnCompress();
  /// Blocks until no package runs, and answers a message for each that failed.
  std::vector<std::string> Wait();

  /// Called on the parts' threads, one call at a time; it must not call this object. `done` reaches
  /// `total` once every package is unpacked. Set it before starting.
  std::function<void(int64_t total, int64_t done)> progressDelegate;

 private:
  void Unpack(UnOnePartInfo& part);
  void DoProgress(UnOnePartInfo& part, CompState state, int64_t now);
  void CompassDoing();
  void StartWaitingParts();

  std::mutex lock_;
  std::condition_variable partEnded_;
  int64_t total_size = 0;
  int64_t un_compress_size = 0;  ///< Of the parts that have ended.
  std::deque<UnOnePartInfo*> part_list;
  std::vector<UnOnePartInfo*> doing_part_list;
  std::vector<std::string> failures_;
  /// Last, so that the threads are joined before anything they use goes.
  std::deque<UnOnePartInfo> parts_;
};

}  // namespace Brenvo::Compression::LZMA
