#pragma once
// The set-up of a game: the first server and receiver (and the ends) before game 1, the
// proposed server and receiver before a later game, "ラブオールプレイ" and, before game 1,
// abandoning the match.

#include "app/toolkit/panel.h"

#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace toolkit {
class ComboBox;
}  // namespace toolkit

class GameSetupPanel : public toolkit::Panel {
    Q_OBJECT

public:
    explicit GameSetupPanel(QWidget* parent);

    toolkit::ComboBox* serverBox() const { return serverBox_; }
    toolkit::ComboBox* receiverBox() const { return receiverBox_; }
    QPushButton* swapEndsButton() const { return swapEndsButton_; }
    QPushButton* loveAllPlayButton() const { return loveAllPlayButton_; }
    QPushButton* abandonButton() const { return abandonButton_; }
    QLabel* serverCaption() const { return serverCaption_; }
    QLabel* receiverCaption() const { return receiverCaption_; }
    QLabel* brace() const { return brace_; }
    QLabel* changeServerHint() const { return changeServerHint_; }
    QLabel* chooseEndsLabel() const { return chooseEndsLabel_; }

    // Before game 1: the servers to pick from and the prompts; the receiver waits for a server.
    void askFirstServer(std::vector<std::string> servers, std::string serverPrompt,
                        std::string receiverPrompt);
    // The first server picked: the receivers to pick from, none picked yet, the receiver's
    // prompt shown again until one is.
    void askFirstReceiver(std::vector<std::string> receivers);
    // Singles: the server's opponent receives, shown in the closed box; love all can be pressed.
    void showFirstReceiver(const std::string& receiver);
    // Before game 2 or 3: the players who may serve and receive, the proposed ones picked.
    // Without a choice (singles) the boxes are closed and the hint to change them hidden.
    void proposeLaterGame(std::vector<std::string> servers, int serverItem,
                          std::vector<std::string> receivers, int receiverItem, bool choice = true);
    void enableLoveAllPlay() const;
    // Its top: under the player entry at the toss, under the summary between games.
    void placeAt(int top);

signals:
    void serverPicked();
    void receiverPicked();
    void swapEndsClicked();
    void loveAllPlayClicked();
    void abandonClicked();

private:
    // Shown before a later game only: the captions, and with a choice to make the brace and
    // the hint to change servers.
    void showLaterGameHints(bool show, bool choice = true);

    QLabel* serverCaption_ = nullptr;
    QLabel* receiverCaption_ = nullptr;
    toolkit::ComboBox* serverBox_ = nullptr;
    toolkit::ComboBox* receiverBox_ = nullptr;
    QLabel* brace_ = nullptr;
    QLabel* changeServerHint_ = nullptr;
    QPushButton* swapEndsButton_ = nullptr;
    QLabel* chooseEndsLabel_ = nullptr;
    QPushButton* loveAllPlayButton_ = nullptr;
    QPushButton* abandonButton_ = nullptr;
    std::string receiverPrompt_;
};
