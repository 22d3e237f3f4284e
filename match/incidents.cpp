/*
 * Gives the sheet's text for an incident and the seconds between two local times, each turned into
 * a count from 1970-01-01 so that midnight and the ends of months and years need no special case.
 */
#include "match/incidents.h"

#include "match/record_texts.h"

#include <array>
#include <cstddef>

namespace match {

namespace {

constexpr std::array<std::string_view, 8> Letters{"W", "F", "D", "R", "I", "S", "C", "O"};

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t daysFromCivil(int year, int month, int day)
{
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    // Months count from March, which puts the leap day last: 1 March is day 0 and 1 April is (153
    // * 1 + 2) / 5 = 31.
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 719468;
}

std::int64_t secondsOf(const engine::LocalDateTime& t)
{
    return daysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

}  // namespace

std::string_view IncidentLetter(journal::IncidentKind kind) { return Letters[static_cast<std::size_t>(kind)]; }

std::string_view MarkText(const RecordedIncident& incident)
{
    // The flag is asked first, since a retirement's `kind` says nothing about its text.
    return incident.retirement ? texts::Retirement.cp932 : IncidentLetter(incident.kind);
}

std::int64_t SecondsBetween(const engine::LocalDateTime& from, const engine::LocalDateTime& to)
{
    const std::int64_t seconds = secondsOf(to) - secondsOf(from);
    return seconds > 0 ? seconds : 0;
}

}  // namespace match
