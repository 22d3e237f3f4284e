#pragma once
// One sample is one line on the sample process's standard output: "key=value" fields
// separated by spaces, values without spaces.

#include <QMap>
#include <QString>

using SampleLine = QMap<QString, QString>;

QString FormatSampleLine(const SampleLine& fields);
// The fields of the last line of `output` that has any; empty when there is none.
SampleLine ParseSampleLine(const QString& output);
