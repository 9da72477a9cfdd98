#include "platform/storage/write_together.h"

#include <charconv>
#include <optional>

#include "platform/error.h"
#include "platform/log.h"

namespace files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHeading = "files written together 1\n";

/// A name that stays in the journal's own folder.
bool PlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

/// The heading, then for each file its name, its size in bytes and its content, the first two each on a line.
std::string Journal(const std::vector<Written>& writes) {
    std::string text(kHeading);
    for (const Written& write : writes) {
        text += write.file.filename().string();
        text += '\n';
        text += std::to_string(write.content.size());
        text += '\n';
        text += write.content;
    }
    return text;
}

std::optional<std::string_view> TakeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return line;
}

/// The writes a journal holds, in the folder given; nothing when it is not one that `WriteTogether` wrote.
std::optional<std::vector<Written>> ReadJournal(std::string_view text, const Path& folder) {
    if (!text.starts_with(kHeading)) return std::nullopt;
    text.remove_prefix(kHeading.size());
    std::vector<Written> writes;
    while (!text.empty()) {
        const auto name = TakeLine(text);
        const auto size = TakeLine(text);
        if (!name || !size || !PlainName(*name) || folder / *name == JournalOf(folder)) return std::nullopt;
        std::size_t bytes = 0;
        const auto [end, error] = std::from_chars(size->data(), size->data() + size->size(), bytes);
        if (error != std::errc{} || end != size->data() + size->size() || bytes > text.size()) return std::nullopt;
        writes.push_back({folder / *name, std::string(text.substr(0, bytes))});
        text.remove_prefix(bytes);
    }
    return writes;
}

bool WriteAll(const std::vector<Written>& writes) {
    bool written = true;
    for (const Written& write : writes) written = Write(write.file, write.content) && written;
    return written;
}

void RemoveJournal(const Path& journal) {
    std::error_code ignored;
    fs::remove(journal, ignored);
}

}  // namespace

Path JournalOf(const Path& folder) {
    return folder / "written-together";
}

bool WriteTogether(const std::vector<Written>& writes) {
    if (writes.empty()) return true;
    const Path folder = writes.front().file.parent_path();
    const Path journal = JournalOf(folder);
    if (!Write(journal, Journal(writes))) return false;
    const bool written = WriteAll(writes);
    RemoveJournal(journal);
    return written;
}

void FinishWritingTogether(const Path& folder) {
    const Path journal = JournalOf(folder);
    const auto text = Read(journal);
    if (!text) return;
    const auto writes = ReadJournal(*text, folder);
    if (!writes) {
        logging::Tell("{} is damaged; it is kept as {}, and the files beside it stay as they are.", journal.string(),
                      SetAside(journal).filename().string());
        return;
    }
    // Read half new, the files would be written back so, and the journal would then undo later writes.
    if (!WriteAll(*writes)) {
        throw FatalError(
            fmt::format("Cannot finish the writes that {} holds. Check the folder's free space and "
                        "permissions.",
                        journal.string()));
    }
    RemoveJournal(journal);
}

}  // namespace files
