#include "runtime/start_checks.h"

#include <QApplication>
#include <QFontMetrics>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace rt {
namespace {

const char* Setting(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

// The toolkit's platforms as its -platform argument or QT_QPA_PLATFORM name them: a list
// separated by ';', each entry a name with options after ':'. None given means the default, xcb.
std::string_view PlatformList(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "-platform" || argument == "--platform") return argv[i + 1];
  }
  const char* platform = Setting("QT_QPA_PLATFORM");
  return platform != nullptr ? platform : "";
}

// Whether every platform of the list draws through a display server (X11 or Wayland); the
// others (offscreen, vnc, linuxfb, eglfs ...) need none.
bool OnlyDisplayServers(std::string_view list) {
  do {
    const std::size_t end = list.find(';');
    std::string_view name = list.substr(0, end);
    name = name.substr(0, name.find(':'));
    if (!name.empty() && name != "xcb" && !name.starts_with("wayland")) return false;
    list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
  } while (!list.empty());
  return true;
}

QtMessageHandler outer_handler = nullptr;

// The toolkit says that no platform could start when none reaches a desktop; its own words
// blame the installation. Any other message goes on as it would.
void EndWhenTheDesktopFails(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg || !message.contains(QStringLiteral("no Qt platform plugin could be initialized"))) {
    if (outer_handler) outer_handler(type, context, message);
    return;
  }
  const char* display = Setting("DISPLAY");
  std::fprintf(stderr,
               "learnbox 连接不上图形桌面（DISPLAY=%s）。 learnbox could not reach the graphical desktop (DISPLAY=%s).\n",
               display ? display : "", display ? display : "");
  std::_Exit(1);
}

}  // namespace

DesktopReachedOrSaid::DesktopReachedOrSaid() { outer_handler = qInstallMessageHandler(EndWhenTheDesktopFails); }

DesktopReachedOrSaid::~DesktopReachedOrSaid() { qInstallMessageHandler(outer_handler); }

bool HasDesktop(int argc, char** argv) {
  if (Setting("DISPLAY") != nullptr || Setting("WAYLAND_DISPLAY") != nullptr) return true;
  if (!OnlyDisplayServers(PlatformList(argc, argv))) return true;
  std::fputs("learnbox 需要图形桌面才能运行（没有 DISPLAY 或 WAYLAND_DISPLAY）。 "
             "learnbox needs a graphical desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).\n",
             stderr);
  return false;
}

void CheckChineseFont() {
  // The interface font, with the fallbacks the toolkit draws with, is asked for one character:
  // the first window loads those faces anyway, where listing every family's writing systems
  // would hold up its first frame by a few milliseconds.
  if (QFontMetrics(QApplication::font()).inFont(QChar(0x4E2D))) return;
  std::fputs("learnbox 找不到能显示中文的字体，文字会显示成方框（请安装 fonts-wqy-zenhei）。 "
             "learnbox found no font that draws Chinese: texts show as boxes (install fonts-wqy-zenhei).\n",
             stderr);
}

}  // namespace rt
