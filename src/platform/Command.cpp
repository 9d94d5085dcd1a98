/*
 * Turns an exception that left a command into the standard error report, rethrowing it inside a
 * second handler to learn its type.
 */
#include "platform/Command.h"

#include <QCoreApplication>
#include <QString>
#include <exception>
#include <stdexcept>

#include "platform/Dialogs.h"

void ReportCurrentException() {
  try {
    // Needs an exception being handled: a bare throw without one ends the program.
    throw;
  } catch (const std::exception& e) {
    ShowErrorReport(QString::fromUtf8(e.what()));
  } catch (...) {
    ShowErrorReport(QCoreApplication::translate("Dialogs", "Unknown error"));
  }
}

void RunReportingErrors(const std::function<void()>& command) {
  try {
    command();
  } catch (...) {
    ReportCurrentException();
  }
}
