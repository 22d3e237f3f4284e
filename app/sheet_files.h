#pragma once
// The score sheet's files: "スコアシートを保存" (the tab-separated text file), the sheet as a PDF
// file and on paper, and the match file ("試合データを書き出す"), of the match on the screen
// from the menu, and of a past match for the list of past matches.

#include "engine/match_state.h"
#include "journal/journal_entry.h"
#include "match/match_step.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class JournalKeeper;
class SettingsStore;
struct SheetPage;
struct WindowEnvironment;
class QAction;

namespace match {
class MatchSession;
}  // namespace match

class SheetFiles : public QObject {
    Q_OBJECT

public:
    SheetFiles(match::MatchSession& session, const JournalKeeper& keeper, SettingsStore& settings,
               const WindowEnvironment& environment, QObject* parent);

    // Open at the match's end; the PDF, the printing and the match file are open exactly when
    // the sheet's save is.
    QAction* saveScoreSheetAction() const { return saveScoreSheetAction_; }
    QAction* saveSheetPdfAction() const { return saveSheetPdfAction_; }
    QAction* printSheetAction() const { return printSheetAction_; }
    QAction* exportMatchAction() const { return exportMatchAction_; }

    void stepShown(match::MatchStep step);

    // The save dialog and the file write of the score sheet `bytes` of a match that started
    // at `start`; `saved` is called once the file is written.
    void writeScoreSheet(const std::string& bytes, const engine::LocalDateTime& start,
                         const std::function<void()>& saved);
    void writeSheetPdf(const SheetPage& page, const engine::LocalDateTime& start);
    void printSheetPage(const SheetPage& page);
    // The match file of `presses` through the save dialog, named after the match's start.
    void exportMatch(const std::vector<journal::Entry>& presses, const engine::LocalDateTime& start);

private:
    void saveScoreSheet();
    // Where the save dialogs open.
    QString sheetFolder() const;

    match::MatchSession& session_;
    const JournalKeeper& keeper_;
    SettingsStore& settings_;
    const WindowEnvironment& environment_;
    QAction* saveScoreSheetAction_ = nullptr;
    QAction* saveSheetPdfAction_ = nullptr;
    QAction* printSheetAction_ = nullptr;
    QAction* exportMatchAction_ = nullptr;
};
