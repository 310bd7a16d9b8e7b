#include "runtime/media.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <map>
#include <string>

namespace rt {

namespace {

// Each medium is read once; its bytes stay for the whole run, as callers keep views of them.
std::map<std::string, QByteArray, std::less<>>& ReadMedia() {
  static std::map<std::string, QByteArray, std::less<>> media;
  return media;
}

}  // namespace

Bytes Media(std::string_view name) {
  auto& media = ReadMedia();
  auto found = media.find(name);
  if (found == media.end()) {
    QFile file(QStringLiteral(":/media/") + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    found = media.emplace(std::string(name), std::move(bytes)).first;
  }
  return Bytes(reinterpret_cast<const std::uint8_t*>(found->second.constData()), static_cast<std::size_t>(found->second.size()));
}

bool IsBuiltInMedium(Bytes bytes) {
  if (bytes.empty()) return false;
  for (const auto& [name, medium] : ReadMedia()) {
    if (bytes.data() == reinterpret_cast<const std::uint8_t*>(medium.constData()) &&
        bytes.size() == static_cast<std::size_t>(medium.size()))
      return true;
  }
  return false;
}

}  // namespace rt
