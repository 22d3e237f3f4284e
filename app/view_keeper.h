#pragma once
// What a resume brings back beside the match: the score sheet's scroll position and the
// keyboard focus. Neither is a press, and neither follows from the presses (the umpire drags
// the bar, a click moves the focus, a key does not), so they are written as the screen has
// them, after each press has been painted and whenever they change, into one small file beside
// the journals (".view", hidden: it is no record of the umpire's). It names the journal and the
// presses it was written after, and is applied only to that journal with exactly those presses:
// otherwise the resumed window stays as the match draws it.

#include <QObject>
#include <QString>

#include <string>

class JournalKeeper;
class MatchPanels;
class QWidget;

class ViewKeeper : public QObject {
    Q_OBJECT

public:
    // `window` is the umpire's, whose focus is kept.
    ViewKeeper(const JournalKeeper& keeper, MatchPanels& panels, QWidget& window, QObject* parent);

    // Writes from now on. Called once the journals' folder is known.
    void keep();
    // The match was resumed from its journal and drawn: the scroll and the focus put back.
    void restore();

    // The file, in the journals' folder; empty while no journal is kept.
    QString path() const;

protected:
    bool event(QEvent* event) override;

private:
    void postWrite();
    std::string stateNow() const;

    const JournalKeeper& keeper_;
    MatchPanels& panels_;
    QWidget& window_;
    bool writePosted_ = false;
    std::string written_;  // what the file was last given
};
