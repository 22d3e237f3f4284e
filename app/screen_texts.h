#pragma once
// Texts that only the screen shows: captions, buttons, menus and questions. Texts the logic
// compares or writes to files are CP932 bytes in engine/calls.h, sheet/sheet_texts.h and
// roster/roster_texts.h.

#include <QStringView>

namespace ui {

// The configuration folder is spelled by its own literal in settings_store.cpp, so changing this
// text does not move the settings.
inline constexpr QStringView ApplicationTitle = u"sukoran";
// The version is typed into the literal, so it changes only when this text is edited.
inline constexpr QStringView MainCaption =
    u"バドミントン　ラリーポイント制ダブルス　主審支援ソフト　スコラン　version 1.00";
inline constexpr QStringView EnterPlayersFirst = u"まずチーム名と選手名を入力してください";
// SettingsStore::load() shows this when the program's folder cannot be written and no
// configuration home is known; write() then returns without touching a file.
inline constexpr QStringView NoFolderToSave =
    u"設定を保存するフォルダーがないため、設定と名簿の見本は保存されません。";

// Menus
inline constexpr QStringView FileMenu = u"ファイル(&F)";
inline constexpr QStringView SaveSheet = u"スコアシートを保存(&S)";
inline constexpr QStringView PastMatches = u"過去の試合(&H)...";
inline constexpr QStringView ExportMatch = u"試合データを書き出す(&J)...";
inline constexpr QStringView Exit = u"終了(&X)";
inline constexpr QStringView EditMenu = u"編集(&E)";
inline constexpr QStringView UndoLastRally = u"直前のラリーを取り消す(&U)";
inline constexpr QStringView CorrectRally = u"ラリーを訂正(&C)...";
inline constexpr QStringView EditMatchInfo = u"試合情報(&I)...";
inline constexpr QStringView OptionMenu = u"オプション(&O)";
inline constexpr QStringView ChooseRoster = u"選手名簿を選ぶ(&S)";
inline constexpr QStringView EditRoster = u"選手名簿を編集する(&E)";
inline constexpr QStringView SetIntervals = u"インターバル時間を設定する(&T)";
inline constexpr QStringView ScoringMenu = u"試合方式(&M)";
inline constexpr QStringView Scoring21Item = u"21点3ゲーム（従来）(&2)";
inline constexpr QStringView Scoring15Item = u"15点3ゲーム（2027年～）(&1)";
inline constexpr QStringView DisciplineMenu = u"種目(&D)";
inline constexpr QStringView DoublesItem = u"ダブルス(&W)";
inline constexpr QStringView SinglesItem = u"シングルス(&S)";
inline constexpr QStringView ViewMenu = u"表示(&V)";
inline constexpr QStringView ScoreboardItem = u"スコアボード(&B)";
inline constexpr QStringView FixedNamesItem = u"名前を固定(&N)";
inline constexpr QStringView ScoringKeysItem = u"キー設定(&K)...";
inline constexpr QStringView HelpMenu = u"ヘルプ(&H)";
inline constexpr QStringView Contents = u"目次(&C)";

// File dialogs
inline constexpr QStringView CsvFiles = u"CSV files (*.csv)";
inline constexpr QStringView TextFiles = u"Text files (*.txt)";
// A bare label: a caller building a file dialog filter from it has to supply the pattern.
inline constexpr QStringView JsonFiles = u"JSON";

// Player entry
inline constexpr QStringView OneGameMatch = u"１ゲームマッチ";
inline constexpr QStringView Pair1 = u"ペア①";
inline constexpr QStringView Pair2 = u"ペア②";
inline constexpr QStringView TeamNameCaption = u"▲チーム名";
inline constexpr QStringView PlayerNameCaption = u"▲選手名";
inline constexpr QStringView Ends = u"▲左エンド　　　　　　右エンド▲";
inline constexpr QStringView Toss = u"トス";
inline constexpr QStringView Scoring21 = u"試合方式：21点3ゲーム（従来）";
inline constexpr QStringView Scoring15 = u"試合方式：15点3ゲーム（2027年～）";
inline constexpr QStringView Doubles = u"ダブルス";
inline constexpr QStringView Singles = u"シングルス";

// Set-up of a game
inline constexpr QStringView Server = u"サーバー";
inline constexpr QStringView Receiver = u"レシーバー";
inline constexpr QStringView ChangeServerHint = u"サーバー／レシーバーを交代する場合は変更して下さい";
inline constexpr QStringView ChooseEnds = u"エンドを選択して下さい";
inline constexpr QStringView LoveAllPlay = u"ラブオールプレイ";
inline constexpr QStringView AbandonMatch = u"試合中止";
inline constexpr QStringView ChooseFirstServer = u"最初のサーバーを選んで下さい";
inline constexpr QStringView ChooseFirstReceiver = u"最初のレシーバーを選んで下さい";

// Court
inline constexpr QStringView ChangeEndsNotice = u"エンドを変えて下さい";
inline constexpr QStringView Let = u"レット";
inline constexpr QStringView LetTip =
    u"直前のラリーを取り消します（得点はそのラリーの前に戻ります）。ラリーの勝ちを押した後にレットがコールされたときに使います。";
// Names a side of the court rather than a pair, so the text stays true after the pairs change
// ends.
inline constexpr QStringView LeftWins = u"左の勝ち";
inline constexpr QStringView RightWins = u"右の勝ち";
inline constexpr QStringView NextMatch = u"次の試合";

// Scoreboard
inline constexpr QStringView ScoreboardTitle = u"スコアボード";
inline constexpr QStringView BeforeMatch = u"試合前";

// Scoring keys
inline constexpr QStringView ScoringKeysCaption = u"キー設定";
inline constexpr QStringView ScoringKeysHint =
    u"ボタンを押してから、割り当てるキー（クリッカーやフットペダルのボタン）を押して下さい。";
inline constexpr QStringView KeyColumn = u"キー%1";
inline constexpr QStringView NoKey = u"（なし）";
inline constexpr QStringView PressAKey = u"キーを押して下さい";
inline constexpr QStringView KeyTypesText = u"%1 は文字の入力に使うため、割り当てられません。";
inline constexpr QStringView KeyIsProgramKey = u"%1 は操作に使うキーのため、割り当てられません。";
inline constexpr QStringView KeyInUse = u"%1 は「%2」に割り当て済みです。";
inline constexpr QStringView ClearKey = u"なしにする(&N)";
inline constexpr QStringView DefaultKeys = u"既定に戻す(&D)";
// The keys the settings file names that are not taken at the start, one line each below the
// first: "右の勝ち 1「PgDown」：左の勝ち と同じキーです"
inline constexpr QStringView KeysRefused =
    u"設定ファイルの [Keys] の次のキーは使えないため、キー設定の元のキーを使います。";
inline constexpr QStringView KeyRefusedLine = u"%1 %2「%3」：%4";
inline constexpr QStringView KeyNotAKey = u"キーの名前として読めません";
inline constexpr QStringView KeyRefusedTypesText = u"文字の入力に使うキーです";
inline constexpr QStringView KeyRefusedProgramKey = u"操作に使うキーです";
inline constexpr QStringView KeyRefusedClash = u"%1 と同じキーです";
inline constexpr QStringView BounceGuardCaption = u"連打防止：";
inline constexpr QStringView BounceGuardUnit = u" ミリ秒";
inline constexpr QStringView BounceGuardNote = u"（0 で無効）";

// Questions
inline constexpr QStringView ReallyAbandon = u"本当に試合を中止しますか？";
inline constexpr QStringView ReallyExit = u"プログラムを終了して良いですか？";
// Before it while a match is in progress: %1 the pairs, %2 where the match stands.
inline constexpr QStringView CloseMatchInProgress = u"試合中です：%1\n%2";
inline constexpr QStringView CloseGamesWon = u"ゲーム %1-%2（%3）、";   // pair 1's first; the ended games
inline constexpr QStringView CloseInGame = u"第%1ゲーム %2-%3";         // the game, pair 1's points first
inline constexpr QStringView CloseBeforeGame = u"第%1ゲームの前";
inline constexpr QStringView CloseResumesLater = u"終了しても、次に起動したときに再開できます。";

// Roster editor
inline constexpr QStringView EditRosterCaption = u"選手名簿：";
// Closes the caption EditRosterCaption opens. The two are plain pieces to join around a name, not
// a pattern for arg().
inline constexpr QStringView EditRosterCaptionEnd = u" を編集する";
inline constexpr QStringView DeleteRow = u"行を削除する";
inline constexpr QStringView AddPlayer = u"選手を追加する";
inline constexpr QStringView EnterPlayerName = u"選手名を入力して下さい";

}  // namespace ui

namespace ui {

// Interval settings
inline constexpr QStringView IntervalsCaption = u"インターバル時間の設定（秒）";
inline constexpr QStringView ElevenPointInterval = u"１１点到達時";
// The settings keep one mid-game length, elevenPoint, for both scoring systems; a 15-point game
// reaches that interval at 8 points instead of 11.
inline constexpr QStringView EightPointNote = u"（15点制は8点）";

// The tournament's network
inline constexpr QStringView NetworkItem = u"大会ネットワーク(&N)...";
inline constexpr QStringView NetworkCaption = u"大会ネットワーク";
inline constexpr QStringView BrokerCaption = u"ブローカー：";
inline constexpr QStringView PortCaption = u"ポート：";
inline constexpr QStringView TlsCaption = u"TLSを使う";
inline constexpr QStringView CaFileCaption = u"CA証明書：";
inline constexpr QStringView CertFileCaption = u"クライアント証明書：";
inline constexpr QStringView KeyFileCaption = u"秘密鍵：";
inline constexpr QStringView UserCaption = u"ユーザー名：";
inline constexpr QStringView PasswordCaption = u"パスワード：";
inline constexpr QStringView TournamentCaption = u"大会名：";
inline constexpr QStringView CourtNameCaption = u"コート名：";
inline constexpr QStringView BrowseFile = u"...";
inline constexpr QStringView NetworkHint = u"ブローカーを空にすると、ネットワークを使いません。";
inline constexpr QStringView NameRefused = u"%1 には / + # と制御文字は使えません。";
inline constexpr QStringView NameMissing = u"%1 を入力して下さい。";
inline constexpr QStringView CertificateFiles = u"Certificate files (*.crt *.pem *.key)";
inline constexpr QStringView AskPasswordCaption = u"ブローカーのパスワード";
// %1 the user, %2 the broker
inline constexpr QStringView AskPassword = u"%2 のユーザー %1 のパスワード：";
inline constexpr QStringView NetworkConnecting = u"ネットワーク：接続しています…";
inline constexpr QStringView NetworkConnected = u"ネットワーク：接続中";
inline constexpr QStringView NetworkDisconnected = u"ネットワーク：未接続";
inline constexpr QStringView NetworkAuthFailed = u"ネットワーク：認証エラー";
inline constexpr QStringView NetworkTlsFailed = u"ネットワーク：TLSエラー";
inline constexpr QStringView NetworkRefused = u"ネットワーク：書き込み拒否";
inline constexpr QStringView NetworkLostOnce =
    u"ブローカーとの接続が切れました。試合はこのまま続けられます。つながり次第、記録を送り直します。";
inline constexpr QStringView NetworkRefusedWhy = u"ブローカーが %1 への書き込みを断りました（%2）。";
inline constexpr QStringView TakeOverCourt = u"コート %1 の試合を引き継ぎますか？";
inline constexpr QStringView TakeOverOnline =
    u"コート %1 は他のパソコンで使われています（接続中）。それでも試合を引き継ぎますか？";
inline constexpr QStringView TakenOverNotWritten = u"引き継いだ試合の記録を %1 に書き込めません。";
inline constexpr QStringView RetainedUnreadable = u"コート %1 の記録（ブローカー）は読めないため、使いません。";

// The desk's next match, offered at the player entry
inline constexpr QStringView NextFromDesk = u"本部からの次の試合：%1";
inline constexpr QStringView NextNumber = u"試合番号 %1";
inline constexpr QStringView TakeNextMatch = u"取り込む(&T)";
inline constexpr QStringView NextUnreadable = u"本部からの次の試合（ブローカー）は読めないため、使いません。";

// The settings file, which is read only up to 1 MB
inline constexpr QStringView SettingsTooLarge = u"ファイル %1 は 1 MB を超えているため読み込めません。";
inline constexpr QStringView SettingsWouldBeTooLarge = u"ファイル %1 は 1 MB を超えるため書き込めません。";

// The match journal
inline constexpr QStringView JournalNotWritten =
    u"試合の記録を %1 に書き込めません。試合はこのまま続けられます。次の操作のときに、もう一度書き込みます。";
inline constexpr QStringView ResumeMatch = u"前回の試合が終わっていません。再開しますか？";
inline constexpr QStringView JournalUnreadable =
    u"試合の記録 %1 は読めません。%2 として残し、新しい試合を始めます。";
inline constexpr QStringView JournalNewer =
    u"試合の記録 %1 は新しい版のスコランで書かれたため、読めません。";
// %1 the file, %2 the line's number, %3 what it holds, %4 (refused: %5) the name it is kept under
inline constexpr QStringView JournalLineUnreadable =
    u"試合の記録 %1 の %2 行目「%3」は読めません。%4 として残し、新しい試合を始めます。";
inline constexpr QStringView JournalRefused =
    u"試合の記録 %1 の %2 行目「%3」は試合の規則に合いません（%4）。%5 として残し、新しい試合を始めます。";
// Below the question: the players, where the match stands, and when it was last pressed.
inline constexpr QStringView ResumeWhich = u"%1\n%2\n最後の記録 %3";
inline constexpr QStringView ResumeAtToss = u"トスの途中";
inline constexpr QStringView ResumeInGame = u"第%1ゲーム %2-%3";
inline constexpr QStringView ResumeBetweenGames = u"第%1ゲームの前";
inline constexpr QStringView ResumeGamesWon = u"（ゲーム %1-%2）";
inline constexpr QStringView ResumeHeldElsewhere = u"この試合は他の画面で試合中のため、再開できません。";
inline constexpr QStringView RefusedNotAtThisStep = u"この場面ではできない操作です";
inline constexpr QStringView RefusedWrongPlayer = u"そのサーバーまたはレシーバーは選べません";
inline constexpr QStringView RefusedNothingToUndo = u"取り消すラリーがありません";
inline constexpr QStringView RefusedEndMismatch = u"試合の終わりがラリーと合いません";
inline constexpr QStringView RefusedNoSuchRally = u"このゲームにその番号のラリーはありません";
inline constexpr QStringView RefusedGameEndsEarly = u"訂正するとゲームが最後のラリーより前に終わります";
inline constexpr QStringView RefusedSuspended = u"試合の中断中です";
inline constexpr QStringView RefusedNoSuchIncident = u"このゲームにその番号の記録はありません";

// The match's court and officials
inline constexpr QStringView MatchInfoCaption = u"試合情報";
inline constexpr QStringView CourtCaption = u"コート(&C)：";
inline constexpr QStringView UmpireCaption = u"主審(&U)：";
inline constexpr QStringView ServiceJudgeCaption = u"サービスジャッジ(&S)：";

// Correcting a rally; %1 the rally's number, then the score after it as the court showed it:
// %2 the pair at the left end, %3-%4 the left and the right end's points, %5 the pair at the
// right end; then which end won it (RallyWonLeft or RallyWonRight).
inline constexpr QStringView CorrectRallyCaption = u"ラリーの訂正";
inline constexpr QStringView CorrectWhichRally = u"訂正するラリー(&R)：";
inline constexpr QStringView RallyLine = u"%1本目　%2 %3-%4 %5%6";
inline constexpr QStringView RallyWonLeft = u"（左の得点）";
inline constexpr QStringView RallyWonRight = u"（右の得点）";
inline constexpr QStringView CorrectOtherPairWon = u"相手側の得点だった(&O)";
inline constexpr QStringView CorrectNotPlayed = u"このラリーはなかった(&N)";
inline constexpr QStringView CorrectionEndsGameEarly =
    u"この訂正では、ゲームが %1 本目のラリーで終わってしまい、その後の %2 本のラリーが成り立ちません。訂正できません。";
inline constexpr QStringView InterGameInterval = u"第２ゲーム前";
inline constexpr QStringView BeforeFinalInterval = u"ファイナル前";
inline constexpr QStringView RestoreStandardIntervals = u"標準に戻す";

// Saving typed names
inline constexpr QStringView SaveNamesCaption = u"確認";
inline constexpr QStringView SaveTypedNames = u"入力した選手名を保存しますか？";
inline constexpr QStringView AddToCurrentRoster = u"現在選択されている選手名簿に選手名を追加する";
inline constexpr QStringView SaveAsNewRoster = u"新たな選手名簿を作成して保存する";
inline constexpr QStringView DoNotSaveNames = u"いいえ(&N)";

}  // namespace ui

namespace ui {

// Files changed behind the program's back, in another encoding, or at a path the settings file
// cannot spell; %1 is the path.
inline constexpr QStringView RosterReadAsUtf8 =
    u"選手名簿 %1 は UTF-8 で書かれているので、UTF-8 として読み込みました。";
// The lines of a UTF-8 roster are held in their CP932 form, so a write changes the encoding of the
// whole file and not just of the added names.
inline constexpr QStringView RewriteRosterInShiftJis =
    u"選手名簿 %1 は UTF-8 で書かれています。ファイル全体を Shift-JIS で書き直しますか？";
// This question and the next two differ in what survives. Here the file's present contents stay
// and the names are added; RosterUnreadableWriteAnyway falls back on the contents as loaded;
// RosterChangedOverwrite gives up the other program's changes.
inline constexpr QStringView RosterChangedAddAnyway =
    u"選手名簿 %1 は読み込んだ後に変更されています。今の内容に選手名を追加しますか？";
inline constexpr QStringView RosterUnreadableWriteAnyway =
    u"選手名簿 %1 を読めません。読み込んだときの内容に選手名を追加して書き込みますか？";
inline constexpr QStringView RosterChangedOverwrite =
    u"選手名簿 %1 は読み込んだ後にほかのプログラムで変更されています。上書きしますか？";
// Shown by SettingsStore::warnIfNotRemembered(). The path still serves for this run, while write()
// leaves the settings file with the path it had.
inline constexpr QStringView PathNotRemembered =
    u"%1 は Shift-JIS で表せないため、プログラムを終了すると記憶されません。";

}  // namespace ui

namespace ui {

// The past matches of the matches folder
inline constexpr QStringView PastMatchesCaption = u"過去の試合";
inline constexpr QStringView DateColumn = u"日付";
inline constexpr QStringView StartColumn = u"開始";
inline constexpr QStringView PlayersColumn = u"選手";
inline constexpr QStringView ResultColumn = u"結果";
inline constexpr QStringView StatusColumn = u"状態";
inline constexpr QStringView SheetColumn = u"スコアシート";
inline constexpr QStringView MatchFinished = u"終了";
inline constexpr QStringView MatchAbandoned = u"中止";
inline constexpr QStringView MatchInProgress = u"試合中";
inline constexpr QStringView MatchUnreadable = u"読めません";
// An unfinished match no program has open, and one another copy of the program plays.
inline constexpr QStringView MatchSuspended = u"中断";
inline constexpr QStringView MatchOnOtherScreen = u"他の画面で試合中";
inline constexpr QStringView ResumePastMatch = u"再開(&O)";
inline constexpr QStringView SheetWasSaved = u"保存済み";
inline constexpr QStringView PairMates = u"・";
inline constexpr QStringView PairVersus = u"　対　";
inline constexpr QStringView PairVersusShort = u" 対 ";
inline constexpr QStringView SinglesVersus = u" 対 ";  // "A 対 B": one player a side
inline constexpr QStringView SavePastSheet = u"スコアシートを保存(&S)";
inline constexpr QStringView DeletePastMatch = u"削除(&D)";
inline constexpr QStringView ExportPastMatch = u"試合データを書き出す(&J)...";
inline constexpr QStringView ClosePastMatches = u"閉じる";
// %1 date, %2 start, %3 the players
inline constexpr QStringView ReallyDeleteMatch = u"%1 %2 の試合（%3）の記録を削除しますか？";
inline constexpr QStringView CannotDeleteMatch = u"試合の記録 %1 を削除できません。";
inline constexpr QStringView SavedNotJournaled =
    u"スコアシートは保存しましたが、試合の記録 %1 に保存したことを書き込めません。";

}  // namespace ui

namespace ui {

// Printing the score sheet and saving it as PDF
inline constexpr QStringView SaveSheetPdf = u"スコアシートをPDFで保存(&D)...";
inline constexpr QStringView PrintSheet = u"スコアシートを印刷(&P)...";
inline constexpr QStringView PdfFiles = u"PDF files (*.pdf)";
inline constexpr QStringView SavePastPdf = u"PDFで保存(&P)";
inline constexpr QStringView PrintPastSheet = u"印刷(&R)...";
// One sentence a line: a wrapped Japanese line may break inside a word.
inline constexpr QStringView NoPrinter =
    u"プリンターが見つかりません。\n印刷プレビューは表示します。\nPDFで保存することもできます。";

// The printed page; %1.. are filled in as named
inline constexpr QStringView PageTitle = u"スコアシート";
inline constexpr QStringView PageDate = u"日付";
inline constexpr QStringView PageStart = u"開始";
inline constexpr QStringView PageEnd = u"終了";
inline constexpr QStringView PageDuration = u"試合時間";
inline constexpr QStringView PageScoring = u"試合方式";
inline constexpr QStringView PageDiscipline = u"種目";
inline constexpr QStringView PageCourt = u"コート";
inline constexpr QStringView PageUmpire = u"主審";
inline constexpr QStringView PageServiceJudge = u"サービスジャッジ";
inline constexpr QStringView PageSignature = u"主審署名";
inline constexpr QStringView PageGamesWon = u"ゲーム";
inline constexpr QStringView PageGame = u"第%1ゲーム";             // %1 1..3
// The pattern pads nothing: 2027, 4 and 5 give "2027年4月5日".
inline constexpr QStringView PageDateText = u"%1年%2月%3日";       // year, month, day
// There is no hours part, so an hour and a quarter reads "75分".
inline constexpr QStringView PageMinutes = u"%1分";
inline constexpr QStringView PageScoring21 = u"21点3ゲーム";
inline constexpr QStringView PageScoring15 = u"15点3ゲーム";
// One pattern serves both systems, giving "21点・１ゲームマッチ" or "15点・１ゲームマッチ".
inline constexpr QStringView PageOneGame = u"%1点・１ゲームマッチ";  // %1 the points to win

}  // namespace ui

namespace ui {

// The official record: incidents, suspensions, shuttles, endings and the toss's outcome
inline constexpr QStringView RecordMenu = u"記録(&R)";
inline constexpr QStringView RecordIncident = u"インシデントを記録(&I)...";
inline constexpr QStringView ResumePlay = u"再開(&G)";
inline constexpr QStringView ChangeShuttle = u"シャトル交換(&S)";
inline constexpr QStringView RecordWalkover = u"不戦勝(&W)...";
inline constexpr QStringView RecordTossChoice = u"トスの結果(&T)...";
inline constexpr QStringView TwentySecondsItem = u"残り20秒を知らせる(&2)";
inline constexpr QStringView IncidentCaption = u"インシデントの記録";
inline constexpr QStringView IncidentKindCaption = u"種類";
inline constexpr QStringView IncidentPlayerCaption = u"選手（クリックで記録）";
// The kinds in the order of journal::IncidentKind, then キケン.
inline constexpr QStringView IncidentKindWarning = u"&W 警告（イエローカード）";
inline constexpr QStringView IncidentKindFault = u"&F フォルト（レッドカード）";
inline constexpr QStringView IncidentKindDisqualification = u"&D 失格（ブラックカード）";
inline constexpr QStringView IncidentKindReferee = u"&R レフェリーを呼ぶ";
inline constexpr QStringView IncidentKindInjury = u"&I けが（中断）";
inline constexpr QStringView IncidentKindSuspension = u"&S 中断";
inline constexpr QStringView IncidentKindServiceCourt = u"&C サービスコートの訂正";
inline constexpr QStringView IncidentKindOverruled = u"&O 線審の判定を訂正";
inline constexpr QStringView IncidentKindRetirement = u"&K キケン";
// The kinds as the printed list names them, in the same order.
inline constexpr QStringView KindWarning = u"W 警告";
inline constexpr QStringView KindFault = u"F フォルト";
inline constexpr QStringView KindDisqualification = u"D 失格";
inline constexpr QStringView KindReferee = u"R レフェリー";
inline constexpr QStringView KindInjury = u"I けが";
inline constexpr QStringView KindSuspension = u"S 中断";
inline constexpr QStringView KindServiceCourt = u"C サービスコート";
inline constexpr QStringView KindOverruled = u"O 線審の訂正";
inline constexpr QStringView KindRetirement = u"キケン";
// %1 the time since play was suspended (m:ss)
inline constexpr QStringView SuspendedFor = u"中断中　%1\r（記録 → 再開）";
inline constexpr QStringView TwentySecondsMark = u"「20秒」";
inline constexpr QStringView BoardSuspended = u"中断中";
inline constexpr QStringView WalkoverCaption = u"不戦勝";
inline constexpr QStringView WalkoverWhichPair = u"来なかったペア";
inline constexpr QStringView WalkoverNeedsNames = u"４人の選手名を入力してから不戦勝を記録して下さい";
inline constexpr QStringView WalkoverNeedsTwoNames = u"２人の選手名を入力してから不戦勝を記録して下さい";
inline constexpr QStringView TossChoiceCaption = u"トスの結果";
inline constexpr QStringView TossWinner = u"トスに勝ったペア";
inline constexpr QStringView TossChose = u"選んだもの";
inline constexpr QStringView TossServe = u"サーブ";
inline constexpr QStringView TossReceive = u"レシーブ";
inline constexpr QStringView TossEnd = u"エンド";
inline constexpr QStringView PairWithNames = u"%1　%2";  // "ペア①　山田・佐藤"
// A game's incident in the correction's list; %1 the kind, %2 the player, %3-%4 the score.
inline constexpr QStringView IncidentLine = u"記録　%1　%2（%3-%4）";
inline constexpr QStringView FaultRallyNotCorrected =
    u"フォルト（F）によるラリーは、その F を取り消して訂正して下さい。";
// After a result: how the match ended; %1 the pair.
inline constexpr QStringView EndingSeparator = u"　";
inline constexpr QStringView EndingPair = u"（%1）";
// The printed page
inline constexpr QStringView PageShuttles = u"シャトル";
inline constexpr QStringView PageShuttleCount = u"%1個";
inline constexpr QStringView PageIncidents = u"記録（インシデント）";
// %1 time, %2 game, %3-%4 score, %5 player, %6 kind
inline constexpr QStringView PageIncidentLine = u"%1　第%2ゲーム　%3-%4　%5　%6";
inline constexpr QStringView PageBeforeGame = u"%1　第%2ゲーム前　%3　%4";  // time, game, player, kind
inline constexpr QStringView PageSuspendedFor = u"（中断 %1分%2秒）";
inline constexpr QStringView PageTossChoice = u"トス：%1 が%2を選択";
inline constexpr QStringView PageAbandoned = u"中止";
inline constexpr QStringView PageEndingOf = u"%1の%2";  // "ペア②のキケン"
inline constexpr QStringView PageDisqualified = u"失格";
inline constexpr QStringView PageWalkover = u"不戦勝";

}  // namespace ui
