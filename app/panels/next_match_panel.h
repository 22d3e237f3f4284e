#pragma once
// Below the player entry: the next match the tournament's desk sent this court, with the button
// that fills the entry with it. Shown only while the players are entered and the desk offers
// one.

#include "app/toolkit/panel.h"

#include <QString>

class QLabel;
class QPushButton;

class NextMatchPanel : public toolkit::Panel {
    Q_OBJECT

public:
    explicit NextMatchPanel(QWidget* parent);

    QLabel* offerLabel() const { return offerLabel_; }
    QLabel* detailLabel() const { return detailLabel_; }
    QPushButton* takeButton() const { return takeButton_; }

    // "A・B 対 C・D", and below it the match's number, event and teams.
    void showOffer(const QString& players, const QString& detail);

signals:
    void takeClicked();

private:
    QLabel* offerLabel_ = nullptr;
    QLabel* detailLabel_ = nullptr;
    QPushButton* takeButton_ = nullptr;
};
