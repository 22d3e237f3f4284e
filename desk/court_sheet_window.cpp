/*
 * Shows one court's score sheet by replaying its journal into a match session and letting the
 * summary and sheet panels draw from that session. The constructor places the labels and panels
 * once in a window of fixed size; showCourt then does the rest for each new journal. Before the
 * match has begun the panels are cleared, and only the heading, the players or the note of a
 * missing journal are filled in.
 */
#include "desk/court_sheet_window.h"

#include "app/match_texts.h"
#include "app/panels/name_width.h"
#include "app/panels/score_sheet_view.h"
#include "app/panels/summary_view.h"
#include "app/toolkit/fonts.h"
#include "desk/board/court_tile.h"
#include "desk/desk_texts.h"
#include "match/journal_replay.h"
#include "sheet/sheet_geometry.h"

#include <QLabel>

namespace {

// The umpire's window's client area, which the panels are placed in.
constexpr int ClientWidth = 772;
constexpr int ClientHeight = 496;
constexpr int DesignedLineHeight = 12;

}  // namespace

CourtSheetWindow::CourtSheetWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("courtSheetWindow"));
    setFixedSize(ClientWidth, ClientHeight);
    setFont(toolkit::UiFont(12));
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("sheetHeading"));
    heading_->setFont(toolkit::UiFont(20, true));
    heading_->setGeometry(16, 16, ClientWidth - 32, 32);
    players_ = new QLabel(this);
    players_->setObjectName(QStringLiteral("sheetPlayers"));
    players_->setFont(toolkit::UiFont(16));
    players_->setGeometry(16, 60, ClientWidth - 32, 60);
    players_->setWordWrap(true);
    none_ = new QLabel(desk::ui::NoJournal.toString(), this);
    none_->setGeometry(16, 220, ClientWidth - 32, 40);
    summary_ = new SummaryView(this);
    sheet_ = new ScoreSheetView(session_.sheet(), this);
    summary_->clearForMatch();
    sheet_->clearForMatch();
}

void CourtSheetWindow::showCourt(const std::string& court, const std::string& journal, const QString& heading)
{
    setWindowTitle(desk::ui::CourtSheetCaption.toString().arg(QString::fromStdString(court)));
    heading_->setText(heading);
    // The heading is already updated, as it can change while the journal does not. Replaying is
    // skipped only for a visible window; a hidden one is filled afresh.
    if (court == court_ && journal == journal_ && isVisible())
        return;
    court_ = court;
    journal_ = journal;
    // Replayed into a new session, so that no press lands on top of the match shown before.
    // Without a journal it stays blank.
    match::MatchSession replayed;
    // A journal that stops reading part way shows the match as far as it reads.
    if (!journal.empty())
        match::ReplayJournal(journal, replayed);
    // Assigned into the member, not put in its place: the sheet view was given this member's sheet
    // in the constructor.
    session_ = replayed;
    const match::MatchStep step = session_.step();
    const bool begun = step == match::MatchStep::RallyPlay || step == match::MatchStep::BetweenGames
        || step == match::MatchStep::MatchOver;
    none_->setVisible(journal.empty());
    const auto& names = session_.state().PlayerNames;
    players_->setText(journal.empty() ? QString() : PlayersText(names, session_.state().Discipline));
    if (!begun) {
        summary_->clearForMatch();
        sheet_->clearForMatch();
        return;
    }
    // The width for names follows the widest one in this match, so the geometry is made anew each
    // time and laid out before the sheet is refreshed and scrolled.
    const sheet::SheetGeometry geometry =
        sheet::MakeSheetGeometry(sheet::NameRoom(widestName(toolkit::UiFont(12), names)), DesignedLineHeight);
    summary_->layOut(names);
    summary_->showTable(session_.state().OneGameMatch);
    summary_->showSummary(session_.summary());
    summary_->show();
    sheet_->layOut(geometry, ClientWidth, ClientHeight);
    sheet_->refresh();
    // Scrolled as the umpire's sheet scrolled through the game's rallies.
    sheet_->scrollToStart();
    // Rallies count from 1 up to and including the current one; entry 0 of the log is not
    // followed.
    for (int rally = 1; rally <= session_.state().CurrentRally; ++rally)
        sheet_->followRally(session_.state().RallyLog[static_cast<std::size_t>(rally)]);
}
