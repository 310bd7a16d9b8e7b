#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "runtime/program_internal.h"

namespace rt {

void InstallChineseTranslation() {
  // The program speaks only Chinese, so Qt's own words (dialog titles, button texts) do too,
  // whatever the user's locale. Without the translation installed they stay English.
  auto* translator = new QTranslator(qApp);
  if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace rt
