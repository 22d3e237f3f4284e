#pragma once
// Everything the desk knows of one tournament, built from the messages under
// sukoran/1/<tournament>/ alone: each court's state, whether it is online, its retained
// journal and the desk's offer of its next match, and every result. A desk started late gets
// the same board from the retained messages as one that ran all along.
//
// Every message is read with the strict readers and their size caps; one that does not read
// changes nothing (the court keeps what it showed) and is only counted.

#include "desk/board/match_result.h"
#include "engine/match_state.h"
#include "network/tournament_topics.h"
#include "tournament/court_state.h"
#include "tournament/next_match.h"

#include <QByteArrayView>
#include <QDateTime>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace desk {

// As the court's program caps the journals it reads.
inline constexpr qsizetype JournalMessageCap = qsizetype{16} << 20;

// Court names as people sort them: "2" before "10", digits by their value, the rest as bytes.
struct NaturalOrder {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

enum class Online : std::uint8_t { Unknown, Yes, No };

struct Court {
    std::string name;  // the court's topic name (UTF-8)
    std::optional<tournament::CourtState> state;
    Online online = Online::Unknown;
    std::string journal;  // the retained journal; empty when the court holds none
    // The first love all of the retained journal's match: its length is counted from it.
    std::optional<engine::LocalDateTime> matchStart;
    // The desk's offer of the court's next match, as the broker retains it.
    std::optional<tournament::NextMatch> next;
    // The desk's clock less the court's, in seconds, once a live press showed it off by more
    // than a minute; else 0 (a press is stamped to the second, and sent within it).
    std::int64_t clockOffsetSeconds = 0;
};

struct Taken {
    enum class Kind : std::uint8_t {
        Ignored,     // not a topic of the tournament's (never counted)
        Unreadable,  // a topic of the tournament's whose payload does not read
        Court,       // `name` is the court
        Result,      // `name` is the match id
    };
    Kind kind = Kind::Ignored;
    std::string name;
    network::CourtLeaf leaf = network::CourtLeaf::State;  // of a court's message
    // A court's state named a match the board had not seen on it: a link worth keeping.
    bool newCourtOfMatch = false;
};

class TournamentBoard {
public:
    explicit TournamentBoard(std::string tournament);

    const std::string& tournament() const { return tournament_; }

    // One message as the broker sent it; `now` is the desk's clock at its arrival, `retained`
    // whether the broker held it from before (a live one is a press made just now).
    Taken take(std::string_view topic, QByteArrayView payload, bool retained, const QDateTime& now);

    // By court name, in the order the tiles show them.
    const std::map<std::string, Court, NaturalOrder>& courts() const { return courts_; }
    const Court* court(std::string_view name) const;
    const std::map<std::string, MatchResult, std::less<>>& results() const { return results_; }
    std::uint64_t unreadable() const { return unreadable_; }
    const std::string& lastUnreadableTopic() const { return lastUnreadableTopic_; }

    // The court that played match `id`, as far as the board knows it: the court whose state
    // named it, else the court the umpire typed into the match's information (UTF-8); empty
    // when neither.
    std::string courtOfMatch(std::string_view id) const;
    // Match id -> court, as the courts' states showed them. A court's state names only its
    // current match, so the desk keeps these across its restarts (CourtLinksBytes) and gives
    // them back here.
    const std::map<std::string, std::string, std::less<>>& courtsOfMatches() const { return courtOfMatch_; }
    void rememberCourtOfMatch(const std::string& id, const std::string& court);

private:
    Taken takeCourt(const network::TournamentTopic& topic, QByteArrayView payload, bool retained, const QDateTime& now);
    Taken takeResult(const network::TournamentTopic& topic, QByteArrayView payload);
    Taken unreadable(std::string_view topic);

    std::string tournament_;
    std::map<std::string, Court, NaturalOrder> courts_;
    std::map<std::string, MatchResult, std::less<>> results_;
    std::map<std::string, std::string, std::less<>> courtOfMatch_;  // match id -> court
    std::uint64_t unreadable_ = 0;
    std::string lastUnreadableTopic_;
};

// The links as the desk keeps them in a file: "<match id> <court>" a line, each escaped as a
// journal's text field; a line that does not read is skipped.
std::string CourtLinksBytes(const std::map<std::string, std::string, std::less<>>& links);
std::map<std::string, std::string, std::less<>> ReadCourtLinks(std::string_view bytes);

// The desk's clock for a court's local time `t`, its clock offset applied.
QDateTime DeskTimeOf(const engine::LocalDateTime& t, std::int64_t clockOffsetSeconds);

}  // namespace desk
