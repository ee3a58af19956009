/*
 * Reads, writes, moves, deletes and lists files for the editor tools, on top of std::filesystem
 * and the platform's file calls. Writers that replace a file end in SaveBytes, while SaveLine
 * appends. Text readers go through ReadFileBytes, which tells a missing file from an unreadable
 * one. The filtered listings join ListFolder with a Filter, for one folder through FilesIn or
 * recursively through FilesBelow. Nothing is cached, so each call sees the disk as it is then.
 */
#include "bridge/devtools/file_manager.h"

#include <algorithm>
#include <functional>

#include "foundation/string_tools.h"
#include "platform/assets/little_endian.h"
#include "platform/core/files.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"

namespace EditorTools::FileManager {
namespace {

namespace fs = std::filesystem;
namespace Files = platform::Files;
using Filter = std::function<bool(const std::string& file)>;

std::optional<std::string> ExtensionOf(const std::string& file) {
  return StringTools::GetExName(Path(file).filename().string());
}

// The lambda holds a view, not a copy, so the filter must not outlive the text behind `extension`.
// A file without an extension yields none, which equals no text; the negated filters therefore
// keep it.
Filter HasExtension(std::string_view extension) {
  return [extension](const std::string& file) { return ExtensionOf(file) == extension; };
}

// Both sides are lowered, so "TXT" in the list matches "a.Txt". An empty list matches nothing, and
// its negation keeps every file.
Filter HasExtensionInAnyCase(Texts extensions) {
  for (std::string& extension : extensions) extension = platform::ToLower(extension);
  return [extensions](const std::string& file) {
    return std::ranges::count(extensions, ExtensionOf(platform::ToLower(file))) > 0;
  };
}

// A missing folder gives an empty list here, whereas FilesBelow lets the error from ListFolder
// through.
Texts FilesIn(const Path& path, const Filter& keep) {
  Texts files = IsDirectoryExists(path) ? ListFolder(path).files : Texts();
  std::erase_if(files, std::not_fn(keep));
  return files;
}

Texts FilesBelow(const Path& path, const Filter& keep) {
  Listing listing = ListFolder(path);
  std::erase_if(listing.files, std::not_fn(keep));
  // The files of this folder stay ahead of those from its sub-folders, so the result is sorted
  // within each folder but not as a whole.
  for (const std::string& folder : listing.folders) {
    std::ranges::move(FilesBelow(folder, keep), std::back_inserter(listing.files));
  }
  return listing.files;
}

}  // namespace

bool IsFileExists(const Path& path) { return fs::is_regular_file(path); }
bool IsDirectoryExists(const Path& path) { return fs::is_directory(path); }
int64_t GetFileSize(const Path& path) {
  return IsFileExists(path) ? static_cast<int64_t>(fs::file_size(path)) : 0;
}
void CheckDirection(const Path& path) { fs::create_directories(path); }

void CheckFileSavePath(const Path& path) {
  if (path.has_parent_path()) CheckDirection(path.parent_path());
}

void SaveFile(const Path& path, std::string_view content, bool) { SaveBytes(path, content); }

void SaveFileByCode(const Path& path, std::string_view content, Encoding encoding) {
  if (encoding == Encoding::Utf8) return SaveBytes(path, content);
  // The byte order mark is put in front as text, so it is encoded along with the content: three
  // bytes in UTF-8, or the first unit, FF FE, in little-endian UTF-16.
  const std::string marked = "\uFEFF" + std::string(content);
  if (encoding == Encoding::Utf8WithBom) return SaveBytes(path, marked);
  std::string bytes;
  for (const char16_t unit : platform::Utf8::ToUtf16(marked)) platform::AppendUint16(bytes, unit);
  SaveBytes(path, bytes);
}

void SaveLine(const Path& path, std::string_view content) {
  Files::Append(path, std::string(content) + "\n");
}

void SaveAllLines(const Path& path, const Texts& lines) {
  std::string text;
  // The last line gets its line feed too: "a" and "b" become "a\nb\n", which ReadAllLines turns
  // back into two lines.
  for (const std::string& line : lines) text += line + "\n";
  SaveBytes(path, text);
}

void SaveBytes(const Path& path, std::string_view bytes) { Files::Replace(path, bytes); }

std::string ReadFileText(const Path& path, bool) {
  return std::string(platform::Utf8::WithoutBom(ReadFileBytes(path).value_or("")));
}

std::optional<Texts> ReadAllLines(const Path& path) {
  if (!IsFileExists(path)) return std::nullopt;
  // CR LF has to be replaced first; otherwise "a\r\nb" would turn into two breaks with an empty
  // line between them.
  const std::string text =
      platform::ReplaceAll(platform::ReplaceAll(ReadFileText(path), "\r\n", "\n"), "\r", "\n");
  const std::vector<std::string_view> lines = platform::Split(text, '\n');
  // Text that ends in a line break leaves an empty last piece, and the bool then counts as 1 and
  // cuts it off: "a\nb\n" gives two lines, not three. Using back() relies on Split returning at
  // least one piece.
  return Texts(lines.begin(), lines.end() - lines.back().empty());
}

std::optional<std::string> ReadFileBytes(const Path& path) {
  std::optional<std::string> bytes = Files::Read(path);
  // None is kept for a missing file. A file that exists but cannot be read throws, so that
  // ReadFileText does not pass it off as empty.
  if (!bytes && IsFileExists(path)) throw std::runtime_error("cannot read " + path.string());
  return bytes;
}

void DelFile(const Path& path) {
  if (IsFileExists(path)) fs::remove(path);
}

void DelFolder(const Path& path) {
  if (IsDirectoryExists(path)) fs::remove_all(path);
}

void DelDir(const Path& path) {
  if (!IsDirectoryExists(path)) throw std::runtime_error("there is no folder " + path.string());
  DelFolder(path);
}

void CopyFile(const Path& path, const Path& tarPath) {
  if (!IsFileExists(path)) return;
  CheckFileSavePath(tarPath);
  fs::copy_file(path, tarPath, fs::copy_options::overwrite_existing);
}

void MoveFile(const Path& orgPath, const Path& tarPath) {
  if (!IsFileExists(orgPath)) return;
  // A rename may silently replace an existing file, hence the check. The target's folder is not
  // made here, unlike in CopyFile, and must exist.
  if (fs::exists(tarPath)) throw std::runtime_error(tarPath.string() + " already exists");
  fs::rename(orgPath, tarPath);
}

void MoveFolder(const Path& orgPath, const Path& tarPath) {
  if (!IsDirectoryExists(orgPath)) return;
  // Making the target also makes its parents, without which the rename would fail.
  CheckDirection(tarPath);
  fs::rename(orgPath, tarPath);  // Takes the place of an empty folder, and of no other.
}

Listing ListFolder(const Path& path) {
  Listing listing;
  // The absolute path makes the entries full paths, and generic_string writes them with forward
  // slashes. The iterator gives no fixed order, so both lists are sorted afterwards.
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::absolute(path))) {
    (entry.is_directory() ? listing.folders : listing.files).push_back(entry.path().generic_string());
  }
  std::ranges::sort(listing.files);
  std::ranges::sort(listing.folders);
  return listing;
}

std::optional<Texts> GetSubFolders(const Path& path) {
  if (!IsDirectoryExists(path)) return std::nullopt;
  return ListFolder(path).folders;
}

Texts GetSubFiles(const Path& path, std::string_view exName) { return FilesIn(path, HasExtension(exName)); }

Texts GetSubFilesExcept(const Path& path, std::string_view exName) {
  return FilesIn(path, std::not_fn(HasExtension(exName)));
}

std::optional<Texts> GetAllFiles(const Path& path, std::string_view exName) {
  if (!IsDirectoryExists(path)) return std::nullopt;
  // With no extension given, an empty exclusion list lets every file through.
  return exName.empty() ? GetAllFilesExceptList(path, {})
                        : GetAllFilesIncludeList(path, {std::string(exName)});
}

Texts GetAllFilesExcept(const Path& path, std::string_view exName) {
  return FilesBelow(path, std::not_fn(HasExtension(exName)));
}

Texts GetAllFilesIncludeList(const Path& path, const Texts& exName) {
  return FilesBelow(path, HasExtensionInAnyCase(exName));
}

Texts GetAllFilesExceptList(const Path& path, const Texts& exName) {
  return FilesBelow(path, std::not_fn(HasExtensionInAnyCase(exName)));
}

}  // namespace EditorTools::FileManager
