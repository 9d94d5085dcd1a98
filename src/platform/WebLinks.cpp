/*
 * Parses a link into a checked URL, then gives that URL to the hook if one is set, otherwise to
 * the desktop.
 */
#include "platform/WebLinks.h"

#include <QDesktopServices>

#include "core/VehicleDetails.h"

namespace {
TOpenUrlHook OpenUrlHook;
}  // namespace

void SetOpenUrlHook(TOpenUrlHook hook) { OpenUrlHook = std::move(hook); }

QUrl WebLinkUrl(const std::string& link) {
  if (!IsWebLink(link)) return {};
  const QUrl url(QString::fromStdString(link), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
    return {};
  return url;
}

bool OpenWebLink(const std::string& link) {
  const QUrl url = WebLinkUrl(link);
  // A refused link arrives as an empty QUrl, which is invalid, so it stops here.
  if (!url.isValid()) return false;
  return OpenUrlHook ? OpenUrlHook(url) : QDesktopServices::openUrl(url);
}
