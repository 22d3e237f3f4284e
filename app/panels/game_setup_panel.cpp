/*
 * Asks who serves and who receives before a game, and holds back the button that starts it until
 * the choice is made. Before the first game the path is askFirstServer, then askFirstReceiver or
 * showFirstReceiver; before a later one proposeLaterGame fills both boxes at once. The panel does
 * not go from step to step by itself: picks and presses leave as signals, and the owner answers
 * with the next call. The two kinds of set-up use the same space for different widgets, so each
 * one hides what belongs to the other.
 */
#include "app/panels/game_setup_panel.h"

#include "app/toolkit/controls.h"
#include "app/panels/colours.h"
#include "app/pictures/button_glyphs.h"
#include "app/toolkit/fonts.h"
#include "app/pictures/marks.h"
#include "app/screen_texts.h"
#include "app/toolkit/combo_box.h"

#include <QLabel>
#include <QPushButton>

#include <initializer_list>
#include <utility>

GameSetupPanel::GameSetupPanel(QWidget* parent) : toolkit::Panel(parent)
{
    setObjectName(QStringLiteral("gameSetup"));
    // The top, 177, is the first row below the player entry, which starts at 1 and is 176 high;
    // placeAt moves the panel later.
    setGeometry(1, 177, 769, 73);

    serverCaption_ = toolkit::MakeLabel(this, 96, 16, ui::Server);
    receiverCaption_ = toolkit::MakeLabel(this, 88, 40, ui::Receiver);
    serverCaption_->setObjectName(QStringLiteral("serverCaption"));
    receiverCaption_->setObjectName(QStringLiteral("receiverCaption"));
    serverBox_ = new toolkit::ComboBox(this);
    serverBox_->setGeometry(152, 12, 209, 20);
    serverBox_->setObjectName(QStringLiteral("serverBox"));
    receiverBox_ = new toolkit::ComboBox(this);
    receiverBox_->setGeometry(152, 36, 209, 20);
    receiverBox_->setObjectName(QStringLiteral("receiverBox"));
    for (toolkit::ComboBox* box : {serverBox_, receiverBox_}) {
        box->setFont(toolkit::UiFont(12));
        // Only a pick from the list names a player: a typed name could name the wrong pair.
        box->SetPickOnly(true);
    }
    brace_ = toolkit::MakePicture(this, 364, 20, pictures::Brace());
    brace_->setObjectName(QStringLiteral("brace"));
    changeServerHint_ = new QLabel(ui::ChangeServerHint.toString(), this);
    changeServerHint_->setObjectName(QStringLiteral("changeServerHint"));
    // The hint overlaps the swap button, and the receiver's caption overlaps the abandon button.
    // They must not be shown together, which askFirstServer and proposeLaterGame see to.
    changeServerHint_->setGeometry(376, 24, 151, 24);
    changeServerHint_->setWordWrap(true);

    swapEndsButton_ = new QPushButton(this);
    swapEndsButton_->setObjectName(QStringLiteral("swapEndsButton"));
    swapEndsButton_->setGeometry(384, 12, 153, 25);

    chooseEndsLabel_ = toolkit::MakeLabel(this, 404, 44, ui::ChooseEnds);
    chooseEndsLabel_->setObjectName(QStringLiteral("chooseEndsLabel"));
    chooseEndsLabel_->setFont(toolkit::UiFont(12));

    loveAllPlayButton_ = toolkit::MakeButton(this, "loveAllPlayButton", {584, 27, 177, 34}, ui::LoveAllPlay, toolkit::UiFont(16, true),
                                    pictures::OkGlyph());
    toolkit::SetTextColor(loveAllPlayButton_, colours::Teal);
    loveAllPlayButton_->setDefault(true);  // what Enter presses at a game's start
    toolkit::ShowFocusFrameOnProgramFocus(loveAllPlayButton_);
    abandonButton_ = toolkit::MakeButton(this, "abandonButton", {16, 36, 113, 25}, ui::AbandonMatch, toolkit::UiFont(15),
                                pictures::NoGlyph());
    toolkit::SetTextColor(abandonButton_, colours::Purple);

    connect(serverBox_, &toolkit::ComboBox::changed, this, &GameSetupPanel::serverPicked);
    connect(receiverBox_, &toolkit::ComboBox::changed, this, &GameSetupPanel::receiverPicked);
    connect(swapEndsButton_, &QPushButton::clicked, this, &GameSetupPanel::swapEndsClicked);
    connect(loveAllPlayButton_, &QPushButton::clicked, this, &GameSetupPanel::loveAllPlayClicked);
    connect(abandonButton_, &QPushButton::clicked, this, &GameSetupPanel::abandonClicked);
}

// No item is picked, so the box shows the prompt instead of a name. The receiver's prompt is kept
// in receiverPrompt_ because askFirstReceiver needs it again.
void GameSetupPanel::askFirstServer(std::vector<std::string> servers, std::string serverPrompt,
                                    std::string receiverPrompt)
{
    serverBox_->SetItems(std::move(servers));
    serverBox_->SetText(std::move(serverPrompt));
    receiverPrompt_ = std::move(receiverPrompt);
    receiverBox_->SetItems({});
    receiverBox_->SetText(receiverPrompt_);
    serverBox_->setEnabled(true);
    receiverBox_->setEnabled(false);
    loveAllPlayButton_->setEnabled(false);
    if (swapEndsButton_->icon().isNull()) {
        // Drawn when first needed: the button is hidden at start, and the picture has text.
        const QPixmap swap = pictures::SwapEnds();
        // The icon size is set to that of the picture, since Qt would otherwise scale a larger one
        // down to the style's default. The null check above makes this happen once.
        swapEndsButton_->setIcon(swap);
        swapEndsButton_->setIconSize(swap.size());
    }
    swapEndsButton_->show();
    chooseEndsLabel_->show();
    abandonButton_->show();
    // With the first argument false all four hints are hidden, whatever the default of the second.
    showLaterGameHints(false);
}

// This may run again when another server is picked: the earlier receiver is dropped and the start
// closed, so a game cannot begin with a receiver chosen for the previous server.
void GameSetupPanel::askFirstReceiver(std::vector<std::string> receivers)
{
    receiverBox_->SetItems(std::move(receivers));
    // No receiver is picked: an empty box looked as if the list had lost its names.
    receiverBox_->SetText(receiverPrompt_);
    receiverBox_->setEnabled(true);
    loveAllPlayButton_->setEnabled(false);
}

// The only possible receiver is put in as a list of one and picked, so the box holds a real item
// and not just a text. Nothing is left to choose, so the start opens at once.
void GameSetupPanel::showFirstReceiver(const std::string& receiver)
{
    receiverBox_->SetItems({receiver});
    receiverBox_->SetItemIndex(0);
    receiverBox_->setEnabled(false);
    loveAllPlayButton_->setEnabled(true);
}

// The indices count from 0 in the lists passed with them. The start button keeps the state it had;
// enableLoveAllPlay is the call that opens it.
void GameSetupPanel::proposeLaterGame(std::vector<std::string> servers, int serverItem,
                                      std::vector<std::string> receivers, int receiverItem, bool choice)
{
    serverBox_->Clear();
    serverBox_->SetItems(std::move(servers));
    serverBox_->SetItemIndex(serverItem);
    receiverBox_->Clear();
    receiverBox_->SetItems(std::move(receivers));
    receiverBox_->SetItemIndex(receiverItem);
    serverBox_->setEnabled(choice);
    receiverBox_->setEnabled(choice);
    swapEndsButton_->hide();
    chooseEndsLabel_->hide();
    abandonButton_->hide();
    showLaterGameHints(true, choice);
}

// Can be const because only the button changes, not the panel's own members.
void GameSetupPanel::enableLoveAllPlay() const { loveAllPlayButton_->setEnabled(true); }

void GameSetupPanel::placeAt(int top) { move(x(), top); }

// The captions depend on `show` alone, the brace and the hint on both: (true, false) leaves the
// captions beside closed boxes and hides the rest.
void GameSetupPanel::showLaterGameHints(bool show, bool choice)
{
    for (QWidget* w : std::initializer_list<QWidget*>{serverCaption_, receiverCaption_})
        w->setVisible(show);
    for (QWidget* w : std::initializer_list<QWidget*>{brace_, changeServerHint_})
        w->setVisible(show && choice);
}
