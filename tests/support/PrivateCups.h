#pragma once
// A print server of the test's own: CUPS started from a temporary folder,
// listening on a socket there only, with one queue for the cups-pdf
// driver. The queue is stopped, so a job stays in the server's spool as
// the program handed it over (a PDF), and nothing is printed or written
// anywhere else. It needs cups and printer-driver-cups-pdf, and root (as
// CUPS runs its drivers); SkipReason says what is missing.

#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>
#include <memory>

#include <cups/cups.h>

// Points the program's print system (libcups, in this process) at a server.
inline void UseCupsServer(const QString& socket) {
  qputenv("CUPS_SERVER", socket.toLocal8Bit());
  cupsSetServer(socket.toLocal8Bit().constData());
}

class TPrivateCups {
 public:
  static inline const QString Queue = QStringLiteral("VelmoraPdf");

  TPrivateCups() {
    const char* const needed[] = {"/usr/sbin/cupsd", "/usr/sbin/lpadmin", "/usr/sbin/cupsdisable", Ppd};
    for (const char* path : needed)
      if (!QFileInfo::exists(QLatin1String(path))) {
        SkipReason = QStringLiteral(
                         "%1 is missing: install cups and printer-driver-cups-pdf to test printing "
                         "through a print server")
                         .arg(QLatin1String(path));
        return;
      }
    if (geteuid() != 0) {
      SkipReason = QStringLiteral("a private print server with the cups-pdf driver needs root");
      return;
    }
    // A short path: a socket's name has room for about a hundred characters.
    FDir = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/velmora-cups-XXXXXX"));
    const QString root = FDir->path();
    for (const char* folder : {"spool", "cache", "state", "log", "tmp"}) QDir(root).mkpath(QLatin1String(folder));
    Socket = root + QStringLiteral("/cups.sock");
    Write(root + QStringLiteral("/cupsd.conf"),
          QStringLiteral("Listen %1\nLogLevel warn\nWebInterface No\nBrowsing No\nPreserveJobFiles Yes\n"
                         "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n")
              .arg(Socket));
    Write(root + QStringLiteral("/cups-files.conf"),
          QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                         "TempDir %1/tmp\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                         "PageLog %1/log/page_log\n")
              .arg(root));
    FServer.start(QStringLiteral("/usr/sbin/cupsd"),
                  {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/cupsd.conf"),
                   QStringLiteral("-s"), root + QStringLiteral("/cups-files.conf")});
    FServer.waitForStarted(10000);
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(Socket) && waited.elapsed() < 10000 && FServer.state() == QProcess::Running)
      QThread::msleep(20);
    if (!QFileInfo::exists(Socket)) {
      SkipReason = QStringLiteral("the private print server did not start: ") + ErrorLog() +
                   QString::fromLocal8Bit(FServer.readAllStandardError());
      Stop();
      return;
    }
    if (!Run(QStringLiteral("/usr/sbin/lpadmin"),
             {QStringLiteral("-h"), Socket, QStringLiteral("-p"), Queue, QStringLiteral("-v"),
              QStringLiteral("cups-pdf:/"), QStringLiteral("-P"), QLatin1String(Ppd), QStringLiteral("-E")}) ||
        !Run(QStringLiteral("/usr/sbin/cupsdisable"), {QStringLiteral("-h"), Socket, Queue})) {
      SkipReason = QStringLiteral("the private print server took no queue: ") + ErrorLog();
      Stop();
    }
  }
  ~TPrivateCups() { Stop(); }
  TPrivateCups(const TPrivateCups&) = delete;
  TPrivateCups& operator=(const TPrivateCups&) = delete;

  bool Running() const { return FServer.state() == QProcess::Running; }
  // Stops the server as a shutdown of the print system would.
  void Stop() {
    if (FServer.state() == QProcess::NotRunning) return;
    FServer.terminate();
    if (!FServer.waitForFinished(5000)) {
      FServer.kill();
      FServer.waitForFinished(5000);
    }
  }
  // The documents of the jobs the server took, oldest first.
  QStringList JobDocuments() const {
    QStringList paths;
    const QDir spool(FDir->path() + QStringLiteral("/spool"));
    for (const QString& name : spool.entryList({QStringLiteral("d*")}, QDir::Files, QDir::Name))
      paths << spool.filePath(name);
    return paths;
  }
  // Waits for the document of the job after `count` jobs.
  QString WaitForJob(qsizetype count) const {
    QElapsedTimer waited;
    waited.start();
    while (JobDocuments().size() <= count && waited.elapsed() < 10000) QThread::msleep(20);
    return JobDocuments().value(count);
  }

  QString SkipReason;
  QString Socket;

 private:
  static constexpr const char* Ppd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

  static void Write(const QString& path, const QString& text) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(text.toUtf8());
  }
  static bool Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  }
  QString ErrorLog() const {
    QFile log(FDir->path() + QStringLiteral("/log/error_log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).right(500) : QString();
  }

  std::unique_ptr<QTemporaryDir> FDir;
  QProcess FServer;
};
