/*
 * Keeps a scrolling tail of the log: each message moves the texts up by one and takes the last.
 */
#include "services/developer/log_view.h"

#include "engine/scene/node.h"
#include "engine/widgets/text.h"

namespace merrodale {
namespace {

constexpr size_t kLongestLine = 96;

/// One short line that holds no tags. It is cut between characters, never inside one.
std::string Abridged(const std::string& message) {
    std::string line;
    for (const char c : message) {
        // In UTF-8 every byte after a character's first has the form 10xxxxxx.
        const bool continuesCharacter = (c & 0xC0) == 0x80;
        // The limit counts bytes and may be passed to finish a character: a three-byte one begun
        // at 95 ends at 98.
        if (line.size() >= kLongestLine && !continuesCharacter) return line + "...";
        line += c == '\n' || c == '<' ? ' ' : c;
    }
    return line;
}

}  // namespace

void LogView::OnEnable() {
    lines = GetNode().GetAllInChildren<Text>();
    // Listening starts once the texts are gathered, since Show writes to them.
    listener.emplace([this](LogLevel level, const std::string& message) { Show(level, message); });
}

void LogView::Show(LogLevel level, const std::string& message) const {
    for (size_t i = 1; i < lines.size(); ++i) {
        lines[i - 1]->SetText(lines[i]->GetText());
    }
    lines.back()->SetText((level >= LogLevel::Warning ? "<color=#FF8A9B>" : "") + Abridged(message));
}

}  // namespace merrodale
