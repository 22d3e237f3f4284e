#pragma once
// The official record's lines of the journal: incidents, endings, resumes, shuttles, the toss's
// choice and an incident struck, written and read as the rest of the journal's lines are.

#include "journal/journal_entry.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace journal {

// Appends " <verb> <arguments>" to a line.
void AppendRecordPress(std::string& line, const Incident& incident);
void AppendRecordPress(std::string& line, const Retire& retire);
void AppendRecordPress(std::string& line, const Walkover& walkover);
void AppendRecordPress(std::string& line, const Resume& resume);
void AppendRecordPress(std::string& line, const Shuttle& shuttle);
void AppendRecordPress(std::string& line, const TossChoice& choice);
void AppendRecordPress(std::string& line, const StrikeIncident& strike);

// The press of one of these verbs with its arguments; nothing for another verb or for
// arguments that are not exactly what AppendRecordPress writes.
std::optional<Press> ParseRecordPress(std::string_view verb, std::span<const std::string_view> arguments);

}  // namespace journal
