/*
 * Turns dialogue markup into speakers and pages, and runs the stored callbacks in a fixed order.
 * Prepare replaces the tokens in the text, cuts it at the page separator, resolves the header into
 * `speakers` and only then builds the pages, which look their speaker up in that map. A page that
 * finds no speaker raises no error; it stays empty, and HasText reports it.
 */
#include "runlogic/presentation/dialogue/speech_request.h"

#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/framework/game_utils.h"

namespace pebblor {
namespace {

/// Means nothing among declarations and speaker ids.
constexpr std::string_view kSpeechIgnoredText = " ";
/// Removed from pages, so that authors may lay them out freely.
constexpr std::string_view kSpeechCleanTexts[] = {"\r", "\n", "\t", "~"};
/// The first one ends a page's speaker part.
constexpr char kSpeechSpeakerPattern = ':';
constexpr char kSpeechListSeparator = ',';
constexpr char kSpeechTextSeparator = '^';
/// Around the voice variants of a page's speaker part.
constexpr char kVariantOpenMark = '(';
constexpr char kVariantCloseMark = ')';
constexpr size_t kShortestPage = 2;

/// The length of the declaration that `text` begins with, up to its closing bracket; 0 if it has none.
size_t DeclarationLength(std::string_view text) {
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    // Inner brackets only change the depth, so "A(a(Flint),b(Any))" is one declaration of 18
    // characters and does not end after "Flint)".
    if (text[i] == ')' && depth-- == 1) return i + 1;
  }
  return 0;
}

/// What follows a declaration of that length and the character that separates it from the next.
std::string_view After(std::string_view text, size_t length) { return text.substr(std::min(length + 1, text.size())); }

List<std::string> CutDeclarations(std::string_view header) {
  List<std::string> declarations;
  // For "A(Pedlar),B(Any)" the first length is 9, and After skips the comma as well, which leaves
  // "B(Any)". Text without a closed bracket pair ends the loop and is dropped.
  for (size_t length; (length = DeclarationLength(header)) > 0; header = After(header, length)) {
    declarations.Add(std::string(header.substr(0, length)));
  }
  return declarations;
}

/// The particular go first, so that a speaker who could be any die does not take the one that another must be.
int ResolutionRank(const std::string& declaration) {
  const bool namesDie = DieCatalogue::definitions.Rows().Any(
      [&](const Ref<DieDefinition>& die) { return Contains(declaration, die->name); });
  const bool namesClass = EnumValues<DieClass>().Any(
      [&](DieClass dieClass) { return dieClass != DieClass::None && Contains(declaration, EnumName(dieClass)); });
  // Lower ranks go first: 0 names a die and a class, 1 only a die, 2 only a class, 3 neither.
  return (namesDie ? 0 : 2) + (namesClass ? 0 : 1);
}

std::string Cleaned(std::string_view pageText) {
  std::string cleaned(pageText);
  for (std::string_view unwanted : kSpeechCleanTexts) cleaned = Replace(cleaned, unwanted, "");
  return cleaned;
}

}  // namespace

SpeechPage::SpeechPage(std::string_view pageText, const SpeechRequest& request) {
  const std::string page = Cleaned(pageText);
  const size_t speakerEnd = page.find(kSpeechSpeakerPattern);
  if (speakerEnd == page.npos) return;

  std::string speakerPart = Replace(page.substr(0, speakerEnd), kSpeechIgnoredText, "");
  // Must come before the split, because the group uses the same comma: "A(2,3)" would otherwise
  // fall apart into "A(2" and "3)".
  TakeVariantGroup(speakerPart);
  const List<std::string> ids = Split(speakerPart, kSpeechListSeparator);
  const List<std::string> lines = Split(TrimStart(page.substr(speakerEnd + 1)), kSpeechTextSeparator);
  // The order of the ids on the page decides, and the index also picks the line. With only B
  // known, "A,B: Mine^Or mine" gives index 1 and "Or mine"; "A,B: Mine" has no line there and
  // stays without a speaker.
  const int spoken = ids.FindIndex([&](const std::string& id) { return request.speakers.Contains(id); });
  if (!lines.HasIndex(spoken)) return;
  speaker = request.speakers.At(ids[spoken]);
  line = lines[spoken];
}

void SpeechPage::TakeVariantGroup(std::string& speakerPart) {
  const size_t open = speakerPart.find(kVariantOpenMark);
  const size_t close = speakerPart.find(kVariantCloseMark, open);
  // Covers a missing opening mark too, since a search that starts at npos finds nothing.
  if (close == speakerPart.npos) return;
  const std::string group = speakerPart.substr(open + 1, close - open - 1);
  speakerPart.erase(open, close - open + 1);
  Log::Debug("Voice variants {} for {}", group, speakerPart);
  for (const std::string& number : Split(group, kSpeechListSeparator)) {
    // Text that is no number counts as 0 and is dropped, as 0 stands for no variant in
    // PickVoiceVariant.
    if (const int variant = TryParseInt(number).value_or(0); variant != 0) voiceVariants.Add(variant);
  }
}

// Draws anew on each call, so a caller that needs the same variant twice must keep the result.
int SpeechPage::PickVoiceVariant() const {
  return voiceVariants.IsEmpty() ? 0 : voiceVariants[Random::Range(0, voiceVariants.Count())];
}

void SpeechRequest::Prepare() {
  pages.Clear();
  // Written back into the member, so a second call starts from text whose tokens are already
  // replaced.
  text = GameUtils::ReplaceTextTokens(text);
  List<std::string> pieces = Split(text, kSpeechPageSeparator);
  ParseHeader(pieces.RemoveAt(0));
  for (const std::string& piece : pieces) {
    // Drops pieces of fewer than two characters, such as the empty one after a closing separator.
    if (piece.size() >= kShortestPage) pages.Add(New<SpeechPage>(piece, *this));
  }
}

bool SpeechRequest::HasText() const {
  // Tests the name and not just the pointer, as a group of alternatives is registered even if none
  // of them resolves.
  return pages.All([](const Ref<SpeechPage>& page) { return !page->SpeakerName().empty(); });
}

bool SpeechRequest::PrepareAndCheck() {
  Prepare();
  return HasText();
}

void SpeechRequest::ParseHeader(std::string_view header) {
  List<std::string> declarations = CutDeclarations(Replace(header, kSpeechIgnoredText, ""));
  declarations.SortBy(&ResolutionRank);
  // Only the map starts afresh; `speakerNames` and `speakerKeys` keep growing over repeated calls.
  speakers.Clear();
  for (const std::string& declaration : declarations) ResolveDeclaration(declaration, nullptr);
}

bool SpeechRequest::ResolveDeclaration(std::string_view declaration, Ref<Speaker> parent) {
  const auto speaker = New<Speaker>(declaration, *this);
  const std::string body = Replace(speaker->Key(), kSpeechIgnoredText, "");
  // A body that goes on after its first declaration is a list of alternatives: in
  // "a(Flint),b(Any)" the first ends at 8 of 15 characters. A lone "a(Flint)" fills its body and
  // is treated as a plain speaker.
  if (const size_t length = DeclarationLength(body); length > 0 && length < body.size()) {
    speakers.TryAdd(speaker->id, speaker);
    // The second call runs only if the first fails, so later alternatives are neither resolved nor
    // registered once one is found.
    return ResolveDeclaration(body.substr(0, length), speaker) || ResolveDeclaration(After(body, length), speaker);
  }
  if (speaker->DisplayName().empty()) return false;
  if (parent) parent->chosenAlternative = speaker;
  speakers.TryAdd(speaker->id, speaker);
  speakerNames.AddUnique(speaker->DisplayName());
  speakerKeys.AddUnique(speaker->Key());
  return true;
}

void SpeechRequest::FireCallbacks() {
  // Members are read as the calls proceed, so a callback that replaces a later one changes what
  // this same run fires.
  entryCallback(entryFirst, continuationA.argument, hold, entryFourth);
  continuationA.Fire();
  flagCallback(flagArgument);
  continuationB.Fire();
  continuationC.Fire();
  continuationD.Fire();
  continuationE.Fire();
  plainCallback();
  completionCallback();
}

void SpeechRequest::ClearCallbacks() {
  for (Continuation* continuation : {&continuationA, &continuationB, &continuationC, &continuationD, &continuationE}) {
    // Only the callbacks go; the arguments, `hold` and `flagArgument` keep their values.
    continuation->callback = nullptr;
  }
  entryCallback = nullptr;
  flagCallback = nullptr;
  plainCallback = nullptr;
}

void SpeechRequest::SetEntryCallback(SpeechEntryCallback callback, Ref<Object> first, Ref<Object> argumentA,
                                     bool holdOpen, Ref<Object> fourth) {
  entryCallback = callback;
  entryFirst = first;
  // Shared with continuation A: its callback receives this object too, and a later SetCallbackA
  // replaces it for both.
  continuationA.argument = argumentA;
  hold = holdOpen;
  entryFourth = fourth;
}

}  // namespace pebblor
