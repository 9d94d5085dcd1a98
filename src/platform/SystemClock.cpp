/*
 * Turns Qt's current local date into the core's plain TDate.
 */
#include "platform/SystemClock.h"

#include <QDate>

TDate SystemToday() {
  const QDate d = QDate::currentDate();
  return TDate{d.year(), d.month(), d.day()};
}
