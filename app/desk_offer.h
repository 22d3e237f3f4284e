#pragma once
// The next match the tournament's desk offers this court, at the player entry: one press on
// "取り込む" fills the entry with its players and teams, and its number in the order of play
// goes into the match's journal at the toss. A court never takes a match by itself.

#include "engine/discipline.h"
#include "match/match_step.h"
#include "tournament/next_match.h"

#include <QObject>

#include <optional>
#include <string>

class MatchPanels;
struct WindowEnvironment;

namespace match {
class MatchSession;
}  // namespace match

class DeskOffer : public QObject {
    Q_OBJECT

public:
    DeskOffer(match::MatchSession& session, MatchPanels& panels, const WindowEnvironment& environment,
              QObject* parent);

    void offered(const std::optional<tournament::NextMatch>& next);
    void stepShown();
    // The players are fixed, at the toss or a walkover: a match taken from the desk gets its number.
    void playersFixed();
    // A fresh match, or another resumed: what was taken for the entry is gone with the entry.
    void freshMatch();

signals:
    // A match taken is entered in its own discipline, chosen before its players fill the boxes.
    void disciplineTaken(engine::Discipline discipline);

private:
    void take();
    void show();

    match::MatchSession& session_;
    MatchPanels& panels_;
    const WindowEnvironment& environment_;
    std::optional<tournament::NextMatch> offer_;
    std::string taken_;   // the number of the match taken, until its toss
    std::string played_;  // the number of the latest match tossed here: not offered again
};
