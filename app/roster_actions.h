#pragma once
// The roster from the "オプション" menu: another roster file chosen, the roster edited, and at a
// match's end the names typed for it offered to the roster. A fresh match reads the roster
// again and fills the pickers; once a game has begun the roster stays as it is.

#include <QObject>

class MatchPanels;
class RosterEditorDialog;
class RosterFiles;
class SaveNamesDialog;
class SettingsStore;
class QAction;
class QWidget;

namespace toolkit {
class Dialogs;
}  // namespace toolkit

namespace match {
class MatchSession;
}  // namespace match

class RosterActions : public QObject {
    Q_OBJECT

public:
    // The dialogs belong to `window`.
    RosterActions(const match::MatchSession& session, MatchPanels& panels, SettingsStore& settings,
                  RosterFiles& rosterFiles, toolkit::Dialogs& dialogs, QWidget& window, QObject* parent);

    QAction* chooseRosterAction() const { return chooseRosterAction_; }
    QAction* editRosterAction() const { return editRosterAction_; }

    // A fresh match: the roster file read again, parsed, and the pickers refilled. The editor
    // stays off while the file is read, and after a read that failed.
    void freshMatch();
    // The toss shown again (a walkover taken back): the roster may be chosen and edited.
    void tossReopened();
    // The roster is fixed for the match under way.
    void matchUnderway();
    // The names typed for the match (as the toss fixed them) offered to the roster, once per
    // match: a match end taken back and played again does not ask a second time.
    void offerTypedNames();

signals:
    // Another roster was chosen or the roster was written: a fresh match must show it.
    void rosterChanged();

private:
    void chooseRoster();
    // The roster file rewritten from the editor's grid. When it is not written, the match being
    // set up stays as it was.
    void editRoster();

    const match::MatchSession& session_;
    MatchPanels& panels_;
    SettingsStore& settings_;
    RosterFiles& rosterFiles_;
    toolkit::Dialogs& dialogs_;
    QWidget& window_;
    QAction* chooseRosterAction_ = nullptr;
    QAction* editRosterAction_ = nullptr;
    // Made when first needed, and kept, so that each opens as the user left it.
    SaveNamesDialog* saveNamesDialog_ = nullptr;
    RosterEditorDialog* rosterEditorDialog_ = nullptr;
    bool namesOffered_ = false;
};
