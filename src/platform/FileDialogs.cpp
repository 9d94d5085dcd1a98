/*
 * Asks the user for a file to open or save and returns the chosen path, or nothing. Requests go
 * through one replaceable hook; the default one copies the request into a QFileDialog, translating
 * its filter string into Qt's form on the way.
 */
#include "platform/FileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStringList>

#include "platform/ModalDialogs.h"

namespace {

bool IsPattern(const QString& name) { return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')); }

std::optional<QString> ShowFileDialog(const TFileDialogRequest& r) {
  // The desktop's own dialog where there is one; run through ExecDialog like
  // every other modal dialog of the program.
  QFileDialog dialog(QApplication::activeWindow(), r.Title);
  const bool save = r.Kind == TFileDialogKind::Save;
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Qt's option is the negative of the request's, hence the inversion.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !r.OverwritePrompt);
  dialog.setDefaultSuffix(r.DefaultExt);
  const QStringList filters = QtNameFilters(r.Filter).split(QStringLiteral(";;"), Qt::SkipEmptyParts);
  dialog.setNameFilters(filters);
  // FilterIndex counts from 1 and the list from 0: with two choices, 2 selects filters[1], while 0
  // or 3 leaves the dialog's own selection.
  if (r.FilterIndex >= 1 && r.FilterIndex <= filters.size()) dialog.selectNameFilter(filters[r.FilterIndex - 1]);
  dialog.setDirectory(r.InitialDir.isEmpty() ? QDir::currentPath() : r.InitialDir);
  // A pattern must not reach selectFile, which would take "*.car" for a name.
  if (!r.FileName.isEmpty() && !IsPattern(r.FileName)) dialog.selectFile(r.FileName);
  if (ExecDialog(dialog) != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.first();
}

TFileDialogHook& Hook() {
  static TFileDialogHook hook = ShowFileDialog;
  return hook;
}

}  // namespace

void SetFileDialogHook(TFileDialogHook hook) { Hook() = hook ? std::move(hook) : TFileDialogHook(ShowFileDialog); }

std::optional<QString> ExecFileDialog(const TFileDialogRequest& request) { return Hook()(request); }

QString QtNameFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList choices;
  // Parts go in pairs, and a last name without patterns is dropped: "A|*.a;*.b|B" has three parts
  // and gives only "A (*.a *.b)".
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (QString p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      p = p.trimmed();
      // "*.*" means every file; here a name need not hold a dot.
      patterns << (p == QStringLiteral("*.*") ? QStringLiteral("*") : p);
    }
    choices << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return choices.join(QStringLiteral(";;"));
}
