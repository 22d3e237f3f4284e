#pragma once
// "オプション → 残り20秒を知らせる": in every interval countdown, at 20 seconds left, a beep and
// the countdown marked to the end, so that the umpire calls "20秒". Off by default; kept in the
// settings file once turned on.

#include <QObject>

class MatchPanels;
class SettingsStore;
class QAction;

namespace match {
class MatchSession;
}  // namespace match

class TwentySecondCall : public QObject {
    Q_OBJECT

public:
    TwentySecondCall(const match::MatchSession& session, MatchPanels& panels, SettingsStore& settings,
                     QObject* parent);

    QAction* action() const { return action_; }
    // The item ticked as the settings read at start-up say.
    void showSetting();

    // A second of the countdown was shown: from 20 seconds left it is marked, and at 20 it
    // beeps.
    void countdownTicked();

private:
    const match::MatchSession& session_;
    MatchPanels& panels_;
    SettingsStore& settings_;
    QAction* action_ = nullptr;
};
