#pragma once
// What the desk saves of its results: the table as CSV (Shift-JIS or UTF-8), and one match's
// official score sheet as PDF or on paper, drawn from the court's match file by the very
// printing code the umpire's program uses, so that both give the same sheet.

#include "desk/board/results_table.h"

#include <QString>

#include <string>
#include <vector>

namespace toolkit {
class Dialogs;
}  // namespace toolkit

namespace desk {
struct MatchResult;
}  // namespace desk

class ResultFiles {
public:
    ResultFiles(toolkit::Dialogs& dialogs, QString folder);

    // Through the save dialog; false when cancelled or not written (told).
    bool saveCsv(const std::vector<desk::ResultRow>& rows, desk::CsvEncoding encoding);
    bool savePdf(const desk::MatchResult& result);
    void print(const desk::MatchResult& result);

private:
    std::optional<QString> chooseFile(const QString& name, QStringView filterName, const QString& pattern,
                                      const QString& suffix);

    toolkit::Dialogs& dialogs_;
    QString folder_;  // where the last file went
};
