#include "resources/packages/un_compress_manager.h"

#include <algorithm>

#include "foundation/debugger.h"
#include "platform/core/numbers.h"
#include "resources/packages/lzma_file.h"

namespace Brenvo::Compression::LZMA {

UnCompressManager::~UnCompressManager() { Wait(); }

void UnCompressManager::InitUnCompressPartFile(const std::vector<std::filesystem::path>& zip_files,
                                               const std::filesystem::path& out_dir) {
  std::vector<UnOnePartInfo> parts;
  for (const auto& file : zip_files) {
    parts.push_back({file, out_dir, std::max<int64_t>(LZMAFile::GetComFileOutSize(file), 0)});
  }
  const std::scoped_lock guard(lock_);
  for (UnOnePartInfo& part : parts) {
    total_size = platform::WrapAdd(total_size, part.recordedSize);
    part_list.push_back(&parts_.emplace_back(std::move(part)));
  }
}

void UnCompressManager::StartUnCompress() {
  const std::scoped_lock guard(lock_);
  StartWaitingParts();
}

std::vector<std::string> UnCompressManager::Wait() {
  std::unique_lock guard(lock_);
  partEnded_.wait(guard, [this] { return doing_part_list.empty(); });
  return failures_;
}

void UnCompressManager::Unpack(UnOnePartInfo& part) {
  // A part is not whole until its files are written, so its last byte is counted only then.
  const int64_t almostAll = std::max<int64_t>(part.recordedSize - 1, 0);
  CodeProgress proess{.m_ProgressDelegate = [&](int64_t, int64_t written) {
    DoProgress(part, CompState::DOING, std::min(written, almostAll));
  }};
  int64_t unpacked = part.recordedSize;
  try {
    LZMAFile::UnComPressManyFiles(part.un_compress_file, part.out_dir_path, &proess);
  } catch (const std::exception& error) {
    unpacked = 0;
    const std::scoped_lock guard(lock_);
    Debugger::LogError(failures_.emplace_back(part.un_compress_file.string() + ": " + error.what()));
  }
  DoProgress(part, CompState::END, unpacked);
}

void UnCompressManager::DoProgress(UnOnePartInfo& part, CompState state, int64_t now) {
  const std::scoped_lock guard(lock_);
  part.state = state;
  part.un_compress_size = now;
  CompassDoing();
}

void UnCompressManager::CompassDoing() {
  int64_t running = 0;
  for (const UnOnePartInfo* part : doing_part_list) {
    (part->state == CompState::END ? un_compress_size : running) += part->un_compress_size;
  }
  std::erase_if(doing_part_list, [](const UnOnePartInfo* part) { return part->state == CompState::END; });
  if (progressDelegate) progressDelegate(total_size, running + un_compress_size);
  StartWaitingParts();
  partEnded_.notify_all();
}

void UnCompressManager::StartWaitingParts() {
  while (!part_list.empty() && doing_part_list.size() < ThreadMAXCount) {
    UnOnePartInfo& part = *doing_part_list.emplace_back(part_list.front());
    part_list.pop_front();
    part.state = CompState::READY;
    part.uncompressThread = std::jthread([this, &part] { Unpack(part); });
  }
}

}  // namespace Brenvo::Compression::LZMA
