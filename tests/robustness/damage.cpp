/*
 * Makes damaged copies of texts and of saved runs, so that loaders can be fed input they do not
 * expect. For JSON, a parsed value is counted first, then one value is drawn by its place in that
 * count and swapped, either for another value or for a marker that is later overwritten with raw
 * text. Other texts are cut, edited or given pieces at drawn positions. The draws come from the
 * one stream of the Damager, so adding or reordering a draw changes the cases that follow from a
 * seed. Saved runs take no draws: they come from fixed lists of field changes, reordered by field.
 */
#include "robustness/damage.h"

#include <fmt/format.h>

#include <limits>

#include "engine/core/json.h"
#include "engine/core/text.h"

namespace pebblor {
namespace {

constexpr std::string_view kJsonSyntax = "{}[]\":,-.0123456789eEtrufnl\\ ";
constexpr int kMostEdits = 8;
// Below(kLongestSpan) gives spans of 0 to 15 characters, so an edit may touch nothing. A huge
// count uses the full 16 for a piece that has no line end after it.
constexpr int kLongestSpan = 16;
/// The JSON reader refuses more than its own limit; beyond that, only a few cases go far past it.
constexpr int kShallowestNesting = 8;
constexpr int kDeepestNesting = 100'000;
constexpr int kLongRun = 20'000;
// Stands in a value tree for text that is put in after Dump. The control characters keep it apart
// from ordinary texts, which matters because the first match is the one replaced. The hex escape
// ends at the n only because n is no hex digit; a name starting with a to f would be read into it.
constexpr char kNestMarker[] = "\x01nest\x01";
constexpr char kLiteralMarker[] = "\x01literal\x01";
/// As many keys as stalled the start for minutes while a key was found by a search.
constexpr int kHugeCount = 200'000;
/// A member copied so many times must stay small, or the file would take gigabytes.
constexpr size_t kLongestCopiedValue = 64;

/// Numbers that a field can hold but that mean nothing there: a volume of 5, a field of view of 0, the sixth language.
/// JSON has no infinities, and the game writes them as texts.
constexpr std::string_view kOutOfRange[] = {R"("nan")", R"("inf")", R"("-inf")", "5.0", "-1.0",       "1e308", "-1e30",
                                            "0",        "99",       "-1",        "6",   "2147483647", "false"};
/// Whole numbers beyond 32 bits, and beyond 64.
constexpr std::string_view kTooLarge[] = {
    "2147483648",           "-2147483649",         "4294967296", "9223372036854775807",
    "-9223372036854775808", "9223372036854775808", "1e19",       R"("2147483648")"};

template <size_t N>
std::string_view PickFrom(Damager& damager, const std::string_view (&choices)[N]) {
  return choices[damager.Below(static_cast<int>(N))];
}

// Plain functions, because CountValues and ReplaceValue take a function pointer with this
// signature, which a member function of Json does not match.
bool IsNumber(const Json& value) { return value.IsNumber(); }
bool IsWhole(const Json& value) { return value.IsInteger(); }
bool IsObject(const Json& value) { return value.IsObject(); }

/// Values of every JSON type, and numbers at the edges of what a field can hold.
Json OddValue(Damager& damager) {
  switch (damager.Below(16)) {
    case 0: return Json();
    case 1: return Json(true);
    case 2: return Json(-1);
    case 3: return Json(0);
    case 4: return Json(std::int64_t{2'147'483'648});
    // One more than the largest 32-bit integer, 2147483647.
    case 5: return Json(std::int64_t{-9'223'372'036'854'775'807} - 1);
    // The smallest 64-bit integer. Its digits without the sign are already too large for the type,
    // so it is reached by subtracting one.
    case 6: return Json(1e308);
    // Fits a double but is far beyond the range of a float.
    case 7: return Json(-1.5);
    case 8: return Json("");
    case 9: return Json("not what is wanted");
    case 10: return Json("-7");
    case 11: return Json::Array();
    case 12: return Json::Array({1, "two", nullptr, Json::Object()});
    case 13: return Json::Object();
    case 14: return Json::Object({{"$type", "Nothing"}, {"", 1}});
    default: return Json(std::string(kLongRun, 'x'));
  }
}

/// Pieces of the wrong kind for a place in a text: numbers, broken characters, stray syntax and long runs.
std::string OddPiece(Damager& damager, std::string_view syntax) {
  switch (damager.Below(10)) {
    case 0: return "-1";
    // Twenty nines, more than even an unsigned 64-bit integer holds.
    case 1: return "99999999999999999999";
    case 2: return "NaN";
    // The first two bytes occur nowhere in UTF-8, and the third opens a two-byte character whose
    // second byte is missing.
    case 3: return "\xff\xfe\xc3";
    // The UTF-8 pattern for the surrogate U+D800, which UTF-8 forbids although the bytes have the
    // right shape.
    case 4: return "\xed\xa0\x80";
    // Built by length, since a literal holding only a zero byte would convert to an empty string.
    case 5: return std::string(1, '\0');
    // One drawn character repeated, not a mix. The check for an empty syntax comes first because
    // Below(0) is 0 and there would be no character at that index.
    case 6: return std::string(kLongRun, syntax.empty() ? 'x' : syntax[damager.Below(static_cast<int>(syntax.size()))]);
    case 7: return "\t\r\n";
    case 8: return std::string(syntax);
    // Beyond the largest float, about 3.4e38, but within a double.
    default: return "1e39";
  }
}

/// The values that `fits` accepts, counted depth first.
int CountValues(const Json& value, bool (*fits)(const Json&) = nullptr) {
  // A container is counted before what it holds, and without `fits` every value counts.
  // {"a":[1,2],"b":3} gives 5: the object, the list, 1, 2 and 3. With IsNumber it gives 3.
  // ReplaceValue must walk in the same order and with the same `fits`, or a drawn number would
  // point to another value.
  int count = !fits || fits(value) ? 1 : 0;
  for (const Json& item : value.IsArray() ? value.Items() : std::vector<Json>{}) count += CountValues(item, fits);
  if (value.IsObject()) {
    for (const Json::Member& member : value.Members()) count += CountValues(member.value, fits);
  }
  return count;
}

/// A copy of the value in which the value at `countdown`, counted depth first among those that `fits` accepts, is
/// what `replace` makes of it.
template <class Replace>
Json ReplaceValue(const Json& value, int& countdown, const Replace& replace, bool (*fits)(const Json&) = nullptr) {
  // Only accepted values lower the countdown, which all levels of the recursion share. With
  // IsNumber and a countdown of 1, {"a":[1,2],"b":3} has its 2 replaced. After the match the
  // countdown is negative, so nothing else is replaced, and the inside of the replaced value is
  // not visited. A countdown not below CountValues for the same `fits` leaves the copy unchanged,
  // and callers that then look for a marker would not find it.
  if ((!fits || fits(value)) && countdown-- == 0) return replace(value);
  if (value.IsArray()) {
    Json copy = Json::Array();
    for (const Json& item : value.Items()) copy.Add(ReplaceValue(item, countdown, replace, fits));
    return copy;
  }
  if (value.IsObject()) {
    Json copy = Json::Object();
    for (const Json::Member& member : value.Members())
      copy.Set(member.key, ReplaceValue(member.value, countdown, replace, fits));
    return copy;
  }
  return value;
}

// Chosen over the template when a Json is passed, as a plain function wins over an equally good
// template. The lambda inside leads to the template, so this does not call itself.
Json ReplaceValue(const Json& value, int& countdown, const Json& replacement) {
  return ReplaceValue(value, countdown, [&](const Json&) { return replacement; });
}

/// The object with so many members more. Keys follow the pattern of its first, so that a map keyed by numbers keeps
/// numbers; values copy a small one of its own, so that they are of the type that it holds.
Json WithManyMembers(Json object, int seed) {
  const std::vector<Json::Member>& members = object.Members();
  // The seed must not be negative. With 3 members, a seed of 7 takes the one at index 1.
  const Json::Member* sample = members.empty() ? nullptr : &members[static_cast<size_t>(seed) % members.size()];
  // A sample that is too long gives way to the seed as a plain number. Value, key kind and stem
  // are all worked out before the loop, since the members they are read from belong to the object
  // that the loop enlarges.
  const Json value = sample && sample->value.Dump().size() <= kLongestCopiedValue ? sample->value : Json(seed);
  const bool numbered = !members.empty() && TryParseInt(members.front().key);
  const std::string stem = members.empty() ? "Key" : members.front().key;
  for (int i = 0; i < kHugeCount; ++i) {
    // A first key of "12" leads to 1000000, 1000001 and so on; a first key of "Gold" leads to
    // Gold0000000 up to Gold0199999. Only the first key decides which.
    object.Set(numbered ? ToText(1'000'000 + i) : fmt::format("{}{:07}", stem, i), value);
  }
  return object;
}

std::string Repeated(std::string_view piece, int count) {
  std::string text;
  text.reserve(piece.size() * static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

}  // namespace

std::string_view DamageName(Damage damage) {
  switch (damage) {
    case Damage::CutShort: return "cut-short";
    case Damage::Mutated: return "mutated";
    case Damage::WronglyTyped: return "wrongly-typed";
    case Damage::DeeplyNested: return "deeply-nested";
    case Damage::OutOfRange: return "out-of-range";
    case Damage::TooLarge: return "too-large";
    case Damage::HugeCount: return "huge-count";
  }
  return "";
}

std::string Damager::DamageJson(std::string_view text, Damage damage) {
  const std::optional<Json> parsed = Json::TryParse(text);
  // A sample that does not parse has no values to pick from, so any damage other than a cut
  // becomes random edits.
  if (damage == Damage::CutShort || damage == Damage::Mutated || !parsed) {
    return damage == Damage::CutShort ? CutShort(text) : Mutate(text, kJsonSyntax);
  }
  if (damage == Damage::OutOfRange) return ReplaceLiteral(*parsed, IsNumber, PickFrom(*this, kOutOfRange));
  if (damage == Damage::TooLarge) return ReplaceLiteral(*parsed, IsWhole, PickFrom(*this, kTooLarge));
  if (damage == Damage::HugeCount) return Widen(*parsed);
  // Counted without a filter, so a draw of 0 replaces the whole document.
  int countdown = Below(CountValues(*parsed));
  if (damage == Damage::WronglyTyped) return ReplaceValue(*parsed, countdown, OddValue(*this)).Dump();

  // The nesting is put in as text, since so deep a value could not be held.
  const std::string marked = ReplaceValue(*parsed, countdown, Json(kNestMarker)).Dump();
  // Dump adds the quotes and escapes the control characters, so the marker must be searched for in
  // its dumped form. Replacing that form also takes the quotes away, which lets the nesting stand
  // as syntax and not inside a text.
  const std::string markerText = Json(kNestMarker).Dump();
  const int depth = NestingDepth();
  const bool inObjects = OneIn(2);
  // Every level is closed again, so depth is the only thing wrong with the syntax. A depth of 2
  // around -1 gives {"Id":{"Id":-1}} or [[-1]].
  const std::string nested =
      Repeated(inObjects ? R"({"Id":)" : "[", depth) + OddValue(*this).Dump() + Repeated(inObjects ? "}" : "]", depth);
  std::string damaged = marked;
  return damaged.replace(marked.find(markerText), markerText.size(), nested);
}

std::string Damager::DamageText(std::string_view text, Damage damage, const TextForm& form) {
  switch (damage) {
    case Damage::CutShort: return CutShort(text);
    case Damage::Mutated: return Mutate(text, form.syntax);
    case Damage::WronglyTyped: return MistypeText(text, form.syntax);
    case Damage::DeeplyNested: return NestText(text, form);
    // The quotes belong to the JSON spelling only: "nan" goes into other forms as bare nan.
    case Damage::OutOfRange: return InsertPiece(text, Trim(PickFrom(*this, kOutOfRange), "\""));
    case Damage::TooLarge: return InsertPiece(text, Trim(PickFrom(*this, kTooLarge), "\""));
    case Damage::HugeCount: {
      // As many lines, or pieces, more: copies of one that the text has.
      const size_t at = static_cast<size_t>(Below(static_cast<int>(text.size()) + 1));
      const size_t lineEnd = text.find('\n', at);
      // The line end is kept, so that the copies are lines of their own. In "ab\ncd", a position
      // of 1 gives "b\n", while 4 finds no line end and gives "d". A position at the very end
      // gives an empty piece, and the form's special characters are repeated instead.
      const std::string piece(text.substr(at, lineEnd == std::string_view::npos ? kLongestSpan : lineEnd - at + 1));
      return std::string(text) + Repeated(piece.empty() ? form.syntax : piece, kHugeCount);
    }
  }
  return std::string(text);
}

std::string Damager::ReplaceLiteral(const Json& parsed, bool (*fits)(const Json&), std::string_view literal) {
  const int candidates = CountValues(parsed, fits);
  // When nothing fits, any value may be replaced, and the filter is then dropped below as well, so
  // that the draw and the walk count the same values. In {"a":"x","b":[3,4]} two numbers fit, and
  // a draw of 1 replaces the 4.
  int countdown = Below(candidates > 0 ? candidates : CountValues(parsed));
  const std::string marked =
      ReplaceValue(
          parsed, countdown, [](const Json&) { return Json(kLiteralMarker); }, candidates > 0 ? fits : nullptr)
          .Dump();
  const std::string markerText = Json(kLiteralMarker).Dump();
  std::string damaged = marked;
  // The literal goes in as raw text, so its exact spelling reaches the reader, even for a number
  // too large for a 64-bit integer.
  return damaged.replace(marked.find(markerText), markerText.size(), literal);
}

std::string Damager::Widen(const Json& parsed) {
  const int objects = CountValues(parsed, IsObject);
  // Without any object there is nothing to widen, so the value becomes the single member of a new
  // one.
  if (objects == 0) return Json::Object({{"Only", parsed}}).Dump();
  int countdown = Below(objects);
  // Drawn once, outside the lambda; it picks the member to copy and also serves as the value when
  // that member is too long.
  const int seed = Below(kHugeCount);
  return ReplaceValue(
             parsed, countdown, [&](const Json& object) { return WithManyMembers(object, seed); }, IsObject)
      .Dump();
}

std::string Damager::InsertPiece(std::string_view text, std::string_view piece) {
  std::string damaged(text);
  // One more than the size, so that the piece can also land after the last character.
  const size_t at = static_cast<size_t>(Below(static_cast<int>(damaged.size()) + 1));
  return damaged.insert(at, piece);
}

std::string Damager::CutShort(std::string_view text) {
  // Below stays under the size, so at least one character is lost. An empty text stays empty.
  return std::string(text.substr(0, static_cast<size_t>(Below(static_cast<int>(text.size())))));
}

std::string Damager::Mutate(std::string_view text, std::string_view syntax) {
  std::string damaged(text);
  for (int edits = 1 + Below(kMostEdits); edits > 0; --edits) {
    // Drawn anew for each edit, since the one before may have changed the length.
    const size_t at = static_cast<size_t>(Below(static_cast<int>(damaged.size()) + 1));
    // Half of the characters come from the form's syntax, to reach deeper into its parser; the
    // rest are any byte, which can break UTF-8.
    const char character = !syntax.empty() && OneIn(2)
                               ? syntax[static_cast<size_t>(Below(static_cast<int>(syntax.size())))]
                               : static_cast<char>(Below(256));
    switch (Below(4)) {
      case 0: damaged.insert(at, 1, character); break;
      case 1:
        // The position may be just past the end, where there is nothing to overwrite; that edit
        // then changes nothing.
        if (at < damaged.size()) damaged[at] = character;
        break;
      case 2: damaged.erase(at, static_cast<size_t>(Below(kLongestSpan))); break;
      // Doubles a span in place: in "abcdef", 3 characters from position 1 give "abcdbcdef". Near
      // the end, substr and erase take only what is left.
      default: damaged.insert(at, damaged.substr(at, static_cast<size_t>(Below(kLongestSpan)))); break;
    }
  }
  return damaged;
}

std::string Damager::MistypeText(std::string_view text, std::string_view syntax) {
  std::string damaged(text);
  const size_t at = static_cast<size_t>(Below(static_cast<int>(damaged.size()) + 1));
  return damaged.replace(at, static_cast<size_t>(Below(kLongestSpan)), OddPiece(*this, syntax));
}

std::string Damager::NestText(std::string_view text, const TextForm& form) {
  // The form needs at least one level, as Pick indexes the list even when it is empty. An opening
  // of "A(" with depth 2 gives "A(A(", followed by "))" if closed.
  const auto& [opening, closing] = Pick(form.levels);
  const int depth = NestingDepth();
  std::string damaged(text);
  const size_t at = static_cast<size_t>(Below(static_cast<int>(damaged.size()) + 1));
  // Half of them are never closed.
  return damaged.insert(at, Repeated(opening, depth) + (OneIn(2) ? Repeated(closing, depth) : ""));
}

int Damager::NestingDepth() {
  // One case in four draws from 8 to 100007 levels. The others start at 8 too and reach at most 7
  // past the reader's limit, not counting the levels already around the place.
  if (OneIn(4)) return kShallowestNesting + Below(kDeepestNesting);
  return kShallowestNesting + Below(Json::kMaxDepth);
}

// Saved runs ---------------------------------------------------------------------------------------------------------

namespace {

constexpr const char* kRunNumbers[] = {
    "PartyCapacity",     "Level",       "Coins",       "UpgradePoints", "UpgradesBought",
    "EncountersCleared", "ScriptIndex", "DiceCounter", "RunNumber",     "PlaceKind"};
constexpr std::int64_t kOddNumbers[] = {-1, 0, 99'999'999, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()};
constexpr const char* kRunNameLists[] = {"RosterDieNames", "NodePlaceIds",  "VisitedPlaceIds", "GearPoolNames",
                                         "PoolADieNames",  "PoolBDieNames", "ConsumableIds",   "StoryPoolIds"};
constexpr const char* kUnknownName = "nowhere";
/// Beyond every kind of stop, and one inside their range that does nothing as a stop.
constexpr int kNodeTypesOutOfRange = 99'999;
constexpr int kIdleNodeType = 7;

// Keeps the length, so that only the entries are wrong and not their number.
Json EachBecomes(const Json& list, const Json& value) {
  Json spoilt = Json::Array();
  for (int i = 0; i < list.Count(); ++i) spoilt.Add(value);
  return spoilt;
}

Json WithoutFirst(const Json& list) {
  // A list of one entry, or of none, comes out empty.
  Json spoilt = Json::Array();
  for (int i = 1; i < list.Count(); ++i) spoilt.Add(list.Items()[static_cast<size_t>(i)]);
  return spoilt;
}

Json WithAdded(Json list, const Json& value) {
  list.Add(value);
  return list;
}

void SetField(Json& run, const std::string& field, const Json& value) { run.Set(field, value); }

/// Every value of every entity record: the run's variables and each die's state.
void SpoilEntityValues(Json& run, const Json& value) {
  Json records = Json::Array();
  // Works on copies of the records and writes the finished list back at the end. Keys and list
  // lengths stay as they were. The run must have these fields, since the results of Find are used
  // unchecked.
  for (Json record : run.Find("EntityRecords")->Items()) {
    record.Set("Values", EachBecomes(*record.Find("Values"), value));
    Json entries = Json::Object();
    for (const Json::Member& member : record.Find("Entries")->Members()) entries.Set(member.key, value);
    record.Set("Entries", entries);
    records.Add(record);
  }
  run.Set("EntityRecords", records);
}

/// Every stop of the current map, its layer and the places it leads on to.
void SpoilAssignments(Json& run, const std::function<void(Json& stop)>& spoil) {
  // A reference into the run, so that setting the stops below changes the run itself.
  Json& map = *run.Find("CurrentMap");
  Json stops = Json::Array();
  for (Json stop : map.Find("Assignments")->Items()) {
    spoil(stop);
    stops.Add(stop);
  }
  map.Set("Assignments", stops);
}

void AddNumberDamages(List<RunDamage>& damages) {
  for (const char* field : kRunNumbers) {
    for (const std::int64_t value : kOddNumbers) {
      // Captured by value, because the function is called long after these loops have ended. All
      // ways of one field are added together, which Interleaved relies on.
      damages.Add({field, ToText(value), [field, value](Json& run) { SetField(run, field, Json(value)); }});
    }
  }
}

void AddListDamages(List<RunDamage>& damages) {
  for (const char* field : kRunNameLists) {
    // Gives a reference into the run, so the lambdas below can both read the list and assign to
    // it. Each helper builds its result as a separate value before the assignment.
    const auto list = [field](Json& run) -> Json& { return *run.Find(field); };
    damages.Add({field, "empty", [field](Json& run) { SetField(run, field, Json::Array()); }});
    damages.Add({field, "each unknown", [=](Json& run) { list(run) = EachBecomes(list(run), kUnknownName); }});
    damages.Add({field, "an unknown added", [=](Json& run) { list(run) = WithAdded(list(run), kUnknownName); }});
    damages.Add({field, "the first dropped", [=](Json& run) { list(run) = WithoutFirst(list(run)); }});
  }
  const auto types = [](Json& run) -> Json& { return *run.Find("NodeTypes"); };
  for (const int value : {kNodeTypesOutOfRange, -1, kIdleNodeType}) {
    damages.Add(
        {"NodeTypes", fmt::format("each {}", value), [=](Json& run) { types(run) = EachBecomes(types(run), value); }});
  }
  damages.Add({"NodeTypes", "empty", [](Json& run) { SetField(run, "NodeTypes", Json::Array()); }});
  damages.Add({"NodeTypes", "the first dropped", [=](Json& run) { types(run) = WithoutFirst(types(run)); }});
}

void AddPlaceAndRecordDamages(List<RunDamage>& damages) {
  damages.Add({"CurrentPlaceId", "unknown", [](Json& run) { SetField(run, "CurrentPlaceId", kUnknownName); }});
  damages.Add({"CurrentPlaceId", "the last stop", [](Json& run) {
                 const Json& stops = *run.Find("NodePlaceIds");
                 SetField(run, "CurrentPlaceId", stops.Items().back());
               }});
  // Unlike the case before, the visited places agree with the current one, so the run contradicts
  // itself less openly.
  damages.Add({"CurrentPlaceId", "the last stop, the only one visited", [](Json& run) {
                 const Json& last = run.Find("NodePlaceIds")->Items().back();
                 SetField(run, "CurrentPlaceId", last);
                 SetField(run, "VisitedPlaceIds", Json::Array({last}));
               }});
  damages.Add({"CurrentPlaceId", "null", [](Json& run) { SetField(run, "CurrentPlaceId", Json()); }});
  for (const char* map : {"CurrentMap", "NextMap"}) {
    damages.Add({map, "null", [map](Json& run) { SetField(run, map, Json()); }});
  }
  for (const int step : {kNodeTypesOutOfRange, -1}) {
    damages.Add({"CurrentMap.Assignments", fmt::format("each step {}", step),
                 [step](Json& run) { SpoilAssignments(run, [step](Json& stop) { stop.Set("Step", step); }); }});
  }
  damages.Add({"CurrentMap.Assignments", "the start leading nowhere", [](Json& run) {
                 SpoilAssignments(run, [](Json& stop) {
                   // The stop at step 0 counts as the start; all other stops keep their ways on.
                   if (stop.Find("Step")->AsInt() == 0) stop.Set("NextPlaceIds", Json::Array());
                 });
               }});
  for (const Json& value : {Json(99'999), Json(-1), Json(kUnknownName)}) {
    damages.Add({"EntityRecords", "each value " + value.Dump(), [value](Json& run) { SpoilEntityValues(run, value); }});
  }
  damages.Add(
      {"RelicRecords", "an unknown added", [](Json& run) {
         Json relic = Json::Object(
             {{"Id", kUnknownName}, {"Keys", Json::Array()}, {"Values", Json::Array()}, {"Entries", Json::Object()}});
         run.Set("RelicRecords", WithAdded(*run.Find("RelicRecords"), relic));
       }});
}

Json& SceneState(Json& run) { return *run.Find("SceneState"); }

/// Every entry of the scene's own record.
void SpoilSceneEntries(Json& run, const Json& value) {
  Json& record = *SceneState(run).Find("Record");
  Json entries = Json::Object();
  for (const Json::Member& member : record.Find("Entries")->Members()) entries.Set(member.key, value);
  record.Set("Entries", entries);
}

void AddTrackDamages(List<RunDamage>& damages) {
  const auto stops = [](Json& run) -> Json& { return *SceneState(run).Find("Numbers"); };
  damages.Add({"SceneState.Numbers", "empty", [=](Json& run) { stops(run) = Json::Array(); }});
  for (const int stop : {kNodeTypesOutOfRange, -1}) {
    damages.Add({"SceneState.Numbers", fmt::format("each {}", stop),
                 [=](Json& run) { stops(run) = EachBecomes(stops(run), stop); }});
    damages.Add({"SceneState.Numbers", fmt::format("{} added", stop),
                 [=](Json& run) { stops(run) = WithAdded(stops(run), stop); }});
  }
  damages.Add({"SceneState.Numbers", "the first dropped", [=](Json& run) { stops(run) = WithoutFirst(stops(run)); }});
  for (const char* counter : {"CounterA", "CounterB"}) {
    for (const std::int64_t value : kOddNumbers) {
      damages.Add({fmt::format("SceneState.{}", counter), ToText(value),
                   [=](Json& run) { SceneState(run).Set(counter, Json(value)); }});
    }
  }
}

void AddSceneRecordDamages(List<RunDamage>& damages) {
  // The last two are of another type than a number or a text: a list and null.
  for (const Json& value : {Json(99'999), Json(-1), Json(kUnknownName), Json::Array({99'999}), Json()}) {
    damages.Add(
        {"SceneState.Record.Entries", "each " + value.Dump(), [value](Json& run) { SpoilSceneEntries(run, value); }});
  }
  damages.Add({"SceneState.Record.Entries", "empty",
               [](Json& run) { SceneState(run).Find("Record")->Set("Entries", Json::Object()); }});
  damages.Add({"SceneState.Record", "null", [](Json& run) { SceneState(run).Set("Record", Json()); }});
  damages.Add({"SceneState", "empty", [](Json& run) { run.Set("SceneState", Json::Object()); }});
  damages.Add({"SceneState", "null", [](Json& run) { run.Set("SceneState", Json()); }});
}

/// Takes the first way of each field in turn, then the second of each, and so on, so that a short run of cases
/// spoils every field.
List<RunDamage> Interleaved(const List<RunDamage>& byField) {
  List<List<RunDamage>> fields;
  for (const RunDamage& damage : byField) {
    // Groups only neighbours with the same field, so a field that comes back later starts a second
    // group.
    if (fields.IsEmpty() || fields.Last().First().field != damage.field) fields.Add({});
    fields.Last().Add(damage);
  }
  List<RunDamage> interleaved;
  // Ways A1 A2 A3 and B1 come out as A1 B1 A2 A3: fields that have run out are skipped until
  // everything is placed. An empty list never enters the loop.
  for (int round = 0; interleaved.Count() < byField.Count(); ++round) {
    for (const List<RunDamage>& ways : fields) {
      if (round < ways.Count()) interleaved.Add(ways[round]);
    }
  }
  return interleaved;
}

}  // namespace

// Gives 100 damages over 25 fields, so the first 25 touch each field once. The tool picks one by
// case number modulo the count, so adding or moving an entry changes what a case number means.
List<RunDamage> SavedRunDamages() {
  List<RunDamage> damages;
  AddNumberDamages(damages);
  AddListDamages(damages);
  AddPlaceAndRecordDamages(damages);
  return Interleaved(damages);
}

List<RunDamage> PlaceSceneDamages() {
  // Stays first after interleaving, since the next field added is "SceneState.Numbers". The later
  // "SceneState" entries are not its neighbours and form a group of their own.
  List<RunDamage> damages{{"SceneState", "as saved", [](Json&) {}}};
  AddTrackDamages(damages);
  AddSceneRecordDamages(damages);
  return Interleaved(damages);
}

}  // namespace pebblor
