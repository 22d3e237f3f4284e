/*
 * Draws the court during a match and turns presses of its buttons into signals; it counts no
 * points itself and only shows the records it is given. The constructor makes the child widgets,
 * and the other methods show, hide, move or relabel them. clearForMatch prepares a match, openGame
 * and closeGame enclose a game, and showRecord draws one state of it. openGame has to come before
 * the first showRecord of a game, because it closes undo and showRecord opens it. The call and the
 * countdown share one label, so each text replaces the other.
 */
#include "app/panels/court_view.h"

#include "app/toolkit/controls.h"
#include "app/panels/colours.h"
#include "app/pictures/button_glyphs.h"
#include "app/pictures/court.h"
#include "app/toolkit/fonts.h"
#include "app/pictures/serve_arrows.h"
#include "app/screen_texts.h"
#include "sheet/court_layout.h"
#include "text/cp932.h"

#include <QLabel>
#include <QFrame>
#include <QPushButton>
#include <QTimer>

namespace {

// Top left corner of the call label in the panel's coordinates; placeCall returns the label here
// after each new text.
constexpr int CallLeft = 546;
constexpr int CallTop = 12;
// Every serve arrow is drawn at this place; each picture holds its arrow where it belongs.
constexpr QPoint ArrowPlace(304, 61);

// The name labels: centred, wrapped, each at the edge nearer the centre line.
QLabel* makeNameLabel(QWidget* parent, Qt::Alignment vertical, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(toolkit::UiFont(16, true));
    label->setAlignment(Qt::AlignHCenter | vertical);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// Qt stacks a later child above an earlier one, so the court picture is made first and the names,
// marks and scores are drawn over it.
CourtView::CourtView(QWidget* parent) : toolkit::Panel(parent)
{
    setObjectName(QStringLiteral("court"));
    setGeometry(Place);

    courtPicture_ = toolkit::MakePicture(this, sheet::CourtOrigin.x, sheet::CourtOrigin.y, pictures::Court());
    courtPicture_->setObjectName(QStringLiteral("courtPicture"));
    serveBlock_ = toolkit::MakePicture(this, 0, 0, pictures::ServeBlock());
    serveBlock_->setObjectName(QStringLiteral("serveBlock"));
    // LF and RB are aligned to the top, LB and RF to the bottom: the first two courts lie below
    // the centre line and the other two above it, so every name stays close to that line.
    nameLabels_[engine::LF] = makeNameLabel(this, Qt::AlignTop, "nameLabelLF");
    nameLabels_[engine::LB] = makeNameLabel(this, Qt::AlignBottom, "nameLabelLB");
    nameLabels_[engine::RF] = makeNameLabel(this, Qt::AlignBottom, "nameLabelRF");
    nameLabels_[engine::RB] = makeNameLabel(this, Qt::AlignTop, "nameLabelRB");

    callLabel_ = new QLabel(this);
    callLabel_->setObjectName(QStringLiteral("callLabel"));
    callLabel_->setFont(toolkit::UiFont(19, true));
    callLabel_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    toolkit::SetTextColor(callLabel_, colours::Red);

    const pictures::ServeArrowSet arrows = pictures::ServeArrows();
    serveArrows_[engine::LF] = toolkit::MakePicture(this, ArrowPlace.x(), ArrowPlace.y(), arrows.lf);
    serveArrows_[engine::LB] = toolkit::MakePicture(this, ArrowPlace.x(), ArrowPlace.y(), arrows.lb);
    serveArrows_[engine::RF] = toolkit::MakePicture(this, ArrowPlace.x(), ArrowPlace.y(), arrows.rf);
    serveArrows_[engine::RB] = toolkit::MakePicture(this, ArrowPlace.x(), ArrowPlace.y(), arrows.rb);
    serveArrows_[engine::LF]->setObjectName(QStringLiteral("serveArrowLF"));
    serveArrows_[engine::LB]->setObjectName(QStringLiteral("serveArrowLB"));
    serveArrows_[engine::RF]->setObjectName(QStringLiteral("serveArrowRF"));
    serveArrows_[engine::RB]->setObjectName(QStringLiteral("serveArrowRB"));

    changeEndsNotice_ = toolkit::MakeLabel(this, 560, 128, ui::ChangeEndsNotice);
    changeEndsNotice_->setObjectName(QStringLiteral("changeEndsNotice"));
    changeEndsNotice_->setFont(toolkit::UiFont(19, true));
    changeEndsNotice_->adjustSize();
    toolkit::SetTextColor(changeEndsNotice_, colours::Navy);

    // The loop runs over the addresses of the two members, so that it can store the new panels in
    // them.
    for (toolkit::Panel** score : {&leftScore_, &rightScore_}) {
        *score = new toolkit::Panel(this, toolkit::Panel::Bevel::Lowered, toolkit::Panel::Bevel::None, 3);
        (*score)->setColor(colours::White);
        (*score)->setFont(toolkit::UiFont(37));
    }
    leftScore_->setObjectName(QStringLiteral("leftScore"));
    rightScore_->setObjectName(QStringLiteral("rightScore"));
    leftScore_->setGeometry(160, 56, 57, 57);
    rightScore_->setGeometry(545, 56, 57, 57);

    abandonButton_ = toolkit::MakeButton(this, "abandonButton", {16, 16, 113, 25}, ui::AbandonMatch, toolkit::UiFont(15),
                                pictures::NoGlyph());
    toolkit::SetTextColor(abandonButton_, colours::Purple);
    undoButton_ = toolkit::MakeButton(this, "undoButton", {16, 160, 113, 33}, ui::Let, toolkit::UiFont(19, true),
                             pictures::AbortGlyph());
    // It takes the last rally back: a let leaves the score alone, so the name alone misleads.
    undoButton_->setToolTip(ui::LetTip.toString());
    leftWinsButton_ = toolkit::MakeButton(this, "leftWinsButton", {240, 160, 121, 33}, ui::LeftWins, toolkit::UiFont(21, true));
    rightWinsButton_ = toolkit::MakeButton(this, "rightWinsButton", {401, 160, 120, 33}, ui::RightWins, toolkit::UiFont(21, true));
    nextMatchButton_ = toolkit::MakeButton(this, "nextMatchButton", {616, 160, 145, 33}, ui::NextMatch, toolkit::UiFont(16, true),
                                  pictures::OkGlyph());
    // What Enter presses at the match's end: drawn as a default button says so.
    nextMatchButton_->setDefault(true);
    for (QPushButton* button : {leftWinsButton_, nextMatchButton_})
        toolkit::ShowFocusFrameOnProgramFocus(button);

    // The signal carries the side of the court, not a pair: which players stand there is not known
    // here.
    connect(leftWinsButton_, &QPushButton::clicked, this, [this] { emit rallyWon(engine::Side::Left); });
    connect(rightWinsButton_, &QPushButton::clicked, this, [this] { emit rallyWon(engine::Side::Right); });
    connect(undoButton_, &QPushButton::clicked, this, &CourtView::undoClicked);
    connect(abandonButton_, &QPushButton::clicked, this, &CourtView::abandonClicked);
    connect(nextMatchButton_, &QPushButton::clicked, this, &CourtView::nextMatchClicked);
}

// The name labels get their geometry only here, so this has to run before names are shown. Their
// old texts stay until showRecord replaces them.
void CourtView::clearForMatch()
{
    serveBlock_->hide();
    for (QLabel* arrow : serveArrows_) {
        arrow->hide();
        arrow->move(ArrowPlace);
    }
    callLabel_->hide();
    changeEndsNotice_->hide();
    nextMatchButton_->hide();
    // The name labels over the four service courts.
    for (const engine::Court court : {engine::LB, engine::LF, engine::RF, engine::RB}) {
        const sheet::Rect r = sheet::NameInPanel(court);
        nameLabels_[court]->setGeometry(r.left, r.top, r.width, r.height);
    }
}

void CourtView::openGame()
{
    // showMatchOver hides this button, so a new game has to bring it back.
    abandonButton_->show();
    leftWinsButton_->setEnabled(true);
    rightWinsButton_->setEnabled(true);
    undoButton_->setEnabled(false);
    // Qt ignores setFocus on a disabled widget, so the button is enabled first.
    leftWinsButton_->setFocus();
    callLabel_->clear();
}

// Position[p] is the court of player p, so names[2] goes to the label of court Position[2]. A
// value of 4 or more is no court: that name is skipped, which also keeps the index inside the
// array.
void CourtView::showRecord(const engine::RallyRecord& record,
                           const std::array<std::string, 4>& names, int rally)
{
    for (std::size_t p = 0; p < 4; ++p) {
        if (record.Position[p] < 4)
            nameLabels_[record.Position[p]]->setText(cp932::toScreen(names[p]));
    }

    // One pass over the arrows shows the one on the server's court and hides the other three, so
    // no arrow of the previous record remains.
    if (record.ServerPosition < 4) {
        const sheet::Point block =
            sheet::ServeBlockInPanel(static_cast<engine::Court>(record.ServerPosition));
        serveBlock_->move(block.x, block.y);
        for (std::size_t court = 0; court < 4; ++court)
            serveArrows_[court]->setVisible(court == record.ServerPosition);
    }
    serveBlock_->show();
    // Record 0 has no rally to take back. This only opens undo; openGame and closeGame are what
    // close it.
    if (rally > 0)
        undoButton_->setEnabled(true);
    leftScore_->setCaption(QString::number(record.LeftScore));
    rightScore_->setCaption(QString::number(record.RightScore));
}

// The label is in no layout, so its size does not follow its text. It is measured again after each
// change, or a longer call would be cut off.
void CourtView::placeCall()
{
    callLabel_->adjustSize();
    callLabel_->move(CallLeft, CallTop);
}

void CourtView::showCall(const std::string& call)
{
    callLabel_->setText(cp932::toLabel(call));
    placeCall();
    callLabel_->show();
}

// Visibility is left alone: after hideCall the text goes on changing unseen until showCall shows
// the label.
void CourtView::showCountdown(const std::string& caption)
{
    callLabel_->setText(cp932::toLabel(caption));
    placeCall();
}

void CourtView::hideCall() { callLabel_->hide(); }

// Unlike hideCall, this drops the text too, so a later show cannot bring an old call back.
void CourtView::clearCall()
{
    callLabel_->clear();
    callLabel_->hide();
}

void CourtView::showChangeEnds() { changeEndsNotice_->show(); }

void CourtView::hideChangeEnds() { changeEndsNotice_->hide(); }

// The names, the scores and the call stay as they are, so the final state of the game can still be
// read.
void CourtView::closeGame()
{
    serveBlock_->hide();
    for (QLabel* arrow : serveArrows_)
        arrow->hide();
    for (QPushButton* button : {leftWinsButton_, rightWinsButton_, undoButton_})
        button->setEnabled(false);
}

// The two buttons take turns: openGame shows the first again and clearForMatch hides the second.
void CourtView::showMatchOver()
{
    abandonButton_->hide();
    nextMatchButton_->show();
}

// The frame and its timer are made at the first ignored press and used again afterwards; both
// belong to the panel.
void CourtView::flashIgnored()
{
    if (!ignoredFlash_) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("ignoredFlash"));
        // The frame reaches 4 pixels beyond the picture on each side, as wide as its border, so
        // the border runs around the picture: one of 100 by 50 gets a frame of 108 by 58.
        frame->setGeometry(courtPicture_->geometry().adjusted(-4, -4, 4, 4));
        frame->setStyleSheet(QStringLiteral("#ignoredFlash { border: 4px solid rgb(255, 140, 0); background: transparent; }"));
        // The frame lies on top of the court, and without this it would take the mouse presses
        // meant for the widgets under it.
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        ignoredFlash_ = frame;
        flashTimer_ = new QTimer(this);
        flashTimer_->setSingleShot(true);
        flashTimer_->setInterval(250);
        connect(flashTimer_, &QTimer::timeout, ignoredFlash_, &QWidget::hide);
    }
    ignoredFlash_->raise();
    ignoredFlash_->show();
    // Starting a running timer begins its 250 ms anew: a second ignored press 100 ms after the
    // first keeps the frame up until 350 ms.
    flashTimer_->start();
}
