#pragma once
// The court seen from the umpire's chair during the rallies: the four players' names on their
// service courts, the serve block and arrow, both scores, the call, the change-of-ends notice and
// the buttons of a rally.

#include "app/toolkit/panel.h"
#include "engine/match_state.h"
#include "engine/rally.h"

#include <QRect>

#include <array>
#include <string>

class QLabel;
class QPushButton;
class QTimer;

class CourtView : public toolkit::Panel {
    Q_OBJECT

public:
    // Its place in the client area, made or not yet.
    static constexpr QRect Place{1, 1, 769, 204};

    explicit CourtView(QWidget* parent);

    QLabel* nameLabel(engine::Court court) const { return nameLabels_[court]; }
    QLabel* serveArrow(engine::Court court) const { return serveArrows_[court]; }
    QLabel* serveBlock() const { return serveBlock_; }
    QLabel* courtPicture() const { return courtPicture_; }
    toolkit::Panel* leftScore() const { return leftScore_; }
    toolkit::Panel* rightScore() const { return rightScore_; }
    QLabel* callLabel() const { return callLabel_; }
    QLabel* changeEndsNotice() const { return changeEndsNotice_; }
    QPushButton* leftWinsButton() const { return leftWinsButton_; }
    QPushButton* rightWinsButton() const { return rightWinsButton_; }
    QPushButton* undoButton() const { return undoButton_; }
    QPushButton* abandonButton() const { return abandonButton_; }
    QPushButton* nextMatchButton() const { return nextMatchButton_; }

    // A new match: marks, call, notice and "次の試合" hidden, the name labels on their courts.
    void clearForMatch();
    // A game starts: the rally buttons open, undo waits for a rally, the call is empty.
    void openGame();
    // Record `rally` of the current game: names on their courts, the serve marks, the scores.
    void showRecord(const engine::RallyRecord& record, const std::array<std::string, 4>& names,
                    int rally);
    void showCall(const std::string& call);
    // The countdown's text, where the call stands, without showing it again.
    void showCountdown(const std::string& caption);
    void hideCall();
    void clearCall();
    void showChangeEnds();
    void hideChangeEnds();
    // The game is over: no serve marks, no rally buttons.
    void closeGame();
    void showMatchOver();
    // A rally press ignored as a bounce: the court flashes briefly.
    void flashIgnored();
    // The flash's frame over the court; null until the first flash.
    QWidget* ignoredFlash() const { return ignoredFlash_; }

signals:
    void rallyWon(engine::Side side);
    void undoClicked();
    void abandonClicked();
    void nextMatchClicked();

private:
    void placeCall();

    QLabel* courtPicture_ = nullptr;
    QLabel* serveBlock_ = nullptr;
    std::array<QLabel*, 4> nameLabels_{};   // by engine::Court
    QLabel* callLabel_ = nullptr;
    std::array<QLabel*, 4> serveArrows_{};  // by engine::Court
    QLabel* changeEndsNotice_ = nullptr;
    toolkit::Panel* leftScore_ = nullptr;
    toolkit::Panel* rightScore_ = nullptr;
    QPushButton* abandonButton_ = nullptr;
    QPushButton* undoButton_ = nullptr;
    QPushButton* leftWinsButton_ = nullptr;
    QPushButton* rightWinsButton_ = nullptr;
    QPushButton* nextMatchButton_ = nullptr;
    QWidget* ignoredFlash_ = nullptr;
    QTimer* flashTimer_ = nullptr;
};
