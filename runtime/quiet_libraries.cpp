#include "runtime/quiet_libraries.h"

#include <alsa/asoundlib.h>
#include <glib.h>

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstring>
#include <mutex>

namespace rt {
namespace {

// ALSA's report of a failure that the sound layer already handles (no card: the program is silent).
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The domains that FluidSynth's libraries write in: libinstpatch (which reads soundfonts for it)
// writes without a domain of its own, over GLib and GObject.
bool IsSoundLibraryDomain(const char* domain) {
  return domain == nullptr || std::strcmp(domain, "GLib") == 0 || std::strcmp(domain, "GLib-GObject") == 0;
}

// Every GLib message ends here, whether it was logged the old way or as structured fields.
GLogWriterOutput WriteGLibMessage(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data) {
  const char* domain = nullptr;
  for (gsize i = 0; i < count; ++i) {
    if (std::strcmp(fields[i].key, "GLIB_DOMAIN") == 0) domain = static_cast<const char*>(fields[i].value);
  }
  if (IsSoundLibraryDomain(domain)) return G_LOG_WRITER_HANDLED;
  return g_log_writer_default(level, fields, count, data);
}

// A fatal message still shows: the toolkit ends the program right after it.
void WriteToolkitMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

void QuietLibraries() {
  static std::once_flag once;  // GLib ends a program that sets its writer twice
  std::call_once(once, [] {
    qInstallMessageHandler(WriteToolkitMessage);
    snd_lib_error_set_handler(IgnoreAlsaError);
    g_log_set_writer_func(WriteGLibMessage, nullptr, nullptr);
  });
}

}  // namespace rt
