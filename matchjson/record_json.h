#pragma once
// The official record in the match file: its presses (incidents, endings, resumes, shuttles,
// the toss's choice, an incident struck), and beside them the incidents as the sheet lists
// them, the shuttles, the winner and how the match ended. A file that holds any of them, or an
// abandoned match's end, is of version 2; a match without them is written as version 1.

#include "journal/journal_entry.h"
#include "matchjson/json_fields.h"
#include "matchjson/match_record.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <type_traits>
#include <vector>

namespace matchjson {

inline constexpr int RecordVersion = 2;

// Whether the press is one of the official record's.
bool IsRecordPress(const journal::Press& press);
template <typename P>
inline constexpr bool IsRecordPressType =
    std::is_same_v<P, journal::Incident> || std::is_same_v<P, journal::Retire> || std::is_same_v<P, journal::Walkover>
    || std::is_same_v<P, journal::Resume> || std::is_same_v<P, journal::Shuttle>
    || std::is_same_v<P, journal::TossChoice> || std::is_same_v<P, journal::StrikeIncident>;

// The version a file of these presses is written in: 2 when it holds the official record's
// presses or ends in an abandon, else 1.
int VersionFor(const std::vector<journal::Entry>& entries, const MatchRecord& record);

// A record press's fields in its object; `outcome` is what the replay made of it.
void PutRecordPress(QJsonObject& object, const journal::Press& press, const PressOutcome& outcome);

// The record press named `verb` from its object's fields; nothing for another verb. Throws
// FieldError for a field that does not read.
std::optional<journal::Press> RecordPressOf(const QString& verb, const FieldReader& fields);

// Version 2's fields of the whole match: the toss's choice inside `toss`, and the incidents,
// the shuttles, the winner and the pair that ended it.
void PutRecord(QJsonObject& doc, QJsonObject& toss, const MatchRecord& record);

}  // namespace matchjson
