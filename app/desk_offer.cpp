/*
 * Shows the desk's next match during player entry and, when it is taken, copies its teams and
 * names into the entry boxes. The offer, the session's step and two remembered numbers decide in
 * show() whether the panel is seen. A number waits in taken_ from the press until playersFixed
 * gives it to the session, then moves to played_.
 */
#include "app/desk_offer.h"

#include "app/match_panels.h"
#include "app/panels/next_match_panel.h"
#include "app/panels/player_entry_panel.h"
#include "app/screen_texts.h"
#include "app/toolkit/combo_box.h"
#include "app/window_environment.h"
#include "match/match_session.h"
#include "text/cp932.h"

#include <QPushButton>

DeskOffer::DeskOffer(match::MatchSession& session, MatchPanels& panels, const WindowEnvironment& environment,
                     QObject* parent)
    : QObject(parent), session_(session), panels_(panels), environment_(environment)
{
    connect(panels_.nextMatch(), &NextMatchPanel::takeClicked, this, &DeskOffer::take);
}

void DeskOffer::offered(const std::optional<tournament::NextMatch>& next)
{
    offer_ = next;
    show();
}

void DeskOffer::stepShown() { show(); }

void DeskOffer::playersFixed()
{
    // Empty means no desk match was taken, so the session's number is left alone.
    if (taken_.empty())
        return;
    session_.setMatchNumber(taken_, environment_.localNow());
    played_ = taken_;
    taken_.clear();
}

void DeskOffer::freshMatch()
{
    // played_ is kept: a match taken but not yet tossed can be offered again, one already tossed
    // cannot.
    taken_.clear();
    show();
}

void DeskOffer::take()
{
    if (!offer_ || session_.step() != match::MatchStep::PlayerEntry)
        return;
    emit disciplineTaken(offer_->singles ? engine::Discipline::Singles : engine::Discipline::Doubles);
    PlayerEntryPanel& entry = *panels_.entry();
    // All four places are written, so an empty partner in the offer also clears what was typed
    // there.
    for (int p = 0; p < 4; ++p) {
        const tournament::NextPlayer& player = offer_->players[static_cast<std::size_t>(p)];
        entry.teamBox(p)->SetText(player.team);
        entry.playerBox(p)->SetText(player.name);
    }
    // Set before show(), which then hides the panel for this number.
    taken_ = offer_->number;
    show();
    entry.tossButton()->setFocus();
}

void DeskOffer::show()
{
    NextMatchPanel& panel = *panels_.nextMatch();
    const bool shown = offer_ && session_.step() == match::MatchStep::PlayerEntry && offer_->number != played_
        && offer_->number != taken_;
    if (shown) {
        const auto& p = offer_->players;
        const QString mates = ui::PairMates.toString();
        // side(0) joins players 0 and 1, side(2) players 2 and 3; without a partner's name the
        // first stands alone.
        const auto side = [&](std::size_t first) {
            return p[first + 1].name.empty() ? cp932::toScreen(p[first].name)
                                             : cp932::toScreen(p[first].name) + mates + cp932::toScreen(p[first + 1].name);
        };
        QString detail = ui::NextNumber.toString().arg(cp932::toScreen(offer_->number));
        if (!offer_->event.empty())
            detail += QStringLiteral("　") + cp932::toScreen(offer_->event);
        if (!p[0].team.empty() || !p[2].team.empty())
            detail += QStringLiteral("　（") + cp932::toScreen(p[0].team) + ui::PairVersusShort.toString()
                + cp932::toScreen(p[2].team) + QStringLiteral("）");
        panel.showOffer(side(0) + ui::PairVersusShort.toString() + side(2), detail);
    }
    // Outside the condition, so an offer withdrawn or taken also hides the panel.
    panel.setVisible(shown);
}
