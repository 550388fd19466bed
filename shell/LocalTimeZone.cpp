#include "shell/LocalTimeZone.h"

#include <QFileInfo>
#include <QtGlobal>

namespace LocalTimeZone {

void pin(const char* zoneFile)
{
    // A zone chosen by the user's own TZ stays; without the file there is nothing to pin.
    if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(QString::fromLocal8Bit(zoneFile)))
        return;
    qputenv("TZ", QByteArray(":") + zoneFile);
}

}
