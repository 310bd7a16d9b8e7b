#pragma once
// What the program calls: unit properties by window, unit and property; the window commands;
// the message loop. Every handler runs on the one user-interface thread.
#include <cstdint>
#include <functional>
#include <string_view>

#include "runtime/media.h"
#include "runtime/property.h"
#include "runtime/text.h"
#include "runtime/window_template.h"

namespace rt {

// A unit of a window, by its template name; an empty unit name stands for the window itself.
struct UnitRef {
  const WindowTemplate* window;
  const char* unit = "";
};

Value GetUnitProperty(const UnitRef& unit, Property property);
void SetUnitProperty(const UnitRef& unit, Property property, const Value& value);

// Typed reads: a property read as the other type gives the empty text, 0 or false.
Text GetText(const UnitRef& unit, Property property);
std::int64_t GetNumber(const UnitRef& unit, Property property);

inline void Set(const UnitRef& unit, Property property, std::string_view text) { SetUnitProperty(unit, property, Text(text)); }
inline void Set(const UnitRef& unit, Property property, const char* text) { SetUnitProperty(unit, property, Text(text)); }
inline void Set(const UnitRef& unit, Property property, const Text& text) { SetUnitProperty(unit, property, text); }
inline void Set(const UnitRef& unit, Property property, int number) { SetUnitProperty(unit, property, std::int64_t{number}); }
inline void Set(const UnitRef& unit, Property property, std::int64_t number) { SetUnitProperty(unit, property, number); }
inline void Set(const UnitRef& unit, Property property, bool flag) { SetUnitProperty(unit, property, flag); }
inline void Set(const UnitRef& unit, Property property, Bytes bytes) { SetUnitProperty(unit, property, bytes); }

// The program's start: creates the start window and shows it, not modal; returns at once.
void LoadStartWindow(const WindowTemplate& window);
// Delivers events until the last window of the program has gone, or the program ends.
void RunMessageLoop();
// Ends the program with `code`: every loop unwinds, no handler runs after it, and the property
// writes and window commands of a handler that is still waiting do nothing.
void EndProgram(int code);

// Command 200. Creates the window from its template, raises Created before showing it, shows it
// and, when modal, disables the program's other windows and returns only once it is destroyed.
void LoadWindow(const WindowTemplate& window, bool modal);
// Command 216: destroys a window with its units (its Destroyed handler runs).
void DestroyUnit(const WindowTemplate& window);
// Command 217: gives a unit the keyboard focus, also one whose page is not shown.
void FocusUnit(const UnitRef& unit);
// Command 192: a message box modal for the whole program; returns once it is closed.
// Flags as on Windows: 0 an OK button, 48 an OK button with the exclamation icon.
void ShowMessageBox(std::string_view text, int flags, std::string_view caption);
// Command 429: opens a hyperlink box's address with the desktop's open action.
void OpenHyperlink(const UnitRef& unit);

// Runs a program: sets up the toolkit, fonts and sound, runs `entry` and returns the exit code.
int RunProgram(int argc, char** argv, const std::function<void()>& entry);

}  // namespace rt
