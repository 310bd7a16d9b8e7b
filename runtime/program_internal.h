#pragma once
// The window layer's own plumbing between the registry of live windows, the windows and tests.
#include <functional>
#include <string>

#include "runtime/window_template.h"

namespace rt {

class Window;

// The live window of a template, or nullptr.
Window* LiveWindow(const WindowTemplate& spec);
void CloseAllWindows();

// Fonts, Qt's language and the input rules of every window, once the toolkit's application exists.
void PrepareToolkit();
// Qt's own words (its dialogs and buttons) in Chinese.
void InstallChineseTranslation();

// Opens a file, given as a file:// address, with the desktop's open action (browser false) or
// starts the default web browser with that address (browser true); true when that could be started.
using DesktopOpener = std::function<bool(const std::string& target, bool browser)>;
void SetDesktopOpener(DesktopOpener opener);

}  // namespace rt
