/*
 * Keeps a five-line text file in step with the screen and reads it back on a resume. A recorded
 * press, a scroll or a focus change posts one late event; when it arrives, the state is read
 * afresh and written only if it differs from the last text written. Restoring parses the file
 * strictly, matches the journal's name and the number of presses, and only then touches the
 * window. The focus is stored as a path of object names, so a renamed widget is no longer found
 * from an older file.
 */
#include "app/view_keeper.h"

#include "app/journal_keeper.h"
#include "app/match_journal.h"
#include "app/match_panels.h"
#include "app/panels/score_sheet_view.h"
#include "app/toolkit/file_io.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>

#include <charconv>
#include <optional>
#include <string_view>

namespace {

// After the journal's sync, which waits behind the paint and the scoreboard.
const QEvent::Type WriteView = static_cast<QEvent::Type>(QEvent::User + 3);
constexpr std::size_t ViewFileCap = 4096;
// Compared whole on reading: a file with any other first line is ignored.
constexpr std::string_view Header = "sukoran-view 1";

struct ViewState {
    std::string journal;  // the journal's file name
    std::size_t presses = 0;
    int scroll = 0;
    std::string focus;  // the object names from the window down to the focused control
};

std::string BytesOf(const ViewState& v)
{
    return std::string(Header) + "\njournal " + v.journal + "\npresses " + std::to_string(v.presses) + "\nscroll "
        + std::to_string(v.scroll) + "\nfocus " + v.focus + "\n";
}

// Only a file this program wrote: every line in place, nothing else in it.
std::optional<ViewState> StateOf(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        // The last line needs its '\n' too, so a file cut off in the middle of a line is refused.
        if (end == std::string_view::npos)
            return std::nullopt;
        lines.push_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 1);
    }
    const auto field = [&lines](std::size_t i, std::string_view key) -> std::optional<std::string_view> {
        // One more than the key's length takes in the blank: "scroll 12" gives "12". "focus "
        // gives an empty text, which is valid and means that no named control had the focus.
        if (i >= lines.size() || lines[i].substr(0, key.size() + 1) != std::string(key) + " ")
            return std::nullopt;
        return lines[i].substr(key.size() + 1);
    };
    const auto number = [](std::optional<std::string_view> text) -> std::optional<long long> {
        long long value = 0;
        if (!text || text->empty())
            return std::nullopt;
        // from_chars stops at the first character it cannot use, so the end is checked as well:
        // "12x" is refused, and "-3" by its sign.
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
        if (error != std::errc() || end != text->data() + text->size() || value < 0)
            return std::nullopt;
        return value;
    };
    const auto journal = field(1, "journal");
    const auto presses = number(field(2, "presses"));
    const auto scroll = number(field(3, "scroll"));
    const auto focus = field(4, "focus");
    // The number of lines is tested before lines[0] is read, as an empty file has none. The limit
    // on the scroll, 1048576, keeps the cast to int below exact.
    if (lines.size() != 5 || lines[0] != Header || !journal || !presses || !scroll || !focus || *scroll > 1 << 20)
        return std::nullopt;
    return ViewState{std::string(*journal), static_cast<std::size_t>(*presses), static_cast<int>(*scroll),
                     std::string(*focus)};
}

// "court/rightWinsButton": the named widgets from the window down, the unnamed ones left out.
QString PathOf(const QWidget* widget, const QWidget& window)
{
    QStringList names;
    // The window's own name is left out. A null widget, or one with no name on the way up, gives
    // an empty path.
    for (; widget != nullptr && widget != &window; widget = widget->parentWidget()) {
        if (!widget->objectName().isEmpty())
            names.prepend(widget->objectName());
    }
    return names.join(QLatin1Char('/'));
}

QWidget* WidgetAt(const QWidget& window, const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    // The last part of the path finds the candidates; the whole path then decides, since two
    // panels may each have a control of the same name.
    for (QWidget* widget : window.findChildren<QWidget*>(path.section(QLatin1Char('/'), -1))) {
        if (PathOf(widget, window) == path)
            return widget;
    }
    return nullptr;
}

}  // namespace

ViewKeeper::ViewKeeper(const JournalKeeper& keeper, MatchPanels& panels, QWidget& window, QObject* parent)
    : QObject(parent), keeper_(keeper), panels_(panels), window_(window)
{
}

void ViewKeeper::keep()
{
    // Without a journal nothing is connected, and calling this before there is one would leave the
    // view unwritten.
    if (!keeper_.journal())
        return;
    connect(&keeper_, &JournalKeeper::recorded, this, &ViewKeeper::postWrite);
    connect(panels_.sheet()->scrollBar(), &QScrollBar::valueChanged, this, &ViewKeeper::postWrite);
    // The focus going to another window, or to none, is passed over, so opening a dialog causes no
    // write.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && now->window() == &window_)
            postWrite();
    });
}

QString ViewKeeper::path() const
{
    return keeper_.journal() ? QDir(keeper_.journal()->folder()).filePath(QStringLiteral(".view")) : QString();
}

void ViewKeeper::postWrite()
{
    // One event stands for all changes until it is delivered: dragging the bar through fifty
    // values before then costs one write.
    if (writePosted_)
        return;
    writePosted_ = true;
    // Qt delivers posted events of higher priority first, and this one's is -4. The queue takes
    // over the event and deletes it.
    QCoreApplication::postEvent(this, new QEvent(WriteView), Qt::LowEventPriority - 3);
}

std::string ViewKeeper::stateNow() const
{
    const QString journal = keeper_.journal() ? keeper_.journal()->path() : QString();
    if (journal.isEmpty())
        return {};
    // The window remembers its focused child even while another window is active, so this holds
    // then too.
    const QWidget* focused = window_.focusWidget();
    return BytesOf({QFileInfo(journal).fileName().toStdString(), keeper_.presses().size(),
                    panels_.sheet()->scrollBar()->value(), PathOf(focused, window_).toStdString()});
}

bool ViewKeeper::event(QEvent* event)
{
    if (event->type() != WriteView)
        return QObject::event(event);
    // Cleared before the work, so that a change from here on can post the next write.
    writePosted_ = false;
    const std::string bytes = stateNow();
    // Not the umpire's file: one that cannot be written is tried again at the next change.
    if (!bytes.empty() && bytes != written_ && toolkit::WriteWholeFile(path(), bytes))
        written_ = bytes;
    return true;
}

void ViewKeeper::restore()
{
    const MatchJournal* journal = keeper_.journal();
    if (!journal || journal->path().isEmpty())
        return;
    const toolkit::FileContents file = toolkit::ReadWholeFile(path(), ViewFileCap);
    const std::optional<ViewState> kept = file.status == toolkit::ReadStatus::Ok ? StateOf(file.bytes) : std::nullopt;
    // The file may be behind the journal: written after 41 presses, it is ignored when the journal
    // holds 42.
    if (!kept || kept->journal != QFileInfo(journal->path()).fileName().toStdString()
        || kept->presses != keeper_.presses().size())
        return;
    // The scroll bar itself limits the value to its range, should the sheet now be shorter.
    panels_.sheet()->scrollBar()->setValue(kept->scroll);
    QWidget* focused = WidgetAt(window_, QString::fromStdString(kept->focus));
    // isVisibleTo asks whether the control would show once the window does, so this works before
    // the window is on the screen.
    if (focused && focused->isVisibleTo(&window_) && focused->isEnabled() && focused->focusPolicy() != Qt::NoFocus)
        focused->setFocus();
}
