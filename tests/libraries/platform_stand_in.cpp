// Takes the place of both the store client's library and the playtest SDK, and notes what it is asked.

#include <cstdint>
#include <set>
#include <string>
#include <utility>

namespace {

std::string calls;
bool clientRuns = true;
std::set<std::string> achieved;

// Logs the call and answers whether the client is said to run, so functions that return this fail
// together when it does not.
bool Note(const char* call) {
  calls += std::string(call) + " ";
  return clientRuns;
}

}  // namespace

extern "C" {

// Returns the calls noted so far, sets how the client behaves from now on and forgets the
// achievements. The text is kept in a static, so the pointer holds until the next TakeCalls.
const char* TakeCalls(bool runs) {
  static std::string taken;
  clientRuns = runs;
  achieved.clear();
  taken = std::exchange(calls, "");
  return taken.c_str();
}

bool SteamAPI_Init() { return Note("init"); }
void SteamAPI_Shutdown() { Note("shutdown"); }
std::int32_t SteamAPI_GetHSteamPipe() { return 1; }
void SteamAPI_ManualDispatch_Init() {}
void SteamAPI_ManualDispatch_RunFrame(std::int32_t) { Note("frame"); }
// The caller just needs a pointer that is not null; the functions here ignore the one they are
// handed back.
void* SteamClient() { return &calls; }
void* SteamAPI_SteamUser_v021() { return &calls; }
void* SteamAPI_SteamUserStats_v012() { return &calls; }
void* SteamAPI_SteamFriends_v017() { return &calls; }
void SteamAPI_ISteamClient_SetWarningMessageHook(void*, void (*)(int, const char*)) { Note("hook"); }
std::uint64_t SteamAPI_ISteamUser_GetSteamID(void*) { return UINT64_MAX; }
bool SteamAPI_ISteamUserStats_GetAchievement(void*, const char* name, bool* isAchieved) {
  *isAchieved = achieved.contains(name);
  return clientRuns;
}
// Notes the achievement's own name, so the log shows which one was set.
bool SteamAPI_ISteamUserStats_SetAchievement(void*, const char* name) {
  achieved.insert(name);
  return Note(name);
}
bool SteamAPI_ISteamUserStats_StoreStats(void*) { return Note("store"); }

void gInitialize() {}
void gRegisterForLogs(void (*log)(int, const char*)) { log(7, "A line of an unknown type, which must be dropped"); }
const char* gAuthGetUserUuid() { return "téster"; }
}
