/*
 * Holds a two-line offer of a match and passes the press of its button on as takeClicked.
 * showOffer only changes the texts; showing and hiding the panel is left to its owner.
 */
#include "app/panels/next_match_panel.h"

#include "app/screen_texts.h"
#include "app/toolkit/controls.h"
#include "app/toolkit/fonts.h"

#include <QLabel>
#include <QPushButton>

NextMatchPanel::NextMatchPanel(QWidget* parent) : toolkit::Panel(parent, Bevel::Raised)
{
    setObjectName(QStringLiteral("nextMatchPanel"));
    setGeometry(1, 177, 769, 60);
    offerLabel_ = toolkit::MakeLabel(this, 16, 10);
    offerLabel_->setObjectName(QStringLiteral("offerLabel"));
    offerLabel_->setFont(toolkit::UiFont(14, true));
    offerLabel_->setFixedWidth(580);
    // Without this QLabel guesses the format, and a name containing markup would be drawn as rich
    // text.
    offerLabel_->setTextFormat(Qt::PlainText);
    detailLabel_ = toolkit::MakeLabel(this, 16, 34);
    detailLabel_->setObjectName(QStringLiteral("detailLabel"));
    detailLabel_->setFixedWidth(580);
    detailLabel_->setTextFormat(Qt::PlainText);
    takeButton_ = toolkit::MakeButton(this, "takeButton", {616, 14, 137, 32}, ui::TakeNextMatch, toolkit::UiFont(14, true));
    connect(takeButton_, &QPushButton::clicked, this, &NextMatchPanel::takeClicked);
    hide();
}

void NextMatchPanel::showOffer(const QString& players, const QString& detail)
{
    offerLabel_->setText(ui::NextFromDesk.toString().arg(players));
    detailLabel_->setText(detail);
    // The label is fixed at 580 pixels, so the tooltip gives a longer line in full.
    offerLabel_->setToolTip(offerLabel_->text());
}
