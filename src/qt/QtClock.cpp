#include "qt/QtClock.h"

#include <QDate>

namespace zolt::qt {

CalendarDate QtClock::Today() const {
    const QDate today = QDate::currentDate();
    // Qt counts Monday as 1 and Sunday as 7; the program counts Sunday as 0.
    return {today.year(), today.month(), today.day(), today.dayOfWeek() % 7};
}

} // namespace zolt::qt
