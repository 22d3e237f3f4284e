#include "settings/ini_text.h"

#include <algorithm>

namespace settings {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// One line of the file: [begin, textEnd) is its text, [textEnd, end) its line break.
struct LineSpan {
    std::size_t begin = 0;
    std::size_t textEnd = 0;
    std::size_t end = 0;
};

LineSpan LineAt(std::string_view bytes, std::size_t begin)
{
    std::size_t textEnd = begin;
    while (textEnd < bytes.size() && bytes[textEnd] != '\r' && bytes[textEnd] != '\n')
        ++textEnd;
    std::size_t end = textEnd;
    if (end < bytes.size()) {
        const bool crlf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
        end += crlf ? 2U : 1U;
    }
    return {begin, textEnd, end};
}

enum class LineKind { Other, Section, Key };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string_view name;       // section or key name, trimmed
    std::size_t valueBegin = 0;  // for a key: offset of the value within the line's text
};

ParsedLine ParseLine(std::string_view text)
{
    const std::string_view body = TrimBlanks(text);
    if (body.empty() || body.front() == ';' || body.front() == '#')
        return {};
    if (body.front() == '[') {
        const std::size_t close = body.rfind(']');
        if (close == std::string_view::npos)
            return {};
        return {LineKind::Section, TrimBlanks(body.substr(1, close - 1)), 0};
    }
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return {};
    std::size_t valueBegin = equals + 1;
    while (valueBegin < text.size() && IsBlank(text[valueBegin]))
        ++valueBegin;
    return {LineKind::Key, TrimBlanks(text.substr(0, equals)), valueBegin};
}

std::string DetectLineBreak(std::string_view bytes)
{
    const std::size_t at = bytes.find_first_of("\r\n");
    if (at == std::string_view::npos)
        return "\r\n";
    if (bytes[at] == '\n')
        return "\n";
    return (at + 1 < bytes.size() && bytes[at + 1] == '\n') ? "\r\n" : "\r";
}

}  // namespace

struct IniText::Lookup {
    bool keyFound = false;
    LineSpan keyLine;            // the key's line when found
    std::size_t valueBegin = 0;  // absolute offset of its value

    bool sectionFound = false;
    LineSpan lastLineOfSection;  // header or last key line of the first matching section
};

IniText::IniText(std::string_view bytes) : bytes_(bytes), lineBreak_(DetectLineBreak(bytes))
{
}

IniText::Lookup IniText::Find(std::string_view section, std::string_view key) const
{
    Lookup found;
    bool inSection = false;        // inside a section of that name (any of its occurrences)
    bool inFirstSection = false;   // inside its first occurrence
    const std::string_view bytes = bytes_;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const LineSpan line = LineAt(bytes, pos);
        pos = line.end;
        const std::string_view text = bytes.substr(line.begin, line.textEnd - line.begin);
        const ParsedLine parsed = ParseLine(text);
        if (parsed.kind == LineKind::Section) {
            inSection = EqualIgnoringCase(parsed.name, section);
            inFirstSection = inSection && !found.sectionFound;
            if (inFirstSection) {
                found.sectionFound = true;
                found.lastLineOfSection = line;
            }
        } else if (parsed.kind == LineKind::Key && inSection) {
            if (EqualIgnoringCase(parsed.name, key)) {
                found.keyFound = true;
                found.keyLine = line;
                found.valueBegin = line.begin + parsed.valueBegin;
                return found;
            }
            if (inFirstSection)
                found.lastLineOfSection = line;
        }
    }
    return found;
}

std::optional<std::string> IniText::Value(std::string_view section, std::string_view key) const
{
    const Lookup found = Find(section, key);
    if (!found.keyFound)
        return std::nullopt;
    const std::string_view value = std::string_view(bytes_).substr(
        found.valueBegin, found.keyLine.textEnd - found.valueBegin);
    return std::string(TrimBlanks(value));
}

void IniText::InsertLineAfter(std::size_t lineEnd, bool lineHasBreak, std::string_view text)
{
    // A last line without a break keeps that look: the new line becomes the unbroken one.
    if (!lineHasBreak) {
        bytes_.insert(lineEnd, lineBreak_ + std::string(text));
        return;
    }
    // A lone CR right before an LF would read as one CR LF break and swallow the line that the
    // LF ends.
    const bool joinsNext = lineBreak_ == "\r" && lineEnd < bytes_.size() && bytes_[lineEnd] == '\n';
    bytes_.insert(lineEnd, std::string(text) + (joinsNext ? std::string("\r\n") : lineBreak_));
}

void IniText::SetValue(std::string_view section, std::string_view key, std::string_view value)
{
    // Reading drops blanks around a value; written, a leading one would pile up after the "="
    // with every later write of the same value.
    value = TrimBlanks(value.substr(0, value.find_first_of("\r\n")));
    const Lookup found = Find(section, key);
    if (found.keyFound) {
        bytes_.replace(found.valueBegin, found.keyLine.textEnd - found.valueBegin, value);
        return;
    }
    const std::string keyLine = std::string(key) + "=" + std::string(value);
    if (found.sectionFound) {
        const LineSpan& after = found.lastLineOfSection;
        InsertLineAfter(after.end, after.end != after.textEnd, keyLine);
        return;
    }
    const std::string header = "[" + std::string(section) + "]";
    const bool endsWithBreak = bytes_.empty() || bytes_.back() == '\r' || bytes_.back() == '\n';
    InsertLineAfter(bytes_.size(), endsWithBreak, header);
    InsertLineAfter(bytes_.size(), endsWithBreak, keyLine);
}

}  // namespace settings
