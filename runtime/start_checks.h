#pragma once
// What makes the program unusable is said in one line, in Chinese and in English, on standard
// error; nothing else about its surroundings is.

namespace rt {

// Whether the toolkit has a desktop to show windows on; when it has none, says that the program
// needs one. Call before the toolkit starts, which would otherwise abort.
bool HasDesktop(int argc, char** argv);

// While it lives, a desktop that the toolkit cannot reach (a DISPLAY that nothing answers) is
// said in one line and ends the program with exit code 1, instead of the toolkit's abort. It
// stands around the making of the toolkit's application.
class DesktopReachedOrSaid {
 public:
  DesktopReachedOrSaid();
  ~DesktopReachedOrSaid();
  DesktopReachedOrSaid(const DesktopReachedOrSaid&) = delete;
  DesktopReachedOrSaid& operator=(const DesktopReachedOrSaid&) = delete;
};

// Says so when no installed font draws Chinese (every text would be boxes); the program goes on.
// Call once the toolkit runs.
void CheckChineseFont();

}  // namespace rt
