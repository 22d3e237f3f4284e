#pragma once
// The toss and the set-up of each game, as far as "ラブオールプレイ": the ends, the first
// server and then his receiver before game 1; before a later game the server and receiver the
// rules propose, which the umpire may change.

#include "engine/game_start.h"

#include <QObject>

#include <cstdint>
#include <vector>

class MatchPanels;
class RosterFiles;
class SettingsStore;
struct WindowEnvironment;

namespace match {
class MatchSession;
}  // namespace match

class GameSetupFlow : public QObject {
    Q_OBJECT

public:
    GameSetupFlow(match::MatchSession& session, MatchPanels& panels, const SettingsStore& settings,
                  const RosterFiles& rosterFiles, const WindowEnvironment& environment, QObject* parent);

    // "トス": the entry fixed as the match's players, then the first server asked for.
    void toss();
    // The entry fixed as the match's players, its court and officials offered again: the toss
    // as far as a walkover needs it.
    void fixPlayers();
    void swapEnds();
    void serverPicked();
    void receiverPicked();
    void oneGameMatchToggled();

    // The engine has already advanced to the next game: its set-up, proposed, between games.
    void setUpNextGame();
    // What the set-up boxes hold at "ラブオールプレイ" of a later game.
    engine::Choice serverChoice();
    engine::Choice receiverChoice();

    // A resumed match at the toss: the set-up with the picks made so far.
    void showResumedToss();
    // A resumed match between games, its set-up shown: the picks made since the game ended,
    // over the proposal.
    void showResumedPicks();

signals:
    // The entry has become the match's players (at the toss, or at a walkover).
    void playersFixed();

private:
    void prepareGameSetup();
    // The server's opponents, for the umpire to pick the first receiver from.
    void offerReceivers(std::uint8_t server);

    match::MatchSession& session_;
    MatchPanels& panels_;
    const SettingsStore& settings_;
    const RosterFiles& rosterFiles_;
    const WindowEnvironment& environment_;
    // The players the items of the server and receiver boxes stand for, in list order.
    std::vector<std::uint8_t> serverPlayers_;
    std::vector<std::uint8_t> receiverPlayers_;
};
