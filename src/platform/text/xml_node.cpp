#include "platform/text/xml_node.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/core/numbers.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"

namespace platform {

/// Reads a document from front to back, once.
class XmlReader {
 public:
  explicit XmlReader(std::string_view text) : text_(text), rest_(text) {}

  XmlNode ReadDocument() {
    XmlNode document;
    if (ReadContent(document, 0)) Fail(line_, "an end tag closes no element");
    return document;
  }

 private:
  /// Keeps a hostile text from using up the stack.
  static constexpr int kDeepest = 200;
  static constexpr std::string_view kQuotes = "\"'";

  /// Reads up to and past an end tag, whatever its name. False when the text ends first.
  bool ReadContent(XmlNode& parent, int depth) {
    while (true) {
      parent.text_ += Take(rest_.find('<'));
      if (rest_.empty()) return false;
      if (Skip("<!--")) {
        TakeUntil("-->", "a comment");
      } else if (Skip("<![CDATA[")) {
        parent.text_ += TakeUntil("]]>", "a CDATA section");
      } else if (Skip("<?") || Skip("<!")) {
        TakeUntil(">", "a declaration");
      } else if (Skip("</")) {
        TakeUntil(">", "an end tag");
        return true;
      } else {
        ReadElement(parent, depth + 1);
      }
    }
  }

  void ReadElement(XmlNode& parent, int depth) {
    if (depth > kDeepest) Fail(line_, "the elements are nested too deeply");
    XmlNode element;
    element.line_ = line_;
    Skip("<");
    const std::string name(TakeWord(" >"));
    if (ReadAttributes(element) && !ReadContent(element, depth)) {
      Fail(element.line_, fmt::format("the element \"{}\" is never closed", name));
    }
    parent.children_[name].push_back(std::move(element));
  }

  /// Reads to the end of the start tag. True when content follows, false for a self-closing tag.
  bool ReadAttributes(XmlNode& element) {
    while (true) {
      while (Skip(" ")) continue;
      if (Skip("/>")) return false;
      if (Skip(">")) return true;
      if (rest_.empty()) Fail(element.line_, "a tag is never closed");

      const std::string_view name = TakeWord(" >=");
      const bool hasValue = Skip("=");
      if (hasValue && rest_.find_first_of(kQuotes) == 0) {
        const std::string_view start = rest_;
        const int line = line_;
        Take(1);
        const std::string_view value = Take(rest_.find_first_of(kQuotes));
        // A quote left open ends at the opening quote of a later value: `a="1 b="2"`. A closed one is
        // followed by the end of the tag, or by white space where the tag goes on.
        const bool isOpen =
            rest_.empty() || (value.ends_with('=') && rest_.find_first_of(" \t\r\n/>", 1) != 1);
        if (isOpen)
          Fail(fmt::format("{}: the value of \"{}\" that starts here is never closed", Place(start, line),
                           name));
        element.attributes_.emplace_back(name, value);
        Take(1);
        continue;
      }
      if (hasValue) TakeWord(" >");
      while (Skip(" ")) continue;
      if (!rest_.starts_with("/>")) element.attributes_.emplace_back(name, "");
    }
  }

  /// Up to one of the characters, or to the "/>" of a self-closing tag.
  std::string_view TakeWord(std::string_view ends) {
    const size_t end = rest_.find_first_of(ends);
    const bool selfCloses = end != rest_.npos && end > 0 && rest_.substr(end - 1, 2) == "/>";
    return Take(selfCloses ? end - 1 : end);
  }

  std::string_view TakeUntil(std::string_view end, std::string_view what) {
    const int line = line_;
    const std::string_view taken = Take(rest_.find(end));
    if (!Skip(end)) Fail(line, fmt::format("{} is never closed", what));
    return taken;
  }

  std::string_view Take(size_t count) {
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    line_ += static_cast<int>(std::ranges::count(taken, '\n'));
    return taken;
  }

  bool Skip(std::string_view mark) {
    if (!rest_.starts_with(mark)) return false;
    rest_.remove_prefix(mark.size());
    return true;
  }

  [[noreturn]] static void Fail(int line, std::string_view reason) {
    throw XmlError(fmt::format("line {}: {}", line, reason));
  }
  [[noreturn]] static void Fail(const std::string& message) { throw XmlError(message); }

  /// The line and the column, in characters from 1, where `rest` starts. Worked out only for a fault.
  std::string Place(std::string_view rest, int line) const {
    const std::string_view before = text_.substr(0, text_.size() - rest.size());
    const size_t lineStart = before.rfind('\n') + 1;  // 0 on the first line
    return fmt::format("line {}, column {}", line, Utf8::Decode(before.substr(lineStart)).size() + 1);
  }

  const std::string_view text_;
  std::string_view rest_;
  int line_ = 1;
};

XmlNode XmlNode::Parse(std::string_view text) { return XmlReader(text).ReadDocument(); }

std::optional<std::string_view> XmlNode::Attribute(std::string_view name) const {
  // Of two attributes with one name, the later counts.
  for (auto attribute = attributes_.rbegin(); attribute != attributes_.rend(); ++attribute) {
    if (attribute->first == name) return attribute->second;
  }
  return std::nullopt;
}

std::span<const XmlNode> XmlNode::GetNodeList(std::string_view path) const {
  const std::vector<std::string_view> steps = Split(path, '>');
  const XmlNode* node = this;
  for (size_t i = 0; i < steps.size(); i += 2) {
    const auto named = node->children_.find(steps[i]);
    if (named == node->children_.end()) break;
    if (i + 1 == steps.size()) return named->second;
    const int32_t position = ParseNumber<int32_t>(steps[i + 1]).value_or(-1);
    if (position < 0 || position >= std::ssize(named->second)) break;
    node = &named->second[position];
  }
  return {};
}

}  // namespace platform
