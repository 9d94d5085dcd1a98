#pragma once
// Opening a car's listing in the browser. Only an http or https link is
// ever handed on, to the desktop's browser through QDesktopServices, never
// run as a command: a link that came in a file is the file's, not ours.

#include <QUrl>
#include <functional>
#include <string>

// Stands in for the desktop's browser (tests): whether the link opened.
using TOpenUrlHook = std::function<bool(const QUrl& url)>;
// An empty function gives the desktop back.
void SetOpenUrlHook(TOpenUrlHook hook);

// The link as the browser gets it; invalid where it is not an http or https
// link with a host (core's IsWebLink, then Qt's strict reading).
QUrl WebLinkUrl(const std::string& link);
// Hands the link to the browser; false when it is no web link or the
// desktop has nothing to open it with.
bool OpenWebLink(const std::string& link);
