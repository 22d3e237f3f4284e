/*
 * Keeps the desk's screen texts as constant UTF-16 views of string literals, so they stay valid
 * for the whole run and a caller makes a QString with toString() only where one is needed. Texts
 * with %1, %2 or %3 are patterns to be filled with QString::arg() after that. In the menu texts
 * the letter after & is the item's key, so it must not occur twice in the same menu.
 */
#pragma once
// Texts that only the desk's screens show: captions, menus, buttons and messages. The tiles'
// texts are made by desk/board/court_tile, the results' headings by desk/board/results_table.

#include <QStringView>

namespace desk::ui {

// More than a caption: main() also hands it to Qt as the application name and the desktop file
// name, so changing it changes how the desktop matches the window to its entry.
inline constexpr QStringView ApplicationTitle = u"sukoran-desk";
inline constexpr QStringView WindowCaption = u"スコラン　大会本部";
// %1 the tournament
inline constexpr QStringView WindowCaptionOf = u"スコラン　大会本部 － %1";

// Menus
inline constexpr QStringView FileMenu = u"ファイル(&F)";
inline constexpr QStringView ImportOrder = u"試合順を読み込む(&O)...";
inline constexpr QStringView ExportCsvShiftJis = u"結果をCSVで保存（Shift-JIS）(&S)...";
inline constexpr QStringView ExportCsvUtf8 = u"結果をCSVで保存（UTF-8）(&U)...";
inline constexpr QStringView ResultPdf = u"結果のスコアシートをPDFで保存(&P)...";
inline constexpr QStringView ResultPrint = u"結果のスコアシートを印刷(&R)...";
inline constexpr QStringView Exit = u"終了(&X)";
inline constexpr QStringView ViewMenu = u"表示(&V)";
inline constexpr QStringView HallBoardItem = u"会場表示(&H)";
inline constexpr QStringView OptionMenu = u"オプション(&O)";
inline constexpr QStringView StaleItem = u"入力が止まったとみなす時間(&T)...";
inline constexpr QStringView HelpMenu = u"ヘルプ(&H)";
inline constexpr QStringView Contents = u"目次(&C)";

// The three pages
inline constexpr QStringView CourtsTab = u"コート";
inline constexpr QStringView ResultsTab = u"結果";
inline constexpr QStringView OrderTab = u"試合順";
// CourtsView shows this while it has no tiles. It spells out the way through the menus, so a
// change to OptionMenu has to be made here too.
inline constexpr QStringView NoCourtsYet =
    u"コートはまだありません。オプション → 大会ネットワーク でブローカーと大会名を設定すると、コートが表示されます。";

// Results
inline constexpr QStringView SaveCsvShiftJisButton = u"CSV保存（Shift-JIS）";
inline constexpr QStringView SaveCsvUtf8Button = u"CSV保存（UTF-8）";
inline constexpr QStringView PdfButton = u"PDFで保存";
inline constexpr QStringView PrintButton = u"印刷";
// In Qt's form for file dialog filters: the pattern in brackets selects the files, and only the
// words before it are free to change.
inline constexpr QStringView CsvFiles = u"CSV files (*.csv)";
inline constexpr QStringView PdfFiles = u"PDF files (*.pdf)";
inline constexpr QStringView ResultsFileName = u"結果.csv";
inline constexpr QStringView ResultUnreadable = u"この結果の試合データは読めません。";

// Order of play
inline constexpr QStringView ImportButton = u"試合順を読み込む...";
inline constexpr QStringView SendButton = u"空いているコートへ送る";
inline constexpr QStringView TakeBackButton = u"送った試合を取り消す";
inline constexpr QStringView NoFreeCourt = u"空いているコートがありません。";
inline constexpr QStringView OrderNumber = u"試合番号";
inline constexpr QStringView OrderEvent = u"種目";
inline constexpr QStringView OrderDiscipline = u"形式";
inline constexpr QStringView OrderSide1 = u"ペア1";
inline constexpr QStringView OrderSide2 = u"ペア2";
inline constexpr QStringView OrderStanding = u"状況";
// UnknownDiscipline and ExtraPlayer repeat these words in their own texts, so all of them have to
// change together.
inline constexpr QStringView Singles = u"シングルス";
inline constexpr QStringView Doubles = u"ダブルス";
inline constexpr QStringView Waiting = u"未";
// %1 the court
inline constexpr QStringView OfferedTo = u"コート %1 へ送信済み";
inline constexpr QStringView PlayingOn = u"コート %1 で試合中";
inline constexpr QStringView FinishedOn = u"終了（コート %1）";
// Has no place for a court, unlike the line before: arg() on it would put nothing in and only log
// a warning.
inline constexpr QStringView Finished = u"終了";
// %1 the file, then one line per bad line
inline constexpr QStringView OrderRefused = u"試合順 %1 は読み込めません。直してから、もう一度読み込んで下さい。";
// %1 the line's number, %2 why, %3 what it holds (cut after 60 characters)
inline constexpr QStringView OrderBadLine = u"%1 行目「%3」：%2";
inline constexpr QStringView OrderMoreBadLines = u"ほかに %1 行";
// This and the reasons down to UnclosedQuote are fragments without a full stop, fit for the %2 of
// OrderBadLine, which puts them at the end of its line.
inline constexpr QStringView NoNumber = u"試合番号がありません";
inline constexpr QStringView SameNumber = u"同じ試合番号が前の行にあります";
inline constexpr QStringView UnknownDiscipline = u"形式はシングルスかダブルスです";
inline constexpr QStringView MissingPlayer = u"選手の名前が足りません";
inline constexpr QStringView ExtraPlayer = u"シングルスに2人目の選手があります";
// The 11 is part of the text and not filled in, so it has to be kept equal to the reader's limit
// by hand.
inline constexpr QStringView TooManyFields = u"列が多すぎます（11列まで）";
inline constexpr QStringView UnclosedQuote = u"\" が閉じられていません";
inline constexpr QStringView NotPublished = u"ブローカーにつながっていないため、送れません。";

// Stale time
inline constexpr QStringView StaleCaption = u"入力が止まったとみなす時間";
inline constexpr QStringView StaleLabel = u"試合中にこの時間入力がないコートに印を付けます：";
// The leading blank parts it from a number put before it: 15 gives "15 分".
inline constexpr QStringView Minutes = u" 分";

// Network status and notices
inline constexpr QStringView UnreadableMessages = u"読めないメッセージを無視しました：%1 件";
inline constexpr QStringView CourtSheetCaption = u"コート %1 のスコアシート";
inline constexpr QStringView NoJournal = u"このコートの試合記録はまだ届いていません。";
// DeskFiles::writeLinks fills %1 with the path and shows this at the first failure of a run only.
inline constexpr QStringView LinksNotWritten = u"ファイル %1 に書き込めません。結果のコート名は、再起動すると分からなくなることがあります。";

}  // namespace desk::ui
