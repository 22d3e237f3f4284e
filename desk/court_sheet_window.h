#pragma once
// A court's score sheet as its umpire sees it, read-only: the summary table and the sheet's
// grid drawn by the umpire's own panels from the court's retained journal, replayed under the
// rules, and drawn again whenever the journal moves on.

#include "match/match_session.h"

#include <QWidget>

#include <string>

class QLabel;
class ScoreSheetView;
class SummaryView;

class CourtSheetWindow : public QWidget {
    Q_OBJECT

public:
    explicit CourtSheetWindow(QWidget* parent = nullptr);

    const std::string& court() const { return court_; }
    // The court's journal as the broker retains it (empty: none); `heading` says where the
    // match stands.
    void showCourt(const std::string& court, const std::string& journal, const QString& heading);

    const match::MatchSession& session() const { return session_; }
    ScoreSheetView* sheetView() const { return sheet_; }
    SummaryView* summaryView() const { return summary_; }
    QLabel* headingLabel() const { return heading_; }

private:
    std::string court_;
    std::string journal_;
    match::MatchSession session_;  // the sheet view draws its sheet: it lives as long as the view
    QLabel* heading_ = nullptr;
    QLabel* players_ = nullptr;
    QLabel* none_ = nullptr;
    SummaryView* summary_ = nullptr;
    ScoreSheetView* sheet_ = nullptr;
};
