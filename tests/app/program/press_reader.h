#pragma once
// Presses read from standard input, one a line ("<n> <press> [item]"), each made on the
// window's real controls as the umpire makes it. Once the press is handled and the window has
// painted it, "done <n>" is printed; a press the window does not offer is printed as
// "refused <n> ...". The end of the input closes the program as a session's end does.
//
// "<n>! <press>" is the last press before a kill: once the window has painted it, "done <n>" is
// printed and the program runs nothing more, so that whatever the press left for later (the
// journal's sync, say) has not happened when the kill comes.
//
// Presses: toss, swap (ends), server <item>, receiver <item> (picked from the open list),
// love (ラブオールプレイ), L and R (the rally won by the left or right end), U (レット),
// save (the score sheet, from the menu); the official record's incident <kind 0..8> <court place
// 0..3> (through its dialog, answered by `dialogs`), resume and shuttle.

#include <QDateTime>
#include <QObject>
#include <QString>

class PrintingDialogs;
class TestWindow;
class QSocketNotifier;

class PressReader final : public QObject {
    Q_OBJECT

public:
    // `pressesMade`: how many presses of the match came before this start.
    PressReader(int pressesMade, PrintingDialogs& dialogs);

    // The clock of the program: a minute per press, so that every run of the same presses sees
    // the same times, whenever it is killed and started again.
    QDateTime now() const;

    // Starts reading; presses go to `window`.
    void drive(TestWindow& window);

private:
    void readInput();
    void handleLine(const QString& line);
    // Empty when made; otherwise why not.
    QString press(const QString& what, int item, int place);

    int pressesMade_ = 0;
    PrintingDialogs& dialogs_;
    TestWindow* window_ = nullptr;
    QSocketNotifier* notifier_ = nullptr;
    QByteArray pending_;
};
