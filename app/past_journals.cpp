/*
 * Lists the journals of one folder, newest first, and reads a journal's contents only when the
 * index has no entry that still fits the file. One descriptor of the folder serves the listing,
 * the stat of each name and the questions about locks, while the index and the journals' bytes are
 * read by path. The index is rewritten at the end when it no longer mirrors the regular files
 * found; losing it costs only time, since its entries are made again from the journals. The answer
 * about a lock goes into the returned list alone.
 */
#include "app/past_journals.h"

#include "app/match_journal.h"
#include "app/toolkit/file_io.h"
#include "match/past_index.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace {

// Thousands of matches of a tournament take a few megabytes.
constexpr std::size_t IndexCap = std::size_t{64} << 20;

// What tells a file from its earlier self: writing to it moves the change time, putting another
// file in its place changes the inode. With `regular` false the other fields stay zero and are not
// looked at.
struct FileState {
    bool regular = false;
    std::int64_t size = 0;
    std::int64_t changedNs = 0;
    std::uint64_t inode = 0;
};

struct Found {
    std::string name;  // as the file system spells it
    match::JournalNameKey key;
    FileState state;
};

// A journal, or a record set aside as unreadable: "*.journal", "*.journal.unreadable*".
bool isJournalName(std::string_view name)
{
    // The size test refuses a bare ".journal", which has nothing before the ending.
    constexpr std::string_view Journal = ".journal";
    if (name.size() > Journal.size() && name.ends_with(Journal))
        return true;
    // "a.journal.unreadable2" is found at 1 and accepted; a bare ".journal.unreadable" is found at
    // 0 and refused.
    const std::size_t aside = name.rfind(".journal.unreadable");
    return aside != std::string_view::npos && aside > 0;
}

// Read straight from the folder: thousands of entries, each stat'ed once.
std::vector<Found> journalsIn(int folder)
{
    std::vector<Found> found;
    // Opened anew through ".", because closedir closes the descriptor that fdopendir took over,
    // and the caller still needs `folder`.
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listing < 0 ? nullptr : ::fdopendir(listing);
    if (!dir) {
        // When fdopendir fails, the descriptor still belongs to this function.
        if (listing >= 0)
            ::close(listing);
        return found;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!isJournalName(name))
            continue;
        // The name is copied, as the entry may be overwritten by the next readdir.
        Found journal{std::string(name), match::KeyOfJournalName(name), {}};
        struct stat info {};
        // A link is not followed, so it counts as not regular. Such entries are listed all the
        // same, but their contents are not read.
        if (::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)) {
            journal.state.regular = true;
            journal.state.size = info.st_size;
            // Seconds and nanoseconds in one number: 2 s and 5 ns give 2000000005.
            journal.state.changedNs = static_cast<std::int64_t>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
            journal.state.inode = info.st_ino;
        }
        found.push_back(std::move(journal));
    }
    ::closedir(dir);
    return found;
}

// As JournalHold::heldElsewhere, without a path to build for each of thousands of files.
bool heldElsewhere(int folder, const std::string& name)
{
    // O_NONBLOCK keeps the open from waiting if a pipe has taken the name since the stat.
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool held = JournalHold::heldElsewhere(fd);
    ::close(fd);
    return held;
}

}  // namespace

PastJournals::PastJournals(QString folder) : folder_(std::move(folder)) {}

QString PastJournals::indexPath() const
{
    return QDir(folder_).filePath(QString::fromLatin1(match::PastIndexName.data(),
                                                      static_cast<qsizetype>(match::PastIndexName.size())));
}

std::vector<PastJournals::Listed> PastJournals::list(const QString& except) const
{
    std::vector<Listed> listed;
    const int folder = ::open(QFile::encodeName(folder_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return listed;
    std::vector<Found> found = journalsIn(folder);
    // When neither key is newer than the other, the greater name comes first, so the order does
    // not depend on how the folder was read.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (match::NewerFirst(a.key, b.key) || match::NewerFirst(b.key, a.key))
            return match::NewerFirst(a.key, b.key);
        return a.name > b.name;
    });

    std::unordered_map<std::string, match::IndexedJournal> indexed;
    const toolkit::FileContents indexFile = toolkit::ReadWholeFile(indexPath(), IndexCap);
    // A missing, too large or undecodable index leaves the map empty, and every regular journal is
    // read.
    if (indexFile.status == toolkit::ReadStatus::Ok) {
        if (auto journals = match::DecodePastIndex(indexFile.bytes)) {
            indexed.reserve(journals->size());
            for (match::IndexedJournal& journal : *journals) {
                // Copied first, because the journal itself is moved from in the next statement.
                std::string name = journal.fileName;
                indexed.emplace(std::move(name), std::move(journal));
            }
        }
    }

    const QDir dir(folder_);
    const QByteArray exceptName = except.isEmpty() ? QByteArray() : QFile::encodeName(QFileInfo(except).fileName());
    // A file of the same name in another folder must not pass for the excepted journal.
    const bool exceptHere = !except.isEmpty() && QFileInfo(except).absolutePath() == QFileInfo(folder_).absoluteFilePath();
    bool changed = false;
    std::size_t kept = 0;
    listed.reserve(found.size());
    for (const Found& journal : found) {
        Listed entry;
        entry.fileName = QFile::decodeName(QByteArray::fromStdString(journal.name));
        entry.path = dir.filePath(entry.fileName);
        if (journal.state.regular) {
            const auto at = indexed.find(journal.name);
            // The stat was taken before any reading: a journal that grows in between is stored
            // with its older state, fails this test next time and is read again.
            if (at != indexed.end() && at->second.size == journal.state.size
                && at->second.changedNs == journal.state.changedNs && at->second.inode == journal.state.inode) {
                entry.match = std::move(at->second.match);
                ++kept;
            } else {
                const toolkit::FileContents file = toolkit::ReadWholeFile(entry.path, JournalCap);
                if (file.status == toolkit::ReadStatus::Ok)
                    entry.match = match::ReadPastMatch(file.bytes);
                changed = true;
            }
            // Only an unfinished match is asked about: what another copy may do with a finished
            // one it still shows (save its sheet, delete it) takes the lock itself.
            const bool mine = exceptHere && QByteArray::fromStdString(journal.name) == exceptName;
            if (entry.match.status == match::PastStatus::Open && !entry.match.closed && !mine)
                entry.heldElsewhere = heldElsewhere(folder, journal.name);
        }
        listed.push_back(std::move(entry));
    }
    ::close(folder);

    // `changed` misses journals that are gone. With 5 indexed and one deleted, `kept` is 4 and the
    // index is rewritten; with all 5 unchanged nothing is written.
    if (changed || kept != indexed.size()) {
        std::vector<match::IndexedJournal> index;
        index.reserve(found.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            const FileState& state = found[i].state;
            // `listed[i]` belongs to `found[i]`, since the loop above adds exactly one entry for
            // each file found.
            if (state.regular)
                index.push_back({found[i].name, state.size, state.changedNs, state.inode, listed[i].match});
        }
        static_cast<void>(toolkit::WriteWholeFile(indexPath(), match::EncodePastIndex(index)));
    }
    return listed;
}
