/*
 * Packs files into compressed packages and unpacks them again, working on whole files in memory.
 * Packing goes from the files to a container, to a compressed stream, to the package; unpacking
 * goes the other way and writes only after decompression and the directory check have succeeded.
 * The packing functions turn exceptions into a logged false, while the unpacking and reading ones
 * let them through to the caller.
 */
#include "resources/packages/lzma_file.h"

#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>

#include "foundation/debugger.h"
#include "platform/assets/lzma.h"
#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/text/strings.h"

namespace Brenvo::Compression::LZMA {

// The fields are set before the delegate is called, so it can also read them from the object.
void CodeProgress::SetProgress(int64_t bytesRead, int64_t bytesWritten) {
  fileSize = bytesRead;
  processSize = bytesWritten;
  if (m_ProgressDelegate) m_ProgressDelegate(fileSize, processSize);
}

namespace LZMAFile {
namespace {

namespace Files = platform::Files;
namespace Lzma = platform::Lzma;
using platform::Clock::MonotonicSeconds;

/// The input bytes that this process has compressed.
std::atomic<int64_t> tempsize = 0;

[[noreturn]] void FailToRead(const Path& path) {
  throw std::runtime_error("读取文件失败 ： " + std::filesystem::absolute(path).string());
}

std::string ReadWhole(const Path& path) {
  std::optional<std::string> bytes = Files::Read(path);
  if (!bytes) FailToRead(path);
  return std::move(*bytes);
}

// The function keeps the bare pointer, so `progress` must live until the coder has finished. For
// null it is empty and nothing is reported.
Lzma::Progress ReportTo(CodeProgress* progress) {
  if (!progress) return {};
  return [progress](int64_t read, int64_t written) { progress->SetProgress(read, written); };
}

// The stream is complete before the package is touched, so a failed compression leaves an existing
// package as it was.
void CompressInto(const Path& package, std::string_view plain, CodeProgress* progress) {
  const double start = MonotonicSeconds();
  const std::string stream = Lzma::Compress(plain, ReportTo(progress));
  Files::Replace(package, stream);

  const auto length = static_cast<int64_t>(plain.size());
  Debugger::LogError("tempsize=={0}", tempsize += length);
  Debugger::Log("压缩: {0} s", MonotonicSeconds() - start);
  Debugger::Log("压缩前文件大小=={0}", length);
  Debugger::Log("压缩后文件大小=={0}", stream.size());
  Debugger::Log("压缩完毕");
  // Ends with two equal numbers, the plain length for both, whatever the compressed size is.
  if (progress) progress->SetProgress(length, length);
}

std::string Decompress(std::string_view stream, CodeProgress* progress) {
  const double start = MonotonicSeconds();
  Debugger::Log("input length=={0} position=={1} expected length=={2}", stream.size(), Lzma::kHeaderSize,
                Lzma::RecordedLength(stream));
  std::string plain = Lzma::Decompress(stream, ReportTo(progress));
  Debugger::Log("total: {0} s", MonotonicSeconds() - start);
  return plain;
}

std::string ContainerOf(const std::vector<std::string>& files) {
  std::vector<OneFileInfor> entries;
  size_t total = 0;
  for (const std::string& file : files) {
    // A backslash is not a separator on every platform. Once replaced, "ui\icons\a.ab" yields the
    // name "a.ab" everywhere.
    const Path path = platform::ReplaceAll(file, "\\", "/");
    entries.push_back({.path = path.filename(), .data = ReadWhole(path)});
    total += entries.back().data.size();
  }
  Debugger::Log("文件数量:{0}  文件总大小: {1} ", entries.size(), total);
  // Folders are gone by now, so two files of one name from different folders make this throw.
  return BuildContainer(entries);
}

bool Succeeds(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    Debugger::LogError(error.what());
    return false;
  }
}

void WriteEntries(std::string_view container, const std::vector<OneFileInfor>& entries, const Path& folder) {
  // Packages that unpack side by side may hold a file of one name, and two writes of it would mix.
  static std::mutex oneAtATime;
  // The lock is one for the whole process and is held for all entries, so packages are written one
  // after another, even into different folders.
  const std::scoped_lock guard(oneAtATime);
  std::filesystem::create_directories(folder);
  for (const OneFileInfor& entry : entries) {
    // Relies on `ReadDirectory` for names without folders and for positions inside the container.
    Files::Replace(folder / entry.path, container.substr(entry.startPos, entry.size));
  }
}

void Finish(CodeProgress* progress) {
  if (progress && progress->EndAction) progress->EndAction();
}

}  // namespace

bool ComPressManyFiles(const std::vector<std::string>& files, const Path& zip_path, CodeProgress* progress,
                       bool IsWriteMer) {
  return Succeeds([&] {
    const std::string container = ContainerOf(files);
    // The copy is written before compression starts, so it can remain when the package itself
    // fails. For "out/res.cls" it goes to "out/merge/res.cls".
    if (IsWriteMer) Files::Replace(zip_path.parent_path() / "merge/" / zip_path.filename(), container);
    CompressInto(zip_path, container, progress);
    Debugger::Log("打包完成");
  });
}

bool ComPressOneFile(const Path& file_path, const Path& out_zip_path, CodeProgress* progress) {
  // The old extension is replaced: "ui/a.txt" becomes "a.cls" in the output folder, so "a.txt" and
  // "a.png" would share one package.
  const Path package = out_zip_path / file_path.filename().replace_extension(".cls");
  return Succeeds([&] { CompressInto(package, ReadWhole(file_path), progress); });
}

int64_t GetComFileOutSize(const Path& zip_path) {
  std::ifstream file(zip_path, std::ios::binary);
  if (!file) FailToRead(zip_path);
  char header[Lzma::kHeaderSize];
  file.read(header, sizeof header);
  // Reads no more than the header. For a shorter file `gcount` passes on just the bytes that were
  // there.
  return Lzma::RecordedLength({header, static_cast<size_t>(file.gcount())});
}

void UnComPressManyFiles(const Path& zip_path, const Path& outPath, CodeProgress* progress) {
  const std::string container = Decompress(ReadWhole(zip_path), progress);
  const double start = MonotonicSeconds();
  // Every entry is checked here before the first file is written, so one bad entry stops the whole
  // package. A write that fails later leaves the files already written.
  const std::vector<OneFileInfor> entries = ReadDirectory(container);
  Debugger::Log("filecount={0}", entries.size());
  WriteEntries(container, entries, outPath);
  Debugger::Log("释放: {0} s", MonotonicSeconds() - start);
  Debugger::Log("解包完成");
  // Reached only when nothing has thrown, so a caller learns of a failure from the exception and
  // not from `EndAction`.
  Finish(progress);
}

// Differs from the overload above in that the plain bytes are one file, not a container, and
// `outPath` names that file. Decompression ends before the replacement begins, so a damaged stream
// leaves an existing file alone.
void UnComPressManyFiles(std::ifstream inStream, const Path& outPath, CodeProgress* progress) {
  std::ostringstream stream;
  stream << inStream.rdbuf();
  inStream.close();
  Files::Replace(outPath, Decompress(stream.view(), progress));
  Finish(progress);
}

std::vector<OneFileInfor> GetPatchFiles(const Path& path_patch) {
  // The file's bytes are gone after this line. The entries hold copies of their names, and their
  // `data` stays empty.
  return ReadDirectory(ReadWhole(path_patch));
}

}  // namespace LZMAFile
}  // namespace Brenvo::Compression::LZMA
