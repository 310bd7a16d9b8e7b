#pragma once
// The window layer's own plumbing between the registry of live windows, the windows and tests.
#include <functional>
#include <string>

#include "runtime/program.h"
#include "runtime/window_template.h"

namespace rt {

class Window;

// The live window of a template, or nullptr.
Window* LiveWindow(const WindowTemplate& spec);
// A destroyed window leaves the registry at once; its objects go when no handler of theirs runs.
void BuryDestroyed(const WindowTemplate& spec);
void CloseAllWindows();

// Whether the bytes are one of the built-in media that Media hands out, which stay as they are
// for the whole run.
bool IsBuiltInMedium(Bytes bytes);

// Fonts and the input rules of every window, once the toolkit's application exists.
void PrepareToolkit();
// Maps the Windows font families of the templates to installed fonts.
void InstallFontSubstitutes();

// Opens a file with the desktop's open action (browser false) or starts the default web browser
// with it (browser true); true when that could be started.
using DesktopOpener = std::function<bool(const std::string& target, bool browser)>;
void SetDesktopOpener(DesktopOpener opener);

}  // namespace rt
