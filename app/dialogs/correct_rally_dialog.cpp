/*
 * Lets the umpire pick one line from a list of rallies followed by incidents, and say how it is to
 * be put right. prepare() fills the list and must run before each showing; chosen() then keeps the
 * two radio buttons in step with the selected line. rallyCount_ marks where the rallies end, and
 * rally() and incident() use it to turn the list index back into a number.
 */
#include "app/dialogs/correct_rally_dialog.h"

#include "app/dialogs/dialog_buttons.h"
#include "app/screen_texts.h"
#include "app/toolkit/controls.h"
#include "app/toolkit/fonts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

CorrectRallyDialog::CorrectRallyDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("correctRallyDialog"));
    setWindowTitle(ui::CorrectRallyCaption.toString());
    setFont(toolkit::UiFont(14));
    // Wide enough for a rally's line with two pairs of four-character names.
    setFixedSize(560, 150);
    setSizeGripEnabled(false);

    rallyLabel_ = toolkit::MakeLabel(this, 16, 20, ui::CorrectWhichRally);
    rallyLabel_->setObjectName(QStringLiteral("rallyLabel"));
    rallyLabel_->adjustSize();
    rallyBox_ = new QComboBox(this);
    rallyBox_->setObjectName(QStringLiteral("rallyBox"));
    rallyBox_->setGeometry(16, 42, 528, 26);
    rallyLabel_->setBuddy(rallyBox_);

    otherPairButton_ = new QRadioButton(ui::CorrectOtherPairWon.toString(), this);
    otherPairButton_->setObjectName(QStringLiteral("otherPairButton"));
    otherPairButton_->setGeometry(16, 78, 190, 24);
    notPlayedButton_ = new QRadioButton(ui::CorrectNotPlayed.toString(), this);
    notPlayedButton_->setObjectName(QStringLiteral("notPlayedButton"));
    notPlayedButton_->setGeometry(16, 106, 190, 24);

    okButton_ = MakeOkButton(this, {352, 78, 84, 30});
    cancelButton_ = MakeCancelButton(this, {444, 78, 100, 30});
    // The default button takes Enter, so Enter pressed in the list cancels too.
    cancelButton_->setDefault(true);

    setTabOrder(rallyBox_, otherPairButton_);
    setTabOrder(otherPairButton_, notPlayedButton_);
    setTabOrder(notPlayedButton_, okButton_);
    setTabOrder(okButton_, cancelButton_);

    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(rallyBox_, &QComboBox::currentIndexChanged, this, &CorrectRallyDialog::chosen);
}

CorrectRallyDialog::~CorrectRallyDialog() = default;

void CorrectRallyDialog::prepare(const QStringList& rallies, int rally) { prepare(rallies, {}, rally); }

void CorrectRallyDialog::prepare(const QStringList& rallies, const QStringList& incidents, int rally)
{
    // Set before the list is touched: clearing and filling the box emit currentIndexChanged, and
    // chosen() compares against this count.
    rallyCount_ = static_cast<int>(rallies.size());
    rallyBox_->clear();
    rallyBox_->addItems(rallies);
    rallyBox_->addItems(incidents);
    // The open list shows longer names whole, as far as the screen allows.
    const QFontMetrics metrics(rallyBox_->view()->font());
    int widest = 0;
    for (const QStringList* lines : {&rallies, &incidents}) {
        for (const QString& line : *lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    // Leaves room on both sides for the frame and about one character.
    widest += 2 * (rallyBox_->view()->frameWidth() + metrics.averageCharWidth());
    rallyBox_->view()->setMinimumWidth(std::min(widest, screen()->availableGeometry().width()));
    rallyBox_->setCurrentIndex(rally - 1);
    otherPairButton_->setChecked(true);
    // Called directly because the signal stays silent when the index has not changed. It follows
    // setChecked above so that a selected incident can still switch the choice to "not played".
    chosen(rallyBox_->currentIndex());
    cancelButton_->setFocus();
}

void CorrectRallyDialog::chosen(int index)
{
    const bool incidentChosen = index >= rallyCount_;
    otherPairButton_->setEnabled(!incidentChosen);
    // Disabling a radio button does not uncheck it, so the other one is checked here. Going back
    // to a rally enables the first again but leaves "not played" chosen.
    if (incidentChosen)
        notPlayedButton_->setChecked(true);
}

int CorrectRallyDialog::rally() const
{
    const int index = rallyBox_->currentIndex();
    // With 20 rallies, index 19 gives rally 20 and index 20, the first incident, gives 0. With
    // nothing selected the index is -1, which also gives 0.
    return index < rallyCount_ ? index + 1 : 0;
}

int CorrectRallyDialog::incident() const
{
    const int index = rallyBox_->currentIndex();
    // With 20 rallies and 2 incidents, index 21 gives 21 - 20 + 1 = 2, the second incident.
    return index >= rallyCount_ ? index - rallyCount_ + 1 : 0;
}

bool CorrectRallyDialog::otherPairWon() const { return otherPairButton_->isChecked(); }
