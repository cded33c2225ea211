#pragma once
// The project part of a file beside its results: the solve settings stored with them (the last
// configuration map, which the pages show as the solved spot and a re-solve runs again) and the
// set-up record. Checked before a load replaces anything, so that what the application could
// not have saved is refused with one line that names it, instead of being shown or solved as
// another spot.

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>
#include <span>
#include <vector>

namespace varnholt {

// A number field of the set-up: the solve map key it fills, the project-state key it is held
// under and the values it accepts (the target in percent of the pot). Read from the interface's
// own table (qml/components/settingranges.js), compiled in: the fields, the solve gate, the start
// and the project reader judge a number alike.
struct SettingRange {
  const char* mapKey;
  const char* stateKey;
  double low;
  double high;
  bool whole;
};
std::span<const SettingRange> settingRanges();

// Whether the request is a tournament's (utility model "icm"), which the set-up page shows in its
// tournament layout.
bool isTournament(const QVariantMap& cfg);

// Numbers the engine adds up into one chip amount (the table's second array): their sum in
// hundredths of a chip may not pass `high` chips where the request's utility model is `utility`.
struct SettingSum {
  std::vector<const char*> mapKeys;
  const char* stateKey;
  const char* utility;
  double high;
};

// The first sum of the request past its bound, as the engine would add it up, or null. The start
// and the reader refuse it by name, as the gate does.
const SettingSum* refusedSum(const QVariantMap& cfg);
// The sum's settings as refusals name them ("OOP stack" (oop_stack), …), and its bound in chips.
QString sumNames(const SettingSum& sum);
QString sumHigh(const SettingSum& sum);

// A value of the solve map that the table refuses: its key and the value as given (or the
// default the map's absence stands for).
struct RefusedSetting {
  const char* key;
  QVariant value;
  bool wrongType;
};

// Who reads the map: a start about to run it, or a project file's stored settings. A file of an
// earlier version may hold an iteration limit of 0, which its start ran once: it is read as that
// start read it (see iterationsRunFor), while a new start refuses it instead of running once.
enum class SettingsReader { Start, File };

// The first number or typed value of the map that the table refuses, or nothing. The start's
// status and the reader's refusal name it alike.
std::optional<RefusedSetting> refusedSetting(const QVariantMap& cfg, SettingsReader reader);

// Why the stored settings of a project's results cannot be a start the application made; empty
// when they can. Missing keys take the controller's defaults, as a re-solve reads them. Refused:
// a value of the wrong type; a variant, utility model or street that is none of the known ones;
// a board that is not three to five distinct cards of the variant's deck (the engine's own
// reading); a range the engine refuses or that holds no hand; a sizing text empty or refused by
// the bet grammar; a number outside what its set-up field accepts, or that a solve would round
// or clamp; tournament lists the set-up refuses, and whatever else the engine would not solve.
// `solvedBoards` are the boards the results say they were solved on (their summary's): a board
// among them that only the other deck deals names the variant as what differs, not the board.
QString solveSettingsProblem(const QVariantMap& cfg, const QStringList& solvedBoards = {});

// The same for the file's whole "lastUiCfg" member beside results: missing or an empty object
// (no settings held) passes; anything but an object is refused as a wrong type, as a key of the
// wrong type inside it is.
QString storedSettingsProblem(const QVariant& stored, const QStringList& solvedBoards = {});

// The refusal of stored settings that read well but describe another spot than the results:
// the setting as the page labels it, the file's key and its value.
QString settingNotSolvedWith(const char* key, const QVariant& value);

// Whether a file's set-up record gives a value (not null) to some key of the set-up the shell
// applies, and whether its stored settings give one to some setting of a solve (the re-solve's
// lock flag is none). A file without results that holds neither is no project: opened, it would
// leave the set-up on screen standing as the file's.
bool holdsSetupValue(const QVariantMap& record);
bool holdsSolveSetting(const QVariantMap& cfg);

// Why a set-up record cannot be one the application saved; empty when it can. The set-up holds
// unfinished work (a partial board, a range being typed, a board the other deck cannot deal), so
// only what its controls never make is refused: a board of more than five slots, a slot that is
// neither a card nor an empty one, a card twice, a street that is not flop, turn or river.
QString setupRecordProblem(const QVariantMap& record);

}  // namespace varnholt
