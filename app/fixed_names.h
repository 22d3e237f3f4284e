#pragma once
// "表示 → 名前を固定": once a game passes about 40 rallies the sheet scrolls and its names column
// scrolls away with it; fixed, the names stay at the left while the rallies scroll under them.
// Off by default, remembered in the settings.

#include <QObject>

class MatchPanels;
class SettingsStore;
class QAction;

namespace match {
class MatchSession;
}  // namespace match

class FixedNames : public QObject {
    Q_OBJECT

public:
    FixedNames(const match::MatchSession& session, MatchPanels& panels, SettingsStore& settings, QObject* parent);

    QAction* fixedNamesAction() const { return fixedNamesAction_; }

    // Once the settings are read: the names fixed as they were left.
    void setUp();

private:
    void fix(bool fixed);

    const match::MatchSession& session_;
    MatchPanels& panels_;
    SettingsStore& settings_;
    QAction* fixedNamesAction_ = nullptr;
};
